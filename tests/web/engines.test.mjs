// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// The page in one more engine (KRUSORA_ENGINE: firefox or webkit), as a student's browser
// shows it: the About screen the Linux program's to the pixel, Alt+E starting the waves, and
// a start in a browser whose language is the system's "C" (LANG=C.UTF-8).
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { serve } from './browser.mjs';
import { launchEngine } from './engines.mjs';
import { linux, differing, colours, until, viewport, windowAt } from './pictures.mjs';

const site = process.env.KRUSORA_SITE;
const engineName = process.env.KRUSORA_ENGINE;

let server, engine, about;

before(async () => {
  assert.ok(site && fs.existsSync(path.join(site, 'index.html')), `the page is built: ${site}`);
  about = linux('about');
  server = await serve(site);
  engine = await launchEngine(engineName, { env: { LANG: 'C.UTF-8', LANGUAGE: '', LC_ALL: '' } });
});

after(async () => {
  await engine?.close();
  server?.close();
});

async function open() {
  // The words kept Swedish (sprak=sv) whatever the engine's own language: the keys below are
  // the Swedish captions' letters.
  const tab = await engine.open(server.url + '#sprak=sv', viewport);
  await until('the program running', async () => {
    const status = await tab.evaluate(() => window.krusora ? `${krusora.status} ${krusora.exitText}` : 'no page');
    return status === 'Running ' || status;
  });
  return tab;
}

const pictures = (tab) => tab.screenshot({ x: windowAt.x + about.rect.x, y: windowAt.y + about.rect.y,
                                           width: about.rect.width, height: about.rect.height });

test(`${engineName}: the About screen is the Linux program's, pixel for pixel; Alt+E starts the waves`, { timeout: 600_000 }, async () => {
  const tab = await open();
  await until('the pictures as the Linux program\'s About screen', async () => {
    const shown = await pictures(tab);
    const count = differing(shown, about.png);
    return count === 0 || `${count} pixels differ; colours ${colours(shown).join(' ')}`;
  });
  await tab.press('Alt+e');
  await until('the About screen gone', async () => differing(await pictures(tab), about.png) > 1000);
  const first = await pictures(tab);
  await until('the pictures move', async () => differing(first, await pictures(tab)) > 0);
  await tab.close();
});
