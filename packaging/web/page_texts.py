#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Krusoras utvecklare
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page's own words in every language, from the program's translations.

The page speaks before the program has loaded (and after it has stopped), so its texts cannot
come from the program: they are the .ts files' context "Page", written out as a script that
krusora-page.js reads, and a manifest per language for a browser that installs the page.

    page_texts.py OUT_DIR MANIFEST_TEMPLATE TS_FILE...
"""
import json
import os
import sys
import xml.etree.ElementTree as ET

# The manifest's description, as krusora-page.js names it for the translators.
MANIFEST_DESCRIPTION = 'Två vandrande sinusvågor och deras superposition, för undervisning.'


def page_texts(ts_path):
    """The finished translations of the context "Page" in one .ts file."""
    texts = {}
    for context in ET.parse(ts_path).getroot().iter('context'):
        if context.findtext('name') != 'Page':
            continue
        for message in context.iter('message'):
            translation = message.find('translation')
            if translation is None or translation.get('type') in ('unfinished', 'obsolete', 'vanished'):
                continue
            if translation.text:
                texts[message.findtext('source')] = translation.text
    return texts


def main():
    out_dir, template_path, ts_paths = sys.argv[1], sys.argv[2], sys.argv[3:]
    with open(template_path, encoding='utf-8') as f:
        template = json.load(f)
    languages = {}
    for ts_path in ts_paths:
        code = os.path.basename(ts_path)[len('krusora_'):-len('.ts')]
        languages[code] = page_texts(ts_path)
        manifest = dict(template, lang=code,
                        description=languages[code].get(MANIFEST_DESCRIPTION, template['description']))
        if code in ('ar', 'fa'):
            manifest['dir'] = 'rtl'
        with open(os.path.join(out_dir, f'krusora.{code}.webmanifest'), 'w', encoding='utf-8') as f:
            json.dump(manifest, f, ensure_ascii=False, indent=2)
            f.write('\n')
    with open(os.path.join(out_dir, 'krusora-page-texts.js'), 'w', encoding='utf-8') as f:
        f.write('// Made by page_texts.py from translations/krusora_*.ts: the page\'s words by language.\n')
        f.write('window.krusoraPageTexts = ')
        json.dump(languages, f, ensure_ascii=False, indent=1, sort_keys=True)
        f.write(';\n')


if __name__ == '__main__':
    main()
