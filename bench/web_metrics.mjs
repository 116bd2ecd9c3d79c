// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// The page in Debian's headless Chromium, measured (bench/web_metrics.sh runs it):
//   - the download: every file the page loads, its size and gzip -9 size;
//   - the first picture: from the start of the navigation (empty cache) to the About screen;
//   - the simulation started with Alt+E for 10 s, restored at 1126 x 838 and in full screen at
//     1920 x 1080: ticks per second (the clock's advance over the clock step) and the
//     browser's CPU (all its processes).
// node bench/web_metrics.mjs SITE_FOLDER [SECONDS]
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

const [site, seconds = '10'] = process.argv.slice(2);
const { serve, launch } = await import(new URL('../tests/web/browser.mjs', import.meta.url));
const server = await serve(site);
const browser = await launch();
const hz = 100;   // the kernel's clock ticks in /proc (getconf CLK_TCK)
const wait = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// CPU seconds of the browser: its process and every process under it.
function browserCpu() {
  const root = browser.process ? browser.process().pid : null;
  const stats = fs.readdirSync('/proc').filter((d) => /^\d+$/.test(d)).map((pid) => {
    try {
      const fields = fs.readFileSync(`/proc/${pid}/stat`, 'utf8').replace(/^.*\) /, '').split(' ');
      return { pid: Number(pid), ppid: Number(fields[1]), cpu: Number(fields[11]) + Number(fields[12]) };
    } catch {
      return null;
    }
  }).filter(Boolean);
  const inTree = new Set([root]);
  for (let grown = true; grown;) {
    grown = false;
    for (const s of stats)
      if (!inTree.has(s.pid) && inTree.has(s.ppid)) { inTree.add(s.pid); grown = true; }
  }
  return stats.filter((s) => inTree.has(s.pid)).reduce((sum, s) => sum + s.cpu, 0) / hz;
}

async function open(viewport) {
  const context = await browser.newContext({ viewport, locale: 'en-GB', deviceScaleFactor: 1 });
  await context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: server.url });
  const page = await context.newPage();
  const loaded = new Set();
  page.on('requestfinished', (request) => loaded.add(new URL(request.url()).pathname));
  await page.goto(server.url);
  page.loaded = loaded;
  return page;
}

async function clock(page) {
  await page.evaluate(() => navigator.clipboard.writeText('-'));
  await page.keyboard.press('Alt+k');
  await page.keyboard.press('Control+a');
  await page.keyboard.press('Control+c');
  for (let k = 0; k < 100; ++k) {
    const text = await page.evaluate(() => navigator.clipboard.readText());
    if (text !== '-')
      return Number(text.replace(/,/g, ''));
    await wait(50);
  }
  throw new Error('the clock could not be read');
}

async function run(page, label) {
  await page.keyboard.press('Escape');   // no field keeps Alt+K's selection
  const cpu0 = browserCpu();
  const t0 = Date.now();
  await page.keyboard.press('Alt+e');
  await wait(Number(seconds) * 1000);
  await page.keyboard.press('Alt+e');
  const elapsed = (Date.now() - t0) / 1000;
  const cpu = browserCpu() - cpu0;
  const ticks = (await clock(page)) / 0.05;   // the update interval's 50 ms a tick
  console.log(`${label}: ${(ticks / elapsed).toFixed(1)} ticks/s, browser CPU ${(100 * cpu / elapsed).toFixed(0)} % of one core`);
}

// The download and the first picture, with an empty cache.
{
  const page = await open({ width: 1280, height: 900 });
  let shown = null;
  for (const end = Date.now() + 60_000; Date.now() < end;) {
    // "KRUSORA 1.0.0.0" in the middle of the middle picture: its first white pixel row.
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
    if (white !== null) {
      shown = white;
      break;
    }
  }
  console.log(`first picture: ${shown === null ? 'not within 60 s' : (shown / 1000).toFixed(2) + ' s'} after the navigation started (the poll's own time included)`);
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
  await run(page, 'restored 1126 x 838');
  await page.context().close();
}
{
  // Full screen starts the simulation from the clock's 0; leaving it stops and starts it
  // again, and Alt+E stops it at once, to read the clock in the restored window.
  const page = await open({ width: 1920, height: 1080 });
  await page.waitForFunction(() => window.qtLoader && qtLoader.status === 'Running');
  await wait(2000);
  const cpu0 = browserCpu();
  const t0 = Date.now();
  await page.keyboard.press('F11');
  await page.waitForFunction(() => document.fullscreenElement !== null);
  await wait(Number(seconds) * 1000);
  await page.keyboard.press('F11');
  await page.keyboard.press('Alt+e');
  const elapsed = (Date.now() - t0) / 1000;
  const cpu = browserCpu() - cpu0;
  const ticks = (await clock(page)) / 0.05;
  console.log(`full screen 1920 x 1080: ${(ticks / elapsed).toFixed(1)} ticks/s, browser CPU ${(100 * cpu / elapsed).toFixed(0)} % of one core`);
  await page.context().close();
}
await browser.close();
server.close();
