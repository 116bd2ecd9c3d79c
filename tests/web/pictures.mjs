// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// What the page tests compare with and how: the Linux program's pictures for a scenario
// (linux_pictures of the Linux build), PNGs compared pixel for pixel in Node.js, and a poll
// with a deadline.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';

const npm = process.env.KRUSORA_NPM || path.dirname(new URL(import.meta.url).pathname);
const { PNG } = createRequire(path.join(npm, 'package.json'))('pngjs');

export const deadline = 120_000;

// The desktop page the tests open, and where the restored window lies on it: centred, as Qt
// centres it on the screen.
export const viewport = { width: 1280, height: 900 };
export const windowAt = { x: viewport.width / 2 - Math.floor(1126 / 2), y: viewport.height / 2 - Math.floor(838 / 2) };

// The Linux program's pictures for a scenario: { png, rect } with rect in the window.
export function linux(scenario) {
  const program = process.env.KRUSORA_LINUX_PICTURES;
  assert.ok(program && fs.existsSync(program), `the Linux build's linux_pictures: ${program} (scripts/test builds it)`);
  const out = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'krusora-')), `${scenario}.png`);
  const [x, y, width, height] = execFileSync(program, [scenario, out],
    { env: { ...process.env, LC_ALL: 'C.UTF-8' } }).toString().trim().split(' ').map(Number);
  return { png: fs.readFileSync(out), rect: { x, y, width, height } };
}

// How many pixels of two PNGs differ in colour; -1 where their sizes differ.
export function differing(a, b) {
  const [x, y] = [PNG.sync.read(a), PNG.sync.read(b)];
  if (x.width !== y.width || x.height !== y.height)
    return -1;
  let count = 0;
  for (let k = 0; k < x.data.length; k += 4)
    if (x.data[k] !== y.data[k] || x.data[k + 1] !== y.data[k + 1] || x.data[k + 2] !== y.data[k + 2])
      ++count;
  return count;
}

// A PNG's pixels: { data (RGBA), width, height }.
export function decoded(png) {
  return PNG.sync.read(png);
}

// The colour [r, g, b] of one pixel of a PNG.
export function rgbAt(png, x, y) {
  const { data, width } = PNG.sync.read(png);
  const k = 4 * (y * width + x);
  return [data[k], data[k + 1], data[k + 2]];
}

// The colours a PNG holds, as "r,g,b" texts, most frequent first (what a failure shows).
export function colours(png, most = 6) {
  const { data } = PNG.sync.read(png);
  const counts = new Map();
  for (let k = 0; k < data.length; k += 4) {
    const key = `${data[k]},${data[k + 1]},${data[k + 2]}`;
    counts.set(key, (counts.get(key) || 0) + 1);
  }
  return [...counts].sort((p, q) => q[1] - p[1]).slice(0, most).map(([key]) => key);
}

// Polls until `check` holds (returns true); fails with its last other value after the deadline.
export async function until(what, check, ms = deadline) {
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
