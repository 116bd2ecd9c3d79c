// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// The page in Debian's headless Chromium, served as a school's server would serve it, driven
// with real keys: the About screen the Linux program's to the pixel, Alt+E starting the
// waves, an error screen, full screen and back, the teaching keys, the separators of a
// Swedish and an English browser, the pictures onto the clipboard, a Mac's Option key and
// "Stäng", a lesson's link in the page's address. Every wait polls what the page shows, up to a
// deadline.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { serve, launch, launchWithProfile } from './browser.mjs';

const site = process.env.KRUSORA_SITE;
const linuxPictures = process.env.KRUSORA_LINUX_PICTURES;
const viewport = { width: 1280, height: 900 };
// The restored window is centred on the page, as Qt centres it on the screen.
const windowAt = { x: viewport.width / 2 - Math.floor(1126 / 2), y: viewport.height / 2 - Math.floor(838 / 2) };
const deadline = 120_000;

let server, browser, reference;

// The Linux program's pictures for a scenario: { png, rect } with rect in the window.
function linux(scenario) {
  const out = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'krusora-')), `${scenario}.png`);
  const [x, y, width, height] = execFileSync(linuxPictures, [scenario, out],
    { env: { ...process.env, LC_ALL: 'C.UTF-8' } }).toString().trim().split(' ').map(Number);
  return { png: fs.readFileSync(out), rect: { x, y, width, height } };
}

before(async () => {
  assert.ok(site && fs.existsSync(path.join(site, 'index.html')), `the page is built: ${site}`);
  assert.ok(linuxPictures && fs.existsSync(linuxPictures), `the Linux build's linux_pictures: ${linuxPictures} (scripts/test builds it)`);
  reference = { about: linux('about'), error: linux('error') };
  server = await serve(site);
  browser = await launch();
});

after(async () => {
  await browser?.close();
  server?.close();
});

async function open({ locale = 'sv-SE', mac = false, hash = '', languages = null } = {}) {
  const context = await browser.newContext({ viewport, locale, deviceScaleFactor: 1 });
  await context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: server.url });
  if (mac)
    await context.addInitScript(() => Object.defineProperty(Navigator.prototype, 'platform', { get: () => 'MacIntel' }));
  if (languages)
    await context.addInitScript((list) => Object.defineProperty(Navigator.prototype, 'languages', { get: () => list }), languages);
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(server.url + hash);
  await page.waitForFunction(() => window.qtLoader && qtLoader.status === 'Running', null, { timeout: deadline });
  page.errors = errors;
  return page;
}

// The pictures' area of the page, as a PNG.
function pictures(page, rect = reference.about.rect) {
  return page.screenshot({ clip: { x: windowAt.x + rect.x, y: windowAt.y + rect.y, width: rect.width, height: rect.height } });
}

// How many pixels of two PNGs of one size differ, decoded by the browser itself.
async function differing(page, a, b) {
  return page.evaluate(async ([a, b]) => {
    const decode = async (base64) => {
      const bitmap = await createImageBitmap(await (await fetch('data:image/png;base64,' + base64)).blob());
      const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
      const context = canvas.getContext('2d');
      context.drawImage(bitmap, 0, 0);
      return context.getImageData(0, 0, bitmap.width, bitmap.height);
    };
    const [x, y] = [await decode(a), await decode(b)];
    if (x.width !== y.width || x.height !== y.height)
      return -1;
    let count = 0;
    for (let k = 0; k < x.data.length; k += 4)
      if (x.data[k] !== y.data[k] || x.data[k + 1] !== y.data[k + 1] || x.data[k + 2] !== y.data[k + 2])
        ++count;
    return count;
  }, [a.toString('base64'), b.toString('base64')]);
}

// The colour of one pixel of the page, [r, g, b].
async function pixel(page, x, y) {
  const png = await page.screenshot({ clip: { x, y, width: 1, height: 1 } });
  return page.evaluate(async (base64) => {
    const bitmap = await createImageBitmap(await (await fetch('data:image/png;base64,' + base64)).blob());
    const context = new OffscreenCanvas(1, 1).getContext('2d');
    context.drawImage(bitmap, 0, 0);
    return Array.from(context.getImageData(0, 0, 1, 1).data.slice(0, 3));
  }, png.toString('base64'));
}

// Polls until `check` holds; fails with the last value after the deadline.
async function until(what, check, ms = deadline) {
  const end = Date.now() + ms;
  let last;
  for (;;) {
    last = await check();
    if (last === true)
      return;
    if (Date.now() > end)
      assert.fail(`${what}: still ${JSON.stringify(last)}`);
    await new Promise((resolve) => setTimeout(resolve, 200));
  }
}

async function showsExactly(page, scenario) {
  await until(`the pictures as the Linux program's ${scenario} screen`, async () => {
    const count = await differing(page, await pictures(page, reference[scenario].rect), reference[scenario].png);
    return count === 0 || `${count} pixels differ`;
  });
}

async function moves(page) {
  const first = await pictures(page);
  await until('the pictures move', async () => (await differing(page, first, await pictures(page))) > 0);
}

// What the keys put on the browser's clipboard, as text. Repeated until the text arrives: the
// browser's clipboard is asynchronous.
async function copied(page, keys, what) {
  let text = '';
  await until(`${what} copied`, async () => {
    await page.evaluate(() => navigator.clipboard.writeText('-'));
    for (const key of keys)
      await page.keyboard.press(key);
    text = await page.evaluate(() => navigator.clipboard.readText());
    return text !== '-' || text;
  });
  return text;
}

// The clock field's text: Alt+K gives the field the keyboard, Ctrl+A and Ctrl+C copy it.
function clockText(page) {
  return copied(page, ['Alt+k', 'Control+a', 'Control+c'], 'the clock');
}

test('the About screen is the Linux program\'s, pixel for pixel', { timeout: 300_000 }, async () => {
  const page = await open();
  await showsExactly(page, 'about');
  assert.equal(await page.title(), 'Krusora');
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

test('Alt+E starts the simulation and the pictures move', { timeout: 300_000 }, async () => {
  const page = await open();
  await showsExactly(page, 'about');
  await page.keyboard.press('Alt+e');
  await until('the About screen gone', async () =>
    (await differing(page, await pictures(page), reference.about.png)) > 1000);
  await moves(page);
  await page.context().close();
});

test('an amplitude of "x" shows the error screen of the Linux program', { timeout: 300_000 }, async () => {
  const page = await open();
  await showsExactly(page, 'about');
  await page.keyboard.press('Alt+a');
  await page.keyboard.press('Control+a');
  await page.keyboard.type('x');
  await page.keyboard.press('Alt+e');
  await showsExactly(page, 'error');
  await page.context().close();
});

test('F11 and Escape: the browser\'s full screen and back; leaving it by the browser restores the window', { timeout: 300_000 }, async () => {
  const page = await open();
  await showsExactly(page, 'about');
  const fullScreen = () => page.evaluate(() => document.fullscreenElement !== null);
  const screenAround = await pixel(page, 5, 5);   // Qt's screen around the restored window
  const isScreen = (rgb) => rgb.every((c, k) => c === screenAround[k]);
  await page.keyboard.press('F11');
  await until('the page in full screen', fullScreen);
  // The window fills the page: its corner is no longer the page's background.
  await until('the window across the page', async () => !isScreen(await pixel(page, 5, 5)) || await pixel(page, 5, 5));
  await page.keyboard.press('Escape');
  await until('the page out of full screen', async () => !(await fullScreen()));
  await page.keyboard.press('F11');
  await until('the page in full screen again', fullScreen);
  await page.evaluate(() => document.exitFullscreen());   // as the browser's own Escape does
  await until('the page out of full screen again', async () => !(await fullScreen()));
  // Restored as "Återställ" restores: the design's window in the middle of the page, the
  // simulation running.
  await until('the screen around the window again', async () => isScreen(await pixel(page, 5, 5)) || await pixel(page, 5, 5));
  await moves(page);
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

for (const [locale, expected] of [['sv-SE', '0,050'], ['en-GB', '0.050']]) {
  test(`F8 steps the clock, shown with the separator of a ${locale} browser: ${expected}`, { timeout: 300_000 }, async () => {
    const page = await open({ locale });
    await showsExactly(page, 'about');
    assert.equal(await clockText(page), '0');
    await page.keyboard.press('F8');
    await until(`the clock at ${expected}`, async () => {
      const clock = await clockText(page);
      return clock === expected || clock;
    });
    await page.context().close();
  });
}

// A browser whose language list holds a tag Intl refuses (a "C" from the system's locale) or
// none: the program starts all the same, with the browser's own separators.
for (const languages of [['C'], []]) {
  test(`the languages ${JSON.stringify(languages)} stop nothing`, { timeout: 300_000 }, async () => {
    const page = await open({ locale: 'en-GB', languages });
    await showsExactly(page, 'about');
    await page.keyboard.press('F8');
    await until('the clock at 0.050', async () => {
      const clock = await clockText(page);
      return clock === '0.050' || clock;
    });
    assert.deepEqual(page.errors, []);
    await page.context().close();
  });
}

test('F9 starts the next example; Ctrl+C copies the pictures as an image', { timeout: 300_000 }, async () => {
  const page = await open();
  await showsExactly(page, 'about');
  await page.keyboard.press('F9');
  await moves(page);
  await page.keyboard.press('Control+c');
  await until('an image on the clipboard', async () => page.evaluate(async () => {
    const items = await navigator.clipboard.read().catch(() => []);
    for (const item of items)
      if (item.types.includes('image/png')) {
        const bitmap = await createImageBitmap(await item.getType('image/png'));
        return bitmap.width === 931 && bitmap.height === 822 || `${bitmap.width} x ${bitmap.height}`;
      }
    return 'no image';
  }));
  await page.context().close();
});

test('on a Mac, Option+E (a dead key there) starts the simulation as Alt+E does', { timeout: 300_000 }, async () => {
  const page = await open({ mac: true });
  await showsExactly(page, 'about');
  await page.evaluate(() => {
    for (const type of ['keydown', 'keyup'])
      (document.activeElement || document.body).dispatchEvent(new KeyboardEvent(type,
        { key: 'Dead', code: 'KeyE', altKey: true, bubbles: true, cancelable: true }));
  });
  await until('the About screen gone', async () =>
    (await differing(page, await pictures(page), reference.about.png)) > 1000);
  await page.context().close();
});

test('a lesson\'s link in the address: the fields and, one step on, the Linux program\'s pictures; Ctrl+Shift+L copies it back', { timeout: 300_000 }, async () => {
  const setup = 'amp1=1.5&per1=2&vl1=10&klocka=0.25&linje=2';
  reference.link = linux(`link=${setup}`);
  const page = await open({ hash: `#${setup}` });
  assert.equal(await copied(page, ['Alt+a', 'Control+a', 'Control+c'], 'the amplitude'), '1,5');
  await page.keyboard.press('F8');
  await showsExactly(page, 'link');
  const link = await copied(page, ['Control+Shift+l'], 'the link');
  assert.equal(link, `${server.url}#amp1=1.5&per1=2&vl1=10&klocka=0.300&linje=2`);
  // A new link pasted into the tab's address starts the program anew with it.
  await page.evaluate(() => { location.hash = '#exempel=svavning&fel=1'; });
  await page.waitForFunction(() => window.qtLoader && qtLoader.status === 'Running' && location.hash.includes('svavning'),
                             null, { timeout: deadline });
  await until('the unknown name on the message screen, not the About screen', async () =>
    (await differing(page, await pictures(page), reference.about.png)) > 0);
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

test('"Stäng" in the window menu ends the program and the page says so', { timeout: 300_000 }, async () => {
  const page = await open();
  await showsExactly(page, 'about');
  await page.keyboard.press('Shift+F10');   // the menu of the pictures; "Stäng" is its last item
  await page.keyboard.press('ArrowUp');
  await page.keyboard.press('Enter');
  await page.waitForSelector('#notice-text:has-text("Krusora är stängd.")', { timeout: deadline });
  assert.equal(await page.isVisible('button:has-text("Starta igen")'), true);
  await page.context().close();
});

test('once loaded, the page starts offline and a browser can install it as an app', { timeout: 300_000 }, async () => {
  // A profile of its own: a browser installs no app from an incognito window.
  const context = await launchWithProfile(fs.mkdtempSync(path.join(os.tmpdir(), 'krusora-profile-')),
                                          { viewport, locale: 'sv-SE', deviceScaleFactor: 1 });
  const page = context.pages()[0] || await context.newPage();
  await page.goto(server.url);
  await showsExactly(page, 'about');
  // The service worker has kept every file of the page.
  await page.evaluate(() => navigator.serviceWorker.ready);
  await until('the page kept for offline use', async () => page.evaluate(async () => {
    const names = await caches.keys();
    const kept = names.length ? await (await caches.open(names[0])).keys() : [];
    return kept.some((r) => r.url.endsWith('/krusora.wasm')) || names;
  }));
  const cdp = await context.newCDPSession(page);
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors, []);
  await context.setOffline(true);
  await page.reload();
  await page.waitForFunction(() => window.qtLoader && qtLoader.status === 'Running', null, { timeout: deadline });
  await showsExactly(page, 'about');
  await context.close();
});
