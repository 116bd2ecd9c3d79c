// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// The page in one more engine (KRUSORA_ENGINE: firefox or webkit), as a student's browser
// shows it: the About screen the Linux program's to the pixel, Alt+E starting the waves, and
// a start in a browser whose language is the system's "C" (LANG=C.UTF-8), and the layout of a
// phone's page, by keys and by touch.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { serve } from './browser.mjs';
import { launchEngine } from './engines.mjs';
import { linux, decoded, differing, colours, until, viewport, windowAt } from './pictures.mjs';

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

async function open(size = viewport) {
  // The words kept Swedish (sprak=sv) whatever the engine's own language: the keys below are
  // the Swedish captions' letters.
  const tab = await engine.open(server.url + '#sprak=sv', size);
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

// Whether a column of the page is mostly the side panel's light grey, not the pictures' black.
async function lightColumn(tab, x, height) {
  const { data, width } = decoded(await tab.screenshot({ x, y: 60, width: 1, height: height - 120 }));
  let light = 0;
  for (let k = 0; k < data.length; k += 4 * width)
    light += data[k] + data[k + 1] + data[k + 2] > 3 * 180;
  return light > (height - 120) / 2;
}

test(`${engineName}: on a phone's page the pictures fill it; Tab brings the panel over them, Escape takes it away`, { timeout: 600_000 }, async () => {
  const phone = { width: 390, height: 844 };
  const tab = await open(phone);
  // The page as the engine makes it (WebKitGTK's window is no narrower than some 450 pixels).
  await until('the window filling the page', async () => {
    const shown = await tab.evaluate(() => {
      for (const host of document.querySelectorAll('*'))
        for (const element of host.shadowRoot ? host.shadowRoot.querySelectorAll('.qt-window') : []) {
          const r = element.getBoundingClientRect();
          if (r.width > 300)
            return [r.x, r.y, r.width, r.height, innerWidth, innerHeight];
        }
      return null;
    });
    return shown !== null && shown[4] < 1126 && JSON.stringify(shown.slice(0, 4)) === JSON.stringify([0, 0, shown[4], shown[5]]) ||
      JSON.stringify(shown);
  });
  assert.equal(await lightColumn(tab, 5, phone.height), false, 'the pictures at the left edge');
  await tab.press('Tab');
  await until('the panel over the pictures', async () => lightColumn(tab, 5, phone.height));
  await tab.press('Escape');
  await until('the panel gone', async () => !(await lightColumn(tab, 5, phone.height)));
  await tab.close();
});

// The topmost of the screen reader's elements named `name` that it is shown (the support
// switched on by the button Qt puts first on the page), with its box: where the control is drawn.
function readerBox(tab, name) {
  return tab.evaluate((named) => {
    let found = null;
    for (const host of document.querySelectorAll('*'))
      for (const element of host.shadowRoot ? host.shadowRoot.querySelectorAll('input, button') : []) {
        const label = element.tagName === 'INPUT' ? element.getAttribute('aria-label') : element.textContent;
        const r = element.getBoundingClientRect();
        if ((label ?? '').replace('&', '') === named && element.getAttribute('aria-hidden') !== 'true' && r.width > 0 &&
            (!found || r.y < found.top))
          found = { x: r.x + r.width / 2, y: r.y + r.height / 2, top: r.y };
      }
    return found;
  }, name);
}

// By touch on a phone's page upright: "Visa panelen" brings the panel as a sheet below the
// pictures, which run on above it; a tap on the locked amplitude stops the run, and the start
// button's copy beside "Dölj panelen" starts it again; a tap on the pictures takes the panel away.
test(`${engineName}: on a phone's page upright, by touch: the panel below the running pictures, a locked field a tap from open`, { timeout: 600_000 }, async () => {
  const phone = { width: 390, height: 844 };
  const tab = await open(phone);
  await until('the window filling the page', async () => tab.evaluate(() => {
    for (const host of document.querySelectorAll('*'))
      for (const element of host.shadowRoot ? host.shadowRoot.querySelectorAll('.qt-window') : [])
        if (element.getBoundingClientRect().width > 300)
          return element.getBoundingClientRect().width === innerWidth || [element.getBoundingClientRect().width, innerWidth];
    return 'no window';
  }));
  const [width, height] = await tab.evaluate(() => [innerWidth, innerHeight]);
  await tab.evaluate(() => {
    for (const host of document.querySelectorAll('*'))
      for (const button of host.shadowRoot ? host.shadowRoot.querySelectorAll('button') : [])
        if (button.textContent === 'Slå på stöd för skärmläsare')
          button.click();
  });
  await tab.tap(width - 25, 20);   // "Visa panelen"
  await until('the panel shown', async () => lightColumn(tab, 5, height));
  const above = Math.floor(height * 2 / 5);
  const strip = { x: 0, y: 0, width, height: above - 2 };
  const first = await tab.screenshot(strip);
  await until('the pictures running above the panel', async () => differing(first, await tab.screenshot(strip)) > 0);
  let field = null;
  await until('the amplitude below the pictures', async () => (field = await readerBox(tab, 'Amplitud, våg 1')) !== null && field.top > above);
  await tab.tap(field.x, field.y);
  let start = null;
  await until('the run stopped at the tap, its start at hand', async () =>
    (start = await readerBox(tab, 'Starta simulering')) !== null && start.top < field.top || JSON.stringify(start));
  await tab.tap(start.x, start.y);
  await until('the run started again', async () => (await readerBox(tab, 'Avbryt simulering')) !== null);
  await tab.tap(width / 2, above / 2);
  await until('the panel gone', async () => !(await lightColumn(tab, 5, height)));
  await tab.close();
});
