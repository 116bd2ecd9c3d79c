// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// The other two engines as Debian ships them, behind one small interface: Firefox ESR through
// WebDriver BiDi (puppeteer-core) and WebKitGTK's MiniBrowser through WebKitWebDriver (classic
// WebDriver, spoken here over the loopback). WebKitGTK draws into an X window: run it under
// xvfb-run.
//   const engine = await launchEngine('firefox' | 'webkit', { env });
//   const tab = await engine.open(url, { width, height });
//   await tab.evaluate(fn, arg); await tab.screenshot({ x, y, width, height }) -> PNG Buffer
//   await tab.press('Alt+e'); await engine.close();
import { spawn } from 'node:child_process';
import net from 'node:net';
import path from 'node:path';
import { createRequire } from 'node:module';

const npm = process.env.KRUSORA_NPM || path.dirname(new URL(import.meta.url).pathname);
const require = createRequire(path.join(npm, 'package.json'));

// WebDriver's codes of the keys the tests press; anything else is a character.
const webDriverKeys = {
  Alt: '\uE00A', Control: '\uE009', Shift: '\uE008', Escape: '\uE00C', Enter: '\uE007', Tab: '\uE004',
  ArrowUp: '\uE013', ArrowDown: '\uE015', F5: '\uE035', F7: '\uE037', F8: '\uE038', F9: '\uE039', F11: '\uE03B',
};

export async function launchEngine(name, { env = {} } = {}) {
  if (name === 'firefox')
    return launchFirefox(env);
  if (name === 'webkit')
    return launchWebKit(env);
  throw new Error(`no engine ${name}`);
}

async function launchFirefox(env) {
  const puppeteer = require('puppeteer-core');
  const browser = await puppeteer.launch({
    browser: 'firefox', protocol: 'webDriverBiDi', headless: true,
    executablePath: process.env.KRUSORA_FIREFOX || '/usr/bin/firefox-esr',
    env: { ...process.env, ...env },
    // No network beyond the loopback: no updates, no telemetry, no first-run pages.
    extraPrefsFirefox: { 'app.update.enabled': false, 'datareporting.policy.dataSubmissionEnabled': false,
                         'browser.shell.checkDefaultBrowser': false },
  });
  return {
    name: 'firefox',
    version: await browser.version(),
    async open(url, { width, height }) {
      const page = await browser.newPage();
      await page.setViewport({ width, height, deviceScaleFactor: 1 });
      await page.goto(url);
      return {
        evaluate: (fn, arg) => page.evaluate(fn, arg),
        screenshot: (clip) => page.screenshot({ clip }).then((data) => Buffer.from(data)),
        async press(chord) {
          const keys = chord.split('+');
          for (const key of keys.slice(0, -1))
            await page.keyboard.down(key);
          await page.keyboard.press(keys.at(-1));
          for (const key of keys.slice(0, -1).reverse())
            await page.keyboard.up(key);
        },
        tap: (x, y) => page.touchscreen.tap(x, y),   // a finger: WebDriver BiDi's touch pointer
        close: () => page.close(),
      };
    },
    close: () => browser.close(),
  };
}

function freePort() {
  return new Promise((resolve) => {
    const server = net.createServer().listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

async function launchWebKit(env) {
  const port = await freePort();
  const driver = spawn(process.env.KRUSORA_WEBKIT_DRIVER || '/usr/bin/WebKitWebDriver', [`--port=${port}`],
                       { stdio: 'ignore', env: { ...process.env, ...env } });
  const base = `http://127.0.0.1:${port}`;
  const call = async (method, where, body) => {
    const response = await fetch(base + where, {
      method, headers: { 'Content-Type': 'application/json' }, body: body && JSON.stringify(body) });
    const { value } = await response.json();
    if (value && value.error)
      throw new Error(`WebDriver ${method} ${where}: ${value.error}: ${value.message}`);
    return value;
  };
  // The driver listens a moment after it starts.
  for (let tries = 0; ; ++tries) {
    try {
      await call('GET', '/status');
      break;
    } catch (error) {
      if (tries > 100)
        throw error;
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
  }
  const sessions = [];
  return {
    name: 'webkit',
    version: '',
    async open(url, { width, height }) {
      const { sessionId, capabilities } = await call('POST', '/session', { capabilities: { alwaysMatch: {
        browserName: 'MiniBrowser',
        'webkitgtk:browserOptions': {
          binary: process.env.KRUSORA_MINIBROWSER || '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser',
          args: ['--automation'] },
      } } });
      this.version = capabilities.browserVersion;
      const session = `/session/${sessionId}`;
      sessions.push(session);
      const run = (fn, arg) => call('POST', `${session}/execute/async`, {
        script: `const done = arguments[arguments.length - 1];
                 Promise.resolve((${fn})(arguments[0])).then((value) => done({ value }), (error) => done({ error: String(error) }));`,
        args: [arg === undefined ? null : arg] }).then((result) => {
        if (result && result.error)
          throw new Error(result.error);
        return result && result.value;
      });
      // The window around the page: its size, less the browser's own bars, is the viewport.
      await call('POST', `${session}/window/rect`, { width, height });
      await call('POST', `${session}/url`, { url: 'about:blank' });
      const inner = await run(() => [innerWidth, innerHeight]);
      await call('POST', `${session}/window/rect`, { width: 2 * width - inner[0], height: 2 * height - inner[1] });
      await call('POST', `${session}/url`, { url });
      return {
        evaluate: run,
        // An element's screenshot of a canvas comes out black in WebKitGTK: the viewport's,
        // cut to the clip in the page, is exact.
        async screenshot(clip) {
          const whole = await call('GET', `${session}/screenshot`);
          const cut = await run(async ([png, clip]) => {
            const bitmap = await createImageBitmap(await (await fetch('data:image/png;base64,' + png)).blob());
            const canvas = document.createElement('canvas');
            canvas.width = clip.width;
            canvas.height = clip.height;
            canvas.getContext('2d').drawImage(bitmap, clip.x, clip.y, clip.width, clip.height, 0, 0, clip.width, clip.height);
            return canvas.toDataURL('image/png').split(',')[1];
          }, [whole, clip]);
          return Buffer.from(cut, 'base64');
        },
        async press(chord) {
          const keys = chord.split('+').map((key) => webDriverKeys[key] || key);
          const actions = [...keys.map((value) => ({ type: 'keyDown', value })),
                           ...keys.reverse().map((value) => ({ type: 'keyUp', value }))];
          await call('POST', `${session}/actions`, { actions: [{ type: 'key', id: 'keyboard', actions }] });
        },
        // A finger: WebDriver's touch pointer, put down and lifted where it landed.
        async tap(x, y) {
          const at = { type: 'pointerMove', duration: 0, x: Math.round(x), y: Math.round(y), origin: 'viewport' };
          await call('POST', `${session}/actions`, { actions: [{ type: 'pointer', id: 'finger', parameters: { pointerType: 'touch' },
            actions: [at, { type: 'pointerDown', button: 0 }, { type: 'pause', duration: 50 }, { type: 'pointerUp', button: 0 }] }] });
          await call('DELETE', `${session}/actions`);
        },
        async close() {
          await call('DELETE', session).catch(() => {});
          sessions.splice(sessions.indexOf(session), 1);
        },
      };
    },
    async close() {
      for (const session of [...sessions])
        await call('DELETE', session).catch(() => {});
      driver.kill();
    },
  };
}
