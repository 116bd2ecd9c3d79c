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
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { serve, launch, launchWithProfile } from './browser.mjs';
import { linux, differing, decoded, rgbAt, colours, until, deadline, viewport, windowAt } from './pictures.mjs';

const site = process.env.KRUSORA_SITE;

let server, browser, reference;

before(async () => {
  assert.ok(site && fs.existsSync(path.join(site, 'index.html')), `the page is built: ${site}`);
  reference = { about: linux('about'), error: linux('error') };
  server = await serve(site);
  browser = await launch();
});

after(async () => {
  await browser?.close();
  server?.close();
});

async function open({ locale = 'sv-SE', mac = false, hash = '', languages = null, size = viewport, density = 1 } = {}) {
  const context = await browser.newContext({ viewport: size, locale, deviceScaleFactor: density });
  await context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: server.url });
  if (mac)
    await context.addInitScript(() => Object.defineProperty(Navigator.prototype, 'platform', { get: () => 'MacIntel' }));
  if (languages)
    await context.addInitScript((list) => Object.defineProperty(Navigator.prototype, 'languages', { get: () => list }), languages);
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(server.url + hash);
  await page.waitForFunction(() => window.krusora && krusora.status === 'Running', null, { timeout: deadline });
  page.errors = errors;
  return page;
}

// The pictures' area of the page, as a PNG.
function pictures(page, rect = reference.about.rect) {
  return page.screenshot({ clip: { x: windowAt.x + rect.x, y: windowAt.y + rect.y, width: rect.width, height: rect.height } });
}

// The colour of one pixel of the page, [r, g, b].
async function pixel(page, x, y) {
  return rgbAt(await page.screenshot({ clip: { x, y, width: 1, height: 1 } }), 0, 0);
}

async function showsExactly(page, scenario) {
  await until(`the pictures as the Linux program's ${scenario} screen`, async () => {
    const count = differing(await pictures(page, reference[scenario].rect), reference[scenario].png);
    return count === 0 || `${count} pixels differ`;
  });
}

async function moves(page) {
  const first = await pictures(page);
  await until('the pictures move', async () => differing(first, await pictures(page)) > 0);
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

// Whether the main window's canvas has an alpha channel. An opaque window's has none: the page
// cannot show through it, and the browser neither premultiplies its pixels nor blends it.
function canvasHasAlpha(page) {
  return page.evaluate(() => {
    for (const host of document.querySelectorAll('*'))
      for (const canvas of host.shadowRoot ? host.shadowRoot.querySelectorAll('.qt-window canvas') : []) {
        if (canvas.width >= 300)   // not a menu's
          return canvas.getContext('2d').getContextAttributes().alpha;
      }
    return null;
  });
}

test('Alt+E starts the simulation and the pictures move', { timeout: 300_000 }, async () => {
  const page = await open();
  await showsExactly(page, 'about');
  await page.keyboard.press('Alt+e');
  await until('the About screen gone', async () =>
    differing(await pictures(page), reference.about.png) > 1000);
  await moves(page);
  await page.context().close();
});

// Frames that put only the changed pixels into the canvas leave it as a whole repaint of the
// same frame would: at one device pixel a pixel, and at a fractional ratio (a laptop at 125 %),
// where a changed rectangle's edges fall inside device pixels.
for (const [what, size, density] of [['a desktop page', viewport, 1], ['a laptop\'s page at 125 %', viewport, 1.25]]) {
  test(`${what}: frames of changed pixels leave the canvas as a whole repaint would`, { timeout: 300_000 }, async () => {
    const page = await open({ size, density });
    const shot = () => page.screenshot();
    await page.keyboard.press('Alt+m');   // the panel stays, for Alt+U
    let before = await shot();
    await page.keyboard.press('Alt+e');
    await until('the pictures move', async () => differing(before, await shot()) > 1000);
    // Thirty frames of the changed pixels alone.
    await page.evaluate(() => new Promise((resolve) => {
      let frames = 0;
      const next = () => (++frames >= 30 ? resolve() : requestAnimationFrame(next));
      requestAnimationFrame(next);
    }));
    assert.equal(await canvasHasAlpha(page), false, 'the window\'s canvas is opaque');
    await page.keyboard.press('Alt+u');   // "Avbryt sim&ulering"
    let stopped = await shot();
    await until('the pictures still', async () => {
      const now = await shot();
      const same = differing(stopped, now) === 0;
      stopped = now;
      return same;
    });
    // Light pictures and back (Ctrl+L twice) paint the same frame whole.
    await page.keyboard.press('Control+l');
    await until('light pictures', async () => {
      const most = colours(await shot(), 1)[0];
      return most === '255,255,255' || most;
    });
    await page.keyboard.press('Control+l');
    await until('the frame repainted whole as it was', async () => {
      const count = differing(stopped, await shot());
      return count === 0 || `${count} pixels differ`;
    });
    await page.context().close();
  });
}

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
  await moves(page);   // the simulation started anew, at the full screen's size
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
    // The words kept Swedish (sprak=sv), the clock read through its Alt+K: the separators
    // follow the browser's language whatever the words.
    const page = await open({ locale, hash: '#sprak=sv' });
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
    const page = await open({ locale: 'en-GB', languages, hash: '#sprak=sv' });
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
    // The element with the keyboard, inside the shadow roots that hold Qt's.
    let focused = document.activeElement || document.body;
    while (focused.shadowRoot && focused.shadowRoot.activeElement)
      focused = focused.shadowRoot.activeElement;
    for (const type of ['keydown', 'keyup'])
      focused.dispatchEvent(new KeyboardEvent(type,
        { key: 'Dead', code: 'KeyE', altKey: true, bubbles: true, cancelable: true, composed: true }));
  });
  await until('the About screen gone', async () =>
    differing(await pictures(page), reference.about.png) > 1000);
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
  await page.waitForFunction(() => window.krusora && krusora.status === 'Running' && location.hash.includes('svavning'),
                             null, { timeout: deadline });
  await until('the unknown name on the message screen, not the About screen', async () =>
    differing(await pictures(page), reference.about.png) > 0);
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

// The page's own words in the program's language: the browser's, or the lesson link's.
for (const { languages, hash = '', code, dir, closed, again } of [
  { languages: ['de-DE', 'en'], code: 'de', dir: 'ltr', closed: 'Krusora ist geschlossen.', again: 'Neu starten' },
  { languages: ['ar'], code: 'ar', dir: 'rtl', closed: 'تم إغلاق Krusora.', again: 'التشغيل من جديد' },
  { languages: ['de-DE'], hash: '#sprak=fi', code: 'fi', dir: 'ltr', closed: 'Krusora on suljettu.', again: 'Käynnistä uudelleen' },
]) {
  test(`a browser in ${JSON.stringify(languages)}${hash}: the page speaks ${code}`, { timeout: 300_000 }, async () => {
    const page = await open({ languages, hash });
    const said = await page.evaluate(() => {
      const labels = [];
      for (const host of document.querySelectorAll('*'))
        for (const button of host.shadowRoot ? host.shadowRoot.querySelectorAll('button') : [])
          labels.push(button.textContent);
      return { lang: document.documentElement.lang, dir: document.documentElement.dir, labels,
               description: document.querySelector('meta[name="description"]').content,
               manifest: document.querySelector('link[rel="manifest"]').getAttribute('href') };
    });
    assert.equal(said.lang, code);
    assert.equal(said.dir, dir);
    assert.equal(said.manifest, `krusora.${code}.webmanifest`);
    const manifest = await (await page.request.get(new URL(said.manifest, server.url).href)).json();
    assert.equal(manifest.lang, code);
    assert.notEqual(manifest.description, 'Två vandrande sinusvågor och deras superposition, för undervisning.');
    assert.doesNotMatch(said.description, /vandrande/);
    assert.ok(said.labels.length > 0 && !said.labels.includes('Slå på stöd för skärmläsare'),
              `the screen reader's button in ${code}: ${JSON.stringify(said.labels)}`);
    // The program's side panel on the right of the pictures right to left, else on the left.
    assert.equal(await lightColumn(page, windowAt.x + 1126 - 20), dir === 'rtl', 'the panel on the right');
    assert.equal(await lightColumn(page, windowAt.x + 20), dir === 'ltr', 'the panel on the left');
    await page.keyboard.press('Shift+F10');   // "Stäng", the last item of the pictures' menu
    await page.keyboard.press('ArrowUp');
    await page.keyboard.press('Enter');
    await page.waitForSelector(`#notice-text:has-text("${closed}")`, { timeout: deadline });
    assert.equal(await page.isVisible(`button:has-text("${again}")`), true);
    await page.context().close();
  });
}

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
  await page.waitForFunction(() => window.krusora && krusora.status === 'Running', null, { timeout: deadline });
  await showsExactly(page, 'about');
  await context.close();
});

test('without WebGL (a blocklisted driver, a managed browser) the page runs all the same', { timeout: 300_000 }, async () => {
  const plain = await launch(['--disable-3d-apis']);
  try {
    const context = await plain.newContext({ viewport, locale: 'sv-SE', deviceScaleFactor: 1 });
    const page = await context.newPage();
    await page.goto(server.url);
    await page.waitForFunction(() => window.krusora && krusora.status === 'Running', null, { timeout: deadline });
    assert.equal(await page.evaluate(() => !!document.createElement('canvas').getContext('webgl')), false, 'no WebGL');
    await showsExactly(page, 'about');
    await page.keyboard.press('Alt+e');
    await moves(page);
  } finally {
    await plain.close();
  }
});

test('a browser whose WebAssembly lacks exceptions gets the page\'s own message, not a failed start', { timeout: 300_000 }, async () => {
  const context = await browser.newContext({ viewport, locale: 'sv-SE', deviceScaleFactor: 1 });
  // Such an engine finds a module that catches an exception invalid: here every module.
  await context.addInitScript(() => { WebAssembly.validate = () => false; });
  const page = await context.newPage();
  await page.goto(server.url);
  await page.waitForSelector('#notice-text:has-text("Krusora behöver en webbläsare med WebAssembly.")', { timeout: deadline });
  assert.equal(await page.isVisible('#screen'), false);
  assert.equal(await page.evaluate(() => window.krusora), undefined, 'the program is not started');
  await context.close();
});

// The window's place on the page, in CSS pixels: Qt's window elements sit in a shadow root.
function windowOnPage(page) {
  return page.evaluate(() => {
    for (const host of document.querySelectorAll('*'))
      for (const element of host.shadowRoot ? host.shadowRoot.querySelectorAll('.qt-window') : []) {
        const r = element.getBoundingClientRect();
        if (r.width > 300)   // the main window, not a menu
          return { x: r.x, y: r.y, width: r.width, height: r.height };
      }
    return null;
  });
}

// How many of Qt's windows the page shows: the main window, and a menu when one is open.
function shownWindows(page) {
  return page.evaluate(() => {
    let count = 0;
    for (const host of document.querySelectorAll('*'))
      for (const element of host.shadowRoot ? host.shadowRoot.querySelectorAll('.qt-window') : [])
        count += element.getBoundingClientRect().width > 0 && getComputedStyle(element).display !== 'none';
    return count;
  });
}

// The side panel drawn for a finger: the design's places times this (its check boxes 24 pixels
// high), at the page's left edge; a control's centre on the page, the panel scrolled to its top.
const zoom = 1.6;
const onPanel = ({ x, y, width, height }, scrolled = 0) => ({ x: (x + width / 2) * zoom, y: (y + height / 2) * zoom - scrolled });
const amplitude = { x: 16, y: 48, width: 121, height: 21 };
const startButton = { x: 16, y: 672, width: 153, height: 25 };
const clockField = { x: 16, y: 496, width: 121, height: 21 };
const panelHeight = 838;

// Whether a column of the page, from top to bottom, is mostly the panel's light grey (true)
// or mostly the pictures' black.
async function lightColumn(page, x) {
  const { height } = page.viewportSize();
  const { data, width } = decoded(await page.screenshot({ scale: 'css' }));
  let light = 0;
  for (let y = 60; y < height - 60; ++y) {
    const k = 4 * (y * width + x);
    light += data[k] + data[k + 1] + data[k + 2] > 3 * 180;
  }
  return light > (height - 120) / 2;
}

// A finger dragged over the page, in steps, as a swipe.
async function swipe(cdp, from, to) {
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [from] });
  for (let step = 1; step <= 8; ++step)
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [{
      x: from.x + (to.x - from.x) * step / 8, y: from.y + (to.y - from.y) * step / 8 }] });
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

// The panel scrolled by swipes to its bottom (or top) and come to rest there: its own pixels
// still, but for the clock field's, which change as the waves run. (The scroll bar stops at the
// end while the panel still springs back from beyond it, and a tap then only stops the panel.)
async function scrollPanel(page, cdp, toBottom) {
  const { height } = page.viewportSize();
  for (let k = 0; k < 3; ++k)
    await swipe(cdp, { x: 150, y: toBottom ? height - 40 : 40 }, { x: 150, y: toBottom ? 40 : height - 40 });
  const scrolled = toBottom ? panelHeight * zoom - height : 0;
  const clockTop = Math.max(0, Math.floor(clockField.y * zoom - scrolled) - 2);
  const clockBottom = Math.min(height, Math.ceil((clockField.y + clockField.height) * zoom - scrolled) + 2);
  const above = Math.min(height, clockTop), below = height - Math.max(0, clockBottom);
  const width = Math.round(193 * zoom);
  await comesToRest(page, 'the panel', above >= below ? { x: 0, y: 0, width, height: above }
                                                     : { x: 0, y: height - below, width, height: below });
}

// Waits until a part of the page shows the same in two polls running.
async function comesToRest(page, what, clip) {
  let before = await page.screenshot({ clip });
  await until(`${what} at rest`, async () => {
    const now = await page.screenshot({ clip });
    const rest = differing(before, now) === 0;
    before = now;
    return rest;
  });
}

async function openOn(device) {
  const context = await browser.newContext({
    viewport: { width: device.width, height: device.height }, deviceScaleFactor: device.scale,
    isMobile: device.touch !== false, hasTouch: device.touch !== false, userAgent: device.userAgent, locale: 'sv-SE' });
  if (device.apple)
    await context.addInitScript(() => Object.defineProperty(Navigator.prototype, 'platform', { get: () => 'MacIntel' }));
  const page = await context.newPage();
  await page.goto(server.url);
  await page.waitForFunction(() => window.krusora && krusora.status === 'Running', null, { timeout: deadline });
  page.cdp = await context.newCDPSession(page);
  return page;
}

async function fillsThePage(page) {
  const { width, height } = page.viewportSize();
  await until(`the window filling the page, ${width} × ${height}`, async () => {
    const shown = await windowOnPage(page);
    return shown !== null && shown.x === 0 && shown.y === 0 && Math.abs(shown.width - width) <= 1 &&
      Math.abs(shown.height - height) <= 1 || JSON.stringify(shown);
  });
  const scroll = await page.evaluate(() => [document.documentElement.scrollWidth, document.documentElement.scrollHeight]);
  assert.ok(scroll[0] <= width && scroll[1] <= height, `the page does not scroll: ${scroll}`);
}

async function picturesMove(page, x, high = page.viewportSize().height) {
  const { width } = page.viewportSize();
  const strip = { x, y: 0, width: width - x, height: high };
  const first = await page.screenshot({ clip: strip });
  await until('the pictures move', async () => differing(first, await page.screenshot({ clip: strip })) > 0);
}

// Where the shown panel lies on a page for a hand: as a sheet below the pictures on a page
// upright and too narrow for the panel beside them, the pictures above it in two fifths of the
// page; else over them at the page's side.
const below = ({ width, height }) => height > width && width < 2 * 193 * zoom;
const picturesAbove = (height) => Math.floor(height * 2 / 5);

// Switches the screen reader's support on (the button Qt puts first on the page for it).
function readScreen(page) {
  return page.evaluate(() => {
    for (const host of document.querySelectorAll('*'))
      for (const button of host.shadowRoot ? host.shadowRoot.querySelectorAll('button') : [])
        if (button.textContent === 'Slå på stöd för skärmläsare')
          button.click();
  });
}

// The screen reader's elements named `name` (a field's label, a button's text, the Alt
// letter's "&" left out), each with its box on the page and whether it is hidden from the
// reader, top to bottom.
function readerBoxes(page, name, selector = 'input, button, div') {
  return page.evaluate(([named, selector]) => {
    const found = [];
    for (const host of document.querySelectorAll('*'))
      for (const element of host.shadowRoot ? host.shadowRoot.querySelectorAll(selector) : []) {
        const label = element.tagName === 'INPUT' ? element.getAttribute('aria-label') : element.textContent;
        if ((label ?? '').replace('&', '') === named && (element.tagName !== 'DIV' || element.children.length === 0)) {
          const r = element.getBoundingClientRect();
          found.push({ x: r.x, y: r.y, width: r.width, height: r.height, hidden: element.ariaHidden === 'true' ||
                       element.getAttribute('aria-hidden') === 'true' });
        }
      }
    return found.sort((a, b) => a.y - b.y);
  }, [name, selector]);
}

// The box of the one element named `name` that the reader is shown, once there is one.
async function readerBox(page, name, pick = (boxes) => boxes[0]) {
  let box = null;
  await until(`the reader's "${name}"`, async () => {
    box = pick((await readerBoxes(page, name)).filter((b) => !b.hidden && b.width > 0)) ?? null;
    return box !== null || JSON.stringify(await readerBoxes(page, name));
  });
  return box;
}

const centre = (box) => ({ x: box.x + box.width / 2, y: box.y + box.height / 2 });

const safariOnIPad = 'Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/18.0 Safari/605.1.15';
const chromeOnAndroid = (model) => `Mozilla/5.0 (Linux; Android 14; ${model}) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/130.0.0.0 Mobile Safari/537.36`;
const devices = [
  { name: 'an iPad on its side', width: 1180, height: 820, scale: 2, userAgent: safariOnIPad, apple: true },
  { name: 'an iPad upright', width: 820, height: 1180, scale: 2, userAgent: safariOnIPad, apple: true },
  { name: 'a 1024 × 768 tablet', width: 1024, height: 768, scale: 2, userAgent: chromeOnAndroid('SM-X200') },
  { name: 'a phone upright', width: 390, height: 844, scale: 3, userAgent: chromeOnAndroid('Pixel 8') },
  { name: 'a phone on its side', width: 844, height: 390, scale: 3, userAgent: chromeOnAndroid('Pixel 8') },
  { name: 'a small phone', width: 360, height: 640, scale: 2, userAgent: chromeOnAndroid('SM-A146B') },
  { name: 'a phone at WCAG\'s reflow width', width: 320, height: 568, scale: 2, userAgent: chromeOnAndroid('SM-A025F') },
  { name: 'a small browser window with a mouse', width: 1000, height: 700, scale: 1, touch: false },
];

// A tablet or a phone (or a page too small for the window): the pictures fill the page,
// running; "Visa panelen" in the top corner brings the panel, large enough for a finger, over
// them or below them, the pictures running on in view; a tap on the pictures takes it away;
// a finger held on the pictures opens their menu.
for (const device of devices) {
  test(`${device.name} (${device.width} × ${device.height}): the pictures fill the page, the panel a tap away`, { timeout: 300_000 }, async () => {
    const page = await openOn(device);
    await fillsThePage(page);
    await picturesMove(page, 0);
    assert.equal(await lightColumn(page, 5), false, 'the pictures at the page\'s left edge');
    const tap = (x, y) => device.touch === false ? page.mouse.click(x, y) : page.touchscreen.tap(x, y);
    await tap(device.width - 25, 20);   // "Visa panelen"
    await until('the panel shown', async () => lightColumn(page, 5));
    if (below(device)) {
      const above = picturesAbove(device.height);
      assert.equal(await lightColumn(page, device.width - 5), true, 'the sheet across the page');
      await picturesMove(page, 0, above - 2);   // all three, smaller, above it
      await tap(device.width / 2, above / 2);
    } else {
      assert.equal(await lightColumn(page, Math.round(193 * zoom) - 5), true, 'the panel drawn larger, for a finger');
      assert.equal(await lightColumn(page, Math.round(193 * zoom) + 30), false, 'the pictures beside it');
      await picturesMove(page, Math.round(193 * zoom) + 20);
      await tap(device.width - 5, device.height / 2);   // the pictures beside the panel
    }
    await until('the panel gone', async () => !(await lightColumn(page, 5)));
    // The browser's Back (a phone's back gesture) closes the panel as a drawer, not the page;
    // closed by a tap, the panel leaves no entry of the history behind.
    assert.equal(await page.evaluate(() => history.state), null, 'no entry of the panel left');
    await tap(device.width - 25, 20);
    await until('the panel over the pictures again', async () => lightColumn(page, 5));
    const address = page.url();
    await page.evaluate(() => history.back());
    await until('the panel gone at Back', async () => !(await lightColumn(page, 5)));
    assert.equal(page.url(), address);
    assert.equal(await page.evaluate(() => krusora.status), 'Running');
    if (device.touch !== false) {
      const at = { x: device.width / 2, y: device.height / 2 };
      await page.cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [at] });
      await until('the menu of the pictures open', async () => (await shownWindows(page)) === 2 || await shownWindows(page));
      await page.cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    }
    await page.context().close();
  });
}

// Two taps far apart, one at once after the other, are two taps, not a double click (which Qt
// makes of any second press within its interval where no pointer moved between, and which a
// control takes without the press): "Visa panelen", then the pictures beside the panel, which
// take it away again. The panel's entry of the history tells it came and went.
test('a phone: "Visa panelen" and at once a tap on the pictures: the panel comes and goes', { timeout: 300_000 }, async () => {
  const page = await openOn(devices.find((d) => d.name === 'a phone upright'));
  await fillsThePage(page);
  const entries = await page.evaluate(() => history.length);
  await page.touchscreen.tap(390 - 25, 20);
  await page.touchscreen.tap(390 - 5, picturesAbove(844) / 2);
  await until('the panel shown and gone', async () => page.evaluate((before) =>
    history.length > before && history.state === null || JSON.stringify([history.length, history.state]), entries));
  assert.equal(await lightColumn(page, 5), false, 'the pictures at the page\'s left edge');
  await page.context().close();
});

// The top row of wave 1's curve in its picture (the scale's numbers at its left left out): a
// smaller amplitude draws it lower. The picture lies below the bar at the page's top.
async function curveTop(page, picturesHigh) {
  const clip = { x: 40, y: 8, width: page.viewportSize().width - 40, height: Math.floor((picturesHigh + 2 - 4 * 9) / 3) };
  const { data, width, height } = decoded(await page.screenshot({ clip }));
  for (let y = 0; y < height; ++y)
    for (let x = 0; x < width; ++x) {
      const k = 4 * (y * width + x);
      if (data[k] >= 240 && data[k + 1] >= 240 && data[k + 2] >= 240)
        return y;
    }
  return height;
}

// The element with the keyboard, inside the shadow roots that hold Qt's, and its box.
function focusedElement(page) {
  return page.evaluate(() => {
    let focused = document.activeElement;
    while (focused && focused.shadowRoot && focused.shadowRoot.activeElement)
      focused = focused.shadowRoot.activeElement;
    const r = focused?.getBoundingClientRect();
    return { tag: focused?.tagName, x: r?.x, y: r?.y };
  });
}

// A phone upright, by touch alone, as a student changes a wave: "Visa panelen" brings the panel
// as a sheet below the pictures, which run on above it; a tap on the locked amplitude stops the
// run and opens the field (the on-screen keyboard's input under it); the new amplitude typed,
// the start button's copy beside "Dölj panelen" starts it, and the new wave is watched, lower,
// in wave 1's picture. Nothing is scrolled. (The reader's boxes tell where the controls are
// drawn: the test below holds them to it.)
test('a phone upright, by touch: the amplitude changed and the new wave watched, without a scroll', { timeout: 300_000 }, async () => {
  const page = await openOn(devices.find((d) => d.name === 'a phone upright'));
  await readScreen(page);
  await page.touchscreen.tap(390 - 25, 20);
  await until('the panel shown', async () => lightColumn(page, 5));
  const above = picturesAbove(844);
  await picturesMove(page, 0, above - 2);
  await readerBox(page, 'Avbryt simulering');
  const before = await curveTop(page, above);
  const field = await readerBox(page, 'Amplitud, våg 1');
  assert.ok(field.y > above && field.y + field.height < 844, `the amplitude in view below the pictures: ${JSON.stringify(field)}`);
  await page.touchscreen.tap(field.x + field.width - 8, field.y + field.height / 2);   // after its "3"
  await until('a text input focused under the field, for the on-screen keyboard', async () => {
    const focused = await focusedElement(page);
    return focused.tag === 'INPUT' && Math.abs(focused.y - field.y) < 30 || JSON.stringify(focused);
  });
  const start = await readerBox(page, 'Starta simulering');   // the copy, at hand: the topmost
  assert.ok(start.y + start.height <= field.y && start.y >= above, `the start above the sheet: ${JSON.stringify(start)}`);
  await page.keyboard.press('Backspace');
  await page.cdp.send('Input.insertText', { text: '2' });
  await page.touchscreen.tap(centre(start).x, centre(start).y);
  await readerBox(page, 'Avbryt simulering');
  await until('the new wave, lower in wave 1\'s picture', async () => {
    const top = await curveTop(page, above);
    return top >= before + 5 || `from row ${before} to ${top}`;
  });
  await picturesMove(page, 0, above - 2);
  assert.deepEqual(page.errors ?? [], []);
  await page.context().close();
});

// Typed, turned, started: the phone turned on its side with the panel shown keeps the text,
// the stopped run and the panel (now over the pictures' side), and the start button's copy,
// in the top corner, reads what was typed.
test('a phone, by touch: stop, type, turn, start', { timeout: 300_000 }, async () => {
  const page = await openOn(devices.find((d) => d.name === 'a phone upright'));
  await readScreen(page);
  await page.touchscreen.tap(390 - 25, 20);
  await until('the panel shown', async () => lightColumn(page, 5));
  const field = await readerBox(page, 'Amplitud, våg 1');
  await page.touchscreen.tap(field.x + field.width - 8, field.y + field.height / 2);
  await readerBox(page, 'Starta simulering');
  await page.cdp.send('Input.insertText', { text: 'x' });
  await page.setViewportSize({ width: 844, height: 390 });
  await fillsThePage(page);
  assert.equal(await lightColumn(page, 5), true, 'the panel still shown');
  assert.equal(await lightColumn(page, 844 - 5), false, 'over the pictures\' side now');
  const start = await readerBox(page, 'Starta simulering', (boxes) => boxes.find((b) => b.y < 60 && b.x > 193 * zoom));
  await page.touchscreen.tap(centre(start).x, centre(start).y);
  await until('the error screen said to a screen reader', async () => {
    const said = await page.evaluate(() => document.getElementById('announce').textContent);
    return /x/.test(said) && /EConvertError/.test(said) || said;
  });
  assert.deepEqual(page.errors ?? [], []);
  await page.context().close();
});

test('a 4K screen shows the window at the design\'s size, in the middle', { timeout: 300_000 }, async () => {
  const context = await browser.newContext({ viewport: { width: 3840, height: 2160 }, deviceScaleFactor: 1, locale: 'sv-SE' });
  const page = await context.newPage();
  await page.goto(server.url);
  await page.waitForFunction(() => window.krusora && krusora.status === 'Running', null, { timeout: deadline });
  let shown;
  await until('the window on the page', async () => (shown = await windowOnPage(page)) !== null);
  assert.deepEqual(shown, { x: 3840 / 2 - 563, y: 2160 / 2 - 419, width: 1126, height: 838 });
  await context.close();
});

// A screen reader's boxes on a phone: where the panel is drawn larger, over the pictures or
// below them, and scrolled, each control's box lies over the control as drawn (a check box's
// too, whose browser's margin would move it), so that touch exploration reads what is under
// the finger.
const drawnAt = (control, left, top) => ({ x: left + Math.round(control.x * zoom), y: top + Math.round(control.y * zoom),
                                           width: Math.round(control.width * zoom), height: Math.round(control.height * zoom) });
const panelControls = {
  'Amplitud, våg 1': amplitude,
  'Rita denna våg, våg 1': { x: 16, y: 528, width: 153, height: 17 },
  'Visa superponerad våg': { x: 16, y: 624, width: 153, height: 17 },
  'Avbryt simulering': startButton,
};
function within(box, drawn, slack = 1.5) {
  return ['x', 'y', 'width', 'height'].every((k) => Math.abs(box[k] - drawn[k]) <= slack);
}

test('a phone with a screen reader: the controls\' boxes over the controls as drawn', { timeout: 300_000 }, async () => {
  // On its side the panel lies over the pictures at the page's left edge.
  const page = await openOn({ width: 844, height: 390, scale: 3, userAgent: chromeOnAndroid('Pixel 8') });
  await readScreen(page);
  await page.touchscreen.tap(844 - 25, 20);
  await until('the panel over the pictures', async () => lightColumn(page, 5));
  const over = async (name, control, scrolled = 0) => {
    const drawn = drawnAt(control, 0, -scrolled);
    await until(`${name}'s box over it`, async () => {
      const boxes = (await readerBoxes(page, name)).filter((b) => !b.hidden && b.x < 193 * zoom);
      return boxes.length === 1 && within(boxes[0], drawn) || JSON.stringify({ boxes, drawn });
    });
  };
  for (const [name, control] of Object.entries(panelControls))
    await over(name, control);
  // Dragged to its bottom, the panel's boxes move with it.
  await scrollPanel(page, page.cdp, true);
  await over('Avbryt simulering', startButton, panelHeight * zoom - 390);
  await over('Visa superponerad våg', panelControls['Visa superponerad våg'], panelHeight * zoom - 390);
  // Upright, below the pictures: each box where the amplitude's box and the design put it.
  await scrollPanel(page, page.cdp, false);
  await page.setViewportSize({ width: 390, height: 844 });
  await fillsThePage(page);
  const field = await readerBox(page, 'Amplitud, våg 1');
  assert.ok(field.y > picturesAbove(844), JSON.stringify(field));
  for (const [name, control] of Object.entries(panelControls)) {
    const drawn = drawnAt(control, field.x - Math.round(amplitude.x * zoom), field.y - Math.round(amplitude.y * zoom));
    await until(`${name}'s box below the pictures`, async () => {
      const boxes = (await readerBoxes(page, name)).filter((b) => !b.hidden && b.y > picturesAbove(844));
      return boxes.some((b) => within(b, drawn)) || JSON.stringify({ boxes, drawn });
    });
  }
  await page.context().close();
});

// On a small phone on its side the hand's buttons stand one above the other beside the panel,
// and their boxes with them: a screen reader's user, or a test, finds the start where it is
// drawn, and a tap there stops the run with the panel still shown.
test('a small phone on its side: the hand\'s buttons one above the other, their boxes with them', { timeout: 300_000 }, async () => {
  const page = await openOn({ width: 568, height: 320, scale: 2, userAgent: chromeOnAndroid('SM-A025F') });
  await readScreen(page);
  await page.touchscreen.tap(568 - 25, 20);
  await until('the panel over the pictures', async () => lightColumn(page, 5));
  const beside = (boxes) => boxes.find((b) => b.x > 193 * zoom);
  const hide = await readerBox(page, 'Dölj panelen');
  let stop = null;
  await until('the start\'s copy below "Dölj panelen"', async () => {
    stop = await readerBox(page, 'Avbryt simulering', beside);
    return stop.y >= hide.y + hide.height || JSON.stringify({ hide, stop });
  });
  await page.touchscreen.tap(centre(stop).x, centre(stop).y);
  await readerBox(page, 'Starta simulering', beside);
  assert.equal(await lightColumn(page, 5), true, 'the panel still shown');
  await page.context().close();
});

// The panel's tabs follow it in the reader's tree as every control does, whether the reader
// was switched on before the panel came or while it was shown: a screen reader's user reaches
// "Våg 2" on a phone, and nothing of the panel is read over the pictures once it is gone.
for (const readerFirst of [true, false]) {
  test(`a phone with a screen reader switched on ${readerFirst ? 'before' : 'while'} the panel is shown: both tabs follow it`, { timeout: 300_000 }, async () => {
    const page = await openOn(devices.find((d) => d.name === 'a phone upright'));
    const tabs = async () => (await Promise.all(['Våg 1', 'Våg 2'].map((name) => readerBoxes(page, name, 'button[role="tab"]')))).flat();
    const shownTabs = async (shown) => until(`both tabs ${shown ? 'in' : 'out of'} the reader's tree`, async () => {
      const found = await tabs();
      return found.length === 2 && found.every((t) => t.hidden !== shown) || JSON.stringify(found);
    });
    if (readerFirst) {
      await readScreen(page);
      await shownTabs(false);
    }
    await page.touchscreen.tap(390 - 25, 20);
    await until('the panel shown', async () => lightColumn(page, 5));
    if (!readerFirst)
      await readScreen(page);
    await shownTabs(true);
    const second = (await readerBoxes(page, 'Våg 2', 'button[role="tab"]')).find((b) => !b.hidden);
    assert.ok(second.y > picturesAbove(844), `"Våg 2" on its tab, below the pictures: ${JSON.stringify(second)}`);
    await page.touchscreen.tap(390 / 2, picturesAbove(844) / 2);
    await until('the panel gone', async () => !(await lightColumn(page, 5)));
    await shownTabs(false);
    // The pictures, made anew above the sheet and again without it, each once in the tree,
    // by its name.
    await until('each picture once in the reader\'s tree', async () => {
      const pictures = await page.evaluate(() => {
        const found = [];
        for (const host of document.querySelectorAll('*'))
          for (const element of host.shadowRoot ? host.shadowRoot.querySelectorAll('[id$="Panel1.IM1"], [id$="Panel1.IM2"], [id$="Panel1.IM3"]') : [])
            found.push(element.textContent);
        return found.sort();
      });
      return JSON.stringify(pictures) === JSON.stringify(['Superposition', 'Våg 1', 'Våg 2']) || JSON.stringify(pictures);
    });
    await page.context().close();
  });
}

// The tap that takes the panel away does only that: no value is shown where the finger was
// (a later tap on the pictures shows one, as a click does on the desktop).
test('a phone: the tap that takes the panel away shows no value', { timeout: 300_000 }, async () => {
  const page = await openOn({ width: 844, height: 390, scale: 3, userAgent: chromeOnAndroid('Pixel 8') });
  await readScreen(page);
  const values = () => page.evaluate(() => {
    const shown = [];
    for (const host of document.querySelectorAll('*'))
      for (const element of host.shadowRoot ? host.shadowRoot.querySelectorAll('div') : [])
        if (/^x = /.test(element.textContent) && element.getAttribute('aria-hidden') !== 'true' && element.ariaHidden !== 'true')
          shown.push(element.textContent);
    return shown;
  });
  await page.touchscreen.tap(844 - 25, 20);
  await until('the panel over the pictures', async () => lightColumn(page, 5));
  await page.touchscreen.tap(650, 390 / 2);
  await until('the panel gone', async () => !(await lightColumn(page, 5)));
  // Long enough for a value to show, were it to: the next frames of the pictures.
  await picturesMove(page, 0);
  assert.deepEqual(await values(), [], 'no value where the panel went');
  await page.touchscreen.tap(650, 390 / 2);
  await until('a value at the next tap', async () => (await values()).length === 1 || await values());
  await page.context().close();
});

// On the page of WCAG's reflow, 320 pixels wide, every control of the panel, as a finger can
// hit it (a check box's whole row), is 24 pixels each way or more.
test('a phone at WCAG\'s reflow width: every target at least 24 × 24 pixels', { timeout: 300_000 }, async () => {
  const page = await openOn(devices.find((d) => d.width === 320));
  await readScreen(page);
  await page.touchscreen.tap(320 - 25, 20);
  await until('the panel shown', async () => lightColumn(page, 5));
  await readerBox(page, 'Amplitud, våg 1');
  const targets = await page.evaluate(() => {
    const found = [];
    for (const host of document.querySelectorAll('*'))
      for (const element of host.shadowRoot ? host.shadowRoot.querySelectorAll('input, button') : []) {
        const name = element.getAttribute('aria-label') || element.textContent;
        const hidden = element.getAttribute('aria-hidden') === 'true' || element.ariaHidden === 'true';
        const r = element.getBoundingClientRect();
        if (name && !hidden && !element.classList.contains('hidden-visually-read-by-screen-reader') && r.width > 0)
          found.push({ name, width: r.width, height: r.height });
      }
    return found;
  });
  assert.ok(targets.length >= 20, JSON.stringify(targets));
  for (const name of ['Visa superponerad våg', 'Rita denna våg, våg 1', 'Våg 2', 'Avbryt simulering', 'Dölj panelen'])
    assert.ok(targets.some((t) => t.name.replace('&', '') === name), `${name} among ${JSON.stringify(targets)}`);
  const small = targets.filter((t) => t.width < 24 || t.height < 24);
  assert.deepEqual(small, [], 'targets smaller than a finger\'s');
  await page.context().close();
});

// What a screen reader finds once its support is on (the button Qt puts first on the page for
// it): every control by the name the desktop program gives it, the fields with their texts,
// and an error screen's text said at once.
test('a screen reader finds every control by its name and hears the error screen', { timeout: 300_000 }, async () => {
  const page = await open();
  await showsExactly(page, 'about');
  await readScreen(page);
  const cdp = await page.context().newCDPSession(page);
  // The tree's nodes, each with the text of all below it.
  const tree = async () => {
    const { nodes } = await cdp.send('Accessibility.getFullAXTree');
    const byId = new Map(nodes.map((node) => [node.nodeId, node]));
    const text = (node) => [node.name?.value ?? '', ...(node.childIds ?? []).map((id) => byId.get(id)).filter(Boolean).map(text)]
      .filter(Boolean).join(' ');
    return nodes.filter((node) => !node.ignored).map((node) => ({
      role: node.role?.value, name: node.name?.value ?? '', value: node.value?.value ?? '', text: text(node) }));
  };
  const fields = {
    'Amplitud, våg 1': '3', 'Periodtid, våg 1': '1,8', 'Frekvens, våg 1': '0,555555555555556',
    'Vinkelfrekvens, våg 1': '3,49065850398866', 'Våglängd, våg 1': '20', 'Inverterad våglängd, våg 1': '0,0499999999999999',
    'Vågtal, våg 1': '0,314159265358979', 'Initialfas, våg 1': '0', 'Rumsintervall, från': '0', 'Rumsintervall, till': '50',
    'Klocka': '0', 'Axelskala, x-axeln': '10', 'Axelskala, y-axeln': '1', 'Uppdateringsintervall (ms)': '50',
  };
  await until('every field named, with its text', async () => {
    const shown = (await tree()).filter((node) => node.role === 'textbox');
    const missing = Object.entries(fields).filter(([name, value]) => !shown.some((node) => node.name === name && node.value === value));
    return missing.length === 0 || `missing ${JSON.stringify(missing)} among ${JSON.stringify(shown)}`;
  });
  const named = await tree();
  // The labels are text, not fields: the fields alone are named text boxes (Qt's own input for
  // the keyboard, nameless, is the only other).
  assert.equal(named.filter((node) => node.role === 'textbox' && node.name).length, Object.keys(fields).length,
               JSON.stringify(named.filter((node) => node.role === 'textbox')));
  assert.ok(!named.some((node) => node.role === 'textbox' && /:$/.test(node.value)), 'no caption read as a field');
  assert.ok(named.some((node) => node.role === 'StaticText' && node.name.replace('&', '') === 'Amplitud:'),
            'the label "Amplitud:" as text');
  for (const [role, name] of [['checkbox', 'Rita denna våg, våg 1'], ['checkbox', 'Visa superponerad våg'],
                              ['checkbox', 'Dölj panelen automatiskt'], ['button', 'Starta simulering'],
                              ['button', 'Helskärm'], ['tab', 'Våg 1'], ['tab', 'Våg 2']])
    assert.ok(named.some((node) => node.role === role && node.name.replace('&', '') === name),
              `${role} "${name}" among ${JSON.stringify(named.filter((node) => node.role === role))}`);
  await page.keyboard.press('Alt+a');
  await page.keyboard.press('Control+a');
  await page.keyboard.type('x');
  await page.keyboard.press('Alt+e');
  await until('the error screen\'s text in an alert', async () => {
    const alert = (await tree()).find((node) => node.role === 'alert');
    return alert && /EConvertError/.test(alert.text) || alert;
  });
  await page.context().close();
});
