// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// The page in Debian's headless Chromium, measured (bench/web_metrics.sh runs it):
//   - the download: every file the page loads, its size and gzip -9 size;
//   - the first picture: from the start of the navigation (empty cache) to the About screen;
//   - the simulation started with Alt+E for 10 s (Alt+U stops it), restored at 1126 x 838 and in full screen at
//     1920 x 1080: ticks per second (the clock's advance over the clock step) and the
//     browser's CPU (all its processes).
//   - a phone's CPU: at 100 ticks a second (the timer's 10 ms at start), the page's main
//     thread busy (Chromium's own task time, and its thread's CPU time) unthrottled and with the
//     CPU throttled THROTTLE times (4: the usual stand-in for a mid-range phone), and the ticks
//     and frames a second reached, counted from a start to a stop once the browser has settled;
//   - beside a plain web page: with a PEERS_DIR, the peers' plain-canvas page (web_floor.html,
//     the same three pictures drawn with the canvas API) and the program's page in turns, each
//     twice, with the CPU throttled THROTTLE times, once with Chromium's defaults and once with
//     --disable-gpu (canvas and compositing on the CPU, as this machine without a GPU should
//     be compared), both counted alike (settled, then from a click on the start button to the
//     next): ticks a second, the main thread's task time and its script time, per tick.
// node bench/web_metrics.mjs SITE_FOLDER [SECONDS] [THROTTLE] [PEERS_DIR]
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

const [site, seconds = '10', throttle = '4', peers] = process.argv.slice(2);
const { serve, launch } = await import(new URL('../tests/web/browser.mjs', import.meta.url));
const server = await serve(site);
const browser = await launch();
const hz = 100;   // the kernel's clock ticks in /proc (getconf CLK_TCK)
const wait = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
// How long a page runs before it is counted. A first visit's browser compiles the program's hot
// code again with its optimising compiler as it runs and then caches it, for some seconds, in
// threads that on a phone's few cores take the page's (with that compiler from the start,
// --js-flags=--no-liftoff, two seconds were enough here); the plain page's script is a page long.
const settleMs = 6000;

// CPU seconds of the browser's processes by kind (the page's renderer, the GPU process where
// SwiftShader draws WebGL in software, the rest): every process under this Node.js but itself.
function browserCpu() {
  const stats = fs.readdirSync('/proc').filter((d) => /^\d+$/.test(d)).map((pid) => {
    try {
      const fields = fs.readFileSync(`/proc/${pid}/stat`, 'utf8').replace(/^.*\) /, '').split(' ');
      const type = /--type=([a-z-]+)/.exec(fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8'));
      return { pid: Number(pid), ppid: Number(fields[1]), cpu: Number(fields[11]) + Number(fields[12]),
               kind: type ? type[1] : 'browser' };
    } catch {
      return null;
    }
  }).filter(Boolean);
  const inTree = new Set([process.pid]);
  for (let grown = true; grown;) {
    grown = false;
    for (const s of stats)
      if (!inTree.has(s.pid) && inTree.has(s.ppid)) { inTree.add(s.pid); grown = true; }
  }
  inTree.delete(process.pid);
  const byKind = {};
  for (const s of stats.filter((s) => inTree.has(s.pid)))
    byKind[s.kind] = (byKind[s.kind] || 0) + s.cpu / hz;
  return byKind;
}

// The CPU between two readings, in per cent of one core over `seconds`.
function cpuPercent(before, after, seconds) {
  const kinds = Object.keys(after);
  const total = kinds.reduce((sum, k) => sum + after[k] - (before[k] || 0), 0);
  const parts = kinds.map((k) => `${k} ${(100 * (after[k] - (before[k] || 0)) / seconds).toFixed(0)}`).join(', ');
  return `${(100 * total / seconds).toFixed(0)} % of one core (${parts})`;
}

async function open(viewport, within = browser) {
  const context = await within.newContext({ viewport, locale: 'en-GB', deviceScaleFactor: 1 });
  await context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: server.url });
  const page = await context.newPage();
  const loaded = new Set();
  page.on('requestfinished', (request) => loaded.add(new URL(request.url()).pathname));
  await page.goto(server.url + '#sprak=sv');   // the keys below are the Swedish captions' letters
  page.loaded = loaded;
  return page;
}

// The clock field's text (Alt+K, Ctrl+A, Ctrl+C), tried again until the browser's clipboard
// has it.
async function clock(page) {
  for (let k = 0; k < 100; ++k) {
    await page.evaluate(() => navigator.clipboard.writeText('-'));
    for (const key of ['Alt+k', 'Control+a', 'Control+c'])
      await page.keyboard.press(key);
    const text = await page.evaluate(() => navigator.clipboard.readText());
    if (/^[0-9]/.test(text))
      return Number(text.replace(/,/g, ''));
    await wait(50);
  }
  throw new Error('the clock could not be read');
}

// The start's and the stop's keys (Alt+E, Alt+U) timed as the page receives them, before the
// program: the ticks a second are the clock's ticks over that time, as the plain page's are its
// own count over a stretch of its run (timed here from outside, the keys' way to the page and
// back would count as time without ticks).
async function startAndStopSeen(page) {
  await page.evaluate(() => {
    window.krusoraKeys = {};
    addEventListener('keydown', (e) => {
      if (e.altKey && (e.code === 'KeyE' || e.code === 'KeyU'))
        window.krusoraKeys[e.code] = performance.now();
    }, { capture: true });
  });
}

// Seconds from the start's key to the stop's, as the page received them.
async function runSeen(page) {
  const keys = await page.evaluate(() => window.krusoraKeys);
  return (keys.KeyU - keys.KeyE) / 1000;
}

// A page's clicks timed as it receives them: the pointer's release, where a button acts.
async function clicksSeen(page) {
  await page.evaluate(() => {
    window.clicksSeen = [];
    addEventListener('pointerup', () => window.clicksSeen.push(performance.now()), { capture: true });
  });
}

// Seconds from the last click but one to the last.
async function lastClicksApart(page) {
  const clicks = await page.evaluate(() => window.clicksSeen);
  return (clicks.at(-1) - clicks.at(-2)) / 1000;
}

// The middle of the program's start button ("Starta simul&ering", 153 x 25 at 16, 672 in the
// design's window) on the page.
async function startButton(page) {
  const at = await page.evaluate(() => {
    for (const host of document.querySelectorAll('*'))
      for (const element of host.shadowRoot ? host.shadowRoot.querySelectorAll('.qt-window') : []) {
        const r = element.getBoundingClientRect();
        if (r.width > 300)   // the main window, not a menu
          return { x: r.x, y: r.y };
      }
    return null;
  });
  return { x: at.x + 16 + 153 / 2, y: at.y + 672 + 25 / 2 };
}

// The panel stays (Alt+M: "Dölj panelen auto&matiskt" off), so that Alt+U reaches its button.
async function keepPanel(page) {
  await page.keyboard.press('Alt+m');
}

async function run(page, label) {
  await keepPanel(page);
  await startAndStopSeen(page);
  const cpu0 = browserCpu();
  const t0 = Date.now();
  await page.keyboard.press('Alt+e');
  await wait(Number(seconds) * 1000);
  await page.keyboard.press('Alt+u');   // "Avbryt sim&ulering"
  const cpu = cpuPercent(cpu0, browserCpu(), (Date.now() - t0) / 1000);
  const ticks = (await clock(page)) / 0.05;   // the update interval's 50 ms a tick
  console.log(`${label}: ${(ticks / await runSeen(page)).toFixed(1)} ticks/s, browser CPU ${cpu}`);
}

// The browser's renderers' processes, by process id.
function renderers() {
  return new Set(fs.readdirSync('/proc').filter((d) => /^\d+$/.test(d)).filter((pid) => {
    try {
      return fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8').includes('--type=renderer');
    } catch {
      return false;
    }
  }));
}

// CPU seconds of the renderers' main threads (where pages run), by process id: the page
// measured is the only one open.
function mainThreadsCpu() {
  const cpu = new Map();
  for (const pid of renderers()) {
    try {
      const fields = fs.readFileSync(`/proc/${pid}/task/${pid}/stat`, 'utf8').replace(/^.*\) /, '').split(' ');
      cpu.set(pid, (Number(fields[11]) + Number(fields[12])) / hz);
    } catch {
      // gone since
    }
  }
  return cpu;
}

// At the start's 100 ticks a second for SECONDS, the CPU slowed `rate` times: the ticks a second
// reached, the frames the page showed, and how busy the page's main thread was: its tasks' time
// over the time that passed (what a throttled CPU stretches), and, unthrottled, the CPU time it
// took (its tasks' time without the stretches where this machine's other processes, Chromium's
// GPU process among them, had its cores).
async function mainThread(rate, within = browser) {
  const page = await open({ width: 1280, height: 900 }, within);
  await page.waitForFunction(() => window.krusora && krusora.status === 'Running');
  await firstPicture(page);
  await keepPanel(page);
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Performance.enable');
  await cdp.send('Emulation.setCPUThrottlingRate', { rate });
  const metric = async (name) => (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === name).value;
  const busy = () => metric('TaskDuration');
  // The waves run first until the browser has settled (settleMs), then stop. The run counted
  // is started and stopped by clicks on the start button, as the plain page's is (a key would
  // add Qt's 100 ms of a button shown pressed before it acts), its ticks the clock's advance.
  await page.keyboard.press('Alt+e');
  await wait(settleMs);
  await page.keyboard.press('Alt+u');
  const clock0 = await clock(page);
  const button = await startButton(page);
  await clicksSeen(page);
  const busy0 = await busy();
  const script0 = await metric('ScriptDuration');
  const cpu0 = mainThreadsCpu();
  const t0 = Date.now();
  await page.mouse.click(button.x, button.y);
  await page.evaluate(() => {
    window.krusoraFrames = 0;
    const frame = () => { ++window.krusoraFrames; requestAnimationFrame(frame); };
    requestAnimationFrame(frame);
  });
  await wait(Number(seconds) * 1000);
  const frames = await page.evaluate(() => window.krusoraFrames);
  await page.mouse.click(button.x, button.y);
  const wall = (Date.now() - t0) / 1000;
  const elapsed = await lastClicksApart(page);
  const taken = await busy() - busy0;
  const scripted = await metric('ScriptDuration') - script0;
  let cpu = 0;
  for (const [pid, now] of mainThreadsCpu())
    cpu += now - (cpu0.get(pid) ?? now);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
  const ticks = Math.round((await clock(page) - clock0) / 0.05);
  const figures = { ticks: ticks / elapsed, frames: frames / wall, busy: taken / wall, script: scripted / wall, cpu: cpu / wall };
  await page.context().close();
  return figures;
}

function reportMainThread(rate, f) {
  console.log(`100 ticks/s asked, CPU ${rate === 1 ? 'unthrottled' : `throttled ${rate}x`}: ${f.ticks.toFixed(1)} ticks/s, ` +
              `${f.frames.toFixed(0)} frames/s, main thread ${(100 * f.busy).toFixed(0)} % busy` +
              (rate === 1 ? ` (its CPU time ${(100 * f.cpu).toFixed(0)} %)` : ''));
}

// The peers' plain-canvas page at its 100 ticks a second, the CPU slowed `rate` times: the same
// figures, counted the program's way: it runs until the browser has settled, stops, and is
// counted from a click on its button to the next, its ticks its own count at its clicks.
async function peerMainThread(rate, within, url) {
  const context = await within.newContext({ viewport: { width: 1280, height: 1024 }, deviceScaleFactor: 1 });
  const page = await context.newPage();
  await page.goto(url);
  const cdp = await context.newCDPSession(page);
  await cdp.send('Performance.enable');
  await cdp.send('Emulation.setCPUThrottlingRate', { rate });
  const metric = async (name) => (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === name).value;
  await page.evaluate(() => {
    window.ticksAtClicks = [];
    document.getElementById('start').addEventListener('click', () => window.ticksAtClicks.push(window.ticks));
  });
  await page.click('#start');
  await wait(settleMs);
  await page.click('#start');
  await clicksSeen(page);
  const busy0 = await metric('TaskDuration'), script0 = await metric('ScriptDuration');
  const t0 = Date.now();
  await page.click('#start');
  await wait(Number(seconds) * 1000);
  await page.click('#start');
  const wall = (Date.now() - t0) / 1000;
  const [start, stop] = (await page.evaluate(() => window.ticksAtClicks)).slice(-2);
  const figures = { ticks: (stop - start) / await lastClicksApart(page),
                    busy: (await metric('TaskDuration') - busy0) / wall,
                    script: (await metric('ScriptDuration') - script0) / wall };
  await context.close();
  return figures;
}

// The program's page and the plain-canvas page in turns, with the same switches.
async function besidePeer(rate) {
  const peerServer = await serve(peers);
  const url = `${peerServer.url}web_floor.html?w=931&h=268&interval=10`;
  const perTick = (f) => `${f.ticks.toFixed(1)} ticks/s, main thread ${(100 * f.busy).toFixed(0)} % busy ` +
                         `(script ${(100 * f.script).toFixed(0)} %), ${(1000 * f.busy / f.ticks).toFixed(2)} ms a tick ` +
                         `(script ${(1000 * f.script / f.ticks).toFixed(2)} ms)`;
  for (const [label, args] of [['Chromium\'s defaults', []], ['--disable-gpu', ['--disable-gpu']]]) {
    const own = await launch(args);
    for (let turn = 1; turn <= 2; ++turn) {
      console.log(`CPU throttled ${rate}x, ${label}, turn ${turn}: Krusora ${perTick(await mainThread(rate, own))}`);
      console.log(`CPU throttled ${rate}x, ${label}, turn ${turn}: plain canvas ${perTick(await peerMainThread(rate, own, url))}`);
    }
    await own.close();
  }
  peerServer.close();
}

// The first picture: from the start of the navigation to the About screen's first white pixel
// (the poll's own screenshots included), in seconds; null if not within a minute.
async function firstPicture(page) {
  for (const end = Date.now() + 60_000; Date.now() < end;) {
    // "KRUSORA 1.0.0.0" in the middle of the middle picture.
    const png = await page.screenshot({ clip: { x: 500, y: 425, width: 460, height: 40 } });
    const white = await page.evaluate(async (base64) => {
      const bitmap = await createImageBitmap(await (await fetch('data:image/png;base64,' + base64)).blob());
      const context = new OffscreenCanvas(bitmap.width, bitmap.height).getContext('2d');
      context.drawImage(bitmap, 0, 0);
      const data = context.getImageData(0, 0, bitmap.width, bitmap.height).data;
      for (let k = 0; k < data.length; k += 4)
        if (data[k] > 200 && data[k + 1] > 200 && data[k + 2] > 200)
          return performance.now();
      return null;
    }, png.toString('base64'));
    if (white !== null)
      return white / 1000;
  }
  return null;
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// A browser of its own for each cold start (its GPU process starting with the page), and new
// windows of one running browser, each with an empty cache, for the warm ones.
{
  const cold = [];
  for (let run = 0; run < 3; ++run) {
    const own = await launch();
    const context = await own.newContext({ viewport: { width: 1280, height: 900 } });
    const page = await context.newPage();
    await page.goto(server.url);
    cold.push(await firstPicture(page));
    await own.close();
  }
  const warm = [];
  for (let run = -1; run < 3; ++run) {   // the first (-1) starts the browser's GPU process
    const context = await browser.newContext({ viewport: { width: 1280, height: 900 } });
    const page = await context.newPage();
    await page.goto(server.url);
    const seconds = await firstPicture(page);
    if (run >= 0)
      warm.push(seconds);
    await context.close();
  }
  const show = (list) => list.map((t) => (t === null ? 'none' : t.toFixed(2))).join(', ');
  console.log(`first picture, empty cache: a browser just started ${median(cold).toFixed(2)} s (${show(cold)}); ` +
              `a running browser ${median(warm).toFixed(2)} s (${show(warm)})`);
}

// The download, then ten seconds of the simulation.
{
  const page = await open({ width: 1280, height: 900 });
  await page.waitForFunction(() => window.krusora && krusora.status === 'Running');
  await firstPicture(page);
  let raw = 0, gzipped = 0;
  for (const name of [...page.loaded].sort()) {
    const file = path.join(site, name === '/' ? 'index.html' : name);
    if (!fs.existsSync(file))
      continue;
    const bytes = fs.readFileSync(file);
    const packed = zlib.gzipSync(bytes, { level: 9 }).length;
    raw += bytes.length;
    gzipped += packed;
    console.log(`  ${name.padEnd(24)} ${(bytes.length / 1e6).toFixed(3).padStart(8)} MB  gzip ${(packed / 1e6).toFixed(3).padStart(7)} MB`);
  }
  console.log(`download: ${(raw / 1e6).toFixed(2)} MB, ${(gzipped / 1e6).toFixed(2)} MB with gzip -9`);
  // The service worker keeps every file of the folder but the licences: at most this much.
  let all = 0;
  for (const name of fs.readdirSync(site).filter((n) => fs.statSync(path.join(site, n)).isFile()))
    all += zlib.gzipSync(fs.readFileSync(path.join(site, name)), { level: 9 }).length;
  console.log(`with what the service worker keeps besides (manifest, icons): ${(all / 1e6).toFixed(2)} MB with gzip -9`);
  await run(page, 'restored 1126 x 838');
  await page.context().close();
}
{
  // Full screen starts the simulation from the clock's 0; leaving it stops and starts it
  // again, and Alt+U ("Avbryt sim&ulering") stops it at once, to read the clock in the restored window.
  const page = await open({ width: 1920, height: 1080 });
  await page.waitForFunction(() => window.krusora && krusora.status === 'Running');
  await wait(2000);
  await keepPanel(page);
  const cpu0 = browserCpu();
  const t0 = Date.now();
  await page.keyboard.press('F11');
  await page.waitForFunction(() => document.fullscreenElement !== null);
  await wait(Number(seconds) * 1000);
  await page.keyboard.press('F11');
  await page.keyboard.press('Alt+u');
  const elapsed = (Date.now() - t0) / 1000;
  const cpu = cpuPercent(cpu0, browserCpu(), elapsed);
  const ticks = (await clock(page)) / 0.05;
  console.log(`full screen 1920 x 1080: ${(ticks / elapsed).toFixed(1)} ticks/s, browser CPU ${cpu}`);
  await page.context().close();
}
reportMainThread(1, await mainThread(1));
reportMainThread(Number(throttle), await mainThread(Number(throttle)));
if (peers)
  await besidePeer(Number(throttle));
await browser.close();
server.close();
