// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// The browser: the separators of its languages, as Intl.NumberFormat writes a number in them
// (a Swedish browser "1 234 567,5", an English one "1,234,567.5").
#include "locale_separators.h"

#include <QString>

#include <emscripten/emscripten.h>

namespace krusora {

namespace {

// The first character of the decimal (0) or the group (1) separator, as a code point; 0 for a
// language that groups no digits; -1 where no formatter is had. A language tag the browser
// refuses (a "C" carried over from a system's locale) throws: the browser's default language
// is asked then, and failing that, nothing.
EM_JS(int, krusora_separator, (int group), {
    const wanted = group ? 'group' : 'decimal';
    const first = function (format) {
        const part = format.formatToParts(1234567.5).find(function (p) { return p.type === wanted; });
        return part && part.value.length ? part.value.codePointAt(0) : 0;
    };
    try {
        return first(new Intl.NumberFormat(navigator.languages));
    } catch (e) {
        try {
            return first(new Intl.NumberFormat());
        } catch (e2) {
            return -1;
        }
    }
});

std::string Character(int codePoint)
{
    const auto c = static_cast<char32_t>(codePoint);
    return QString::fromUcs4(&c, 1).toStdString();
}

} // namespace

Separators LocaleSeparators()
{
    Separators s;
    const int decimal = krusora_separator(0);
    if (decimal < 0)
        return s;
    if (decimal > 0)
        s.decimal = Character(decimal);
    const int group = krusora_separator(1);
    s.thousands = group > 0 ? Character(group) : std::string();   // a language that groups no digits
    return s;
}

} // namespace krusora
