// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// What the browser tests share: a static web server on the loopback for a folder (as a school's
// server serves the page) and Debian's Chromium, headless (WebGL, which the page no longer
// needs, in software).
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';

// playwright-core as `npm ci` put it into the build tree (scripts/web-test, KRUSORA_NPM), from
// this folder's package.json and lock file.
const npm = process.env.KRUSORA_NPM || path.dirname(new URL(import.meta.url).pathname);
const { chromium } = createRequire(path.join(npm, 'package.json'))('playwright-core');

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.png': 'image/png', '.svg': 'image/svg+xml', '.webmanifest': 'application/manifest+json',
  '.txt': 'text/plain; charset=utf-8',
};

// Serves `folder` (and `extra`: path -> text) on a free port; resolves to { url, close }.
export function serve(folder, extra = {}) {
  const root = path.resolve(folder);
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    if (extra[name] !== undefined) {
      response.writeHead(200, { 'Content-Type': types[path.extname(name)] || 'text/plain' });
      response.end(extra[name]);
      return;
    }
    const file = path.join(root, path.normalize(name === '/' ? '/index.html' : name));
    if (!file.startsWith(root + path.sep) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      response.writeHead(404);
      response.end();
      return;
    }
    response.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => {
      resolve({ url: `http://127.0.0.1:${server.address().port}/`, close: () => server.close() });
    });
  });
}

// Chromium as installed by Debian. WebGL headless only through SwiftShader; no network of its
// own beyond the loopback (this machine's network is closed).
const options = {
  executablePath: process.env.KRUSORA_CHROMIUM || '/usr/bin/chromium',
  args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
           '--disable-quic', '--no-first-run', '--disable-background-networking', '--disable-component-update',
         '--disable-sync', '--disable-features=Translate,MediaRouter'],
};

// `args`: more of Chromium's switches (--disable-3d-apis: a browser without WebGL).
export function launch(args = []) {
  return chromium.launch({ ...options, args: [...options.args, ...args] });
}

// A browser with a profile of its own in `folder` (not incognito, as an installed app needs),
// as one context: { context }.
export function launchWithProfile(folder, contextOptions) {
  return chromium.launchPersistentContext(folder, { ...options, ...contextOptions });
}
