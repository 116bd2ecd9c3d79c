// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a GoogleTest suite built for the browser in Chromium and passes on its result:
//   node run-page.mjs suite <folder> <name>
// The suite is a Qt program (<name>.js, <name>.wasm, Qt's qtloader.js) that draws on Qt's wasm
// platform; what it prints goes to the console, and GoogleTest's summary ends the run.
import { serve, launch } from './browser.mjs';

const [mode, folder, name] = process.argv.slice(2);
if (mode !== 'suite' || !folder || !name) {
  console.error('usage: node run-page.mjs suite <folder> <name>');
  process.exit(2);
}

const page = `<!doctype html><meta charset="utf-8"><div id="screen" style="width:1280px;height:1024px"></div>
<script src="${name}.js"></script>
<script src="qtloader.js"></script>
<script>
  qtLoad({ qt: {
    entryFunction: window[${JSON.stringify(name.replace(/[^A-Za-z0-9_]/g, '_') + '_entry')}],
    containerElements: [document.getElementById('screen')],
    onExit: (exit) => console.log('[ suite stopped ] ' + (exit.text || exit.code)),
  } }).catch((error) => console.log('[ suite could not start ] ' + error));
</script>`;

const server = await serve(folder, { '/suite.html': page });
const browser = await launch();
let failed = false;
const ended = new Promise((resolve) => {
  (async () => {
    const tab = await browser.newPage();
    tab.on('pageerror', (error) => { console.log(`[ page error ] ${error.message}`); failed = true; resolve(); });
    tab.on('console', (message) => {
      const line = message.text();
      console.log(line);
      const exit = /^\[ suite exit (\d+) \]/.exec(line);   // the suite's last line (gui_main.cpp)
      if (exit || line.startsWith('[ suite ')) {
        failed = !exit || exit[1] !== '0';
        resolve();
      }
    });
    await tab.goto(server.url + 'suite.html');
  })().catch((error) => { console.log(`[ runner ] ${error.message}`); failed = true; resolve(); });
});
await ended;
await browser.close();
server.close();
process.exit(failed ? 1 : 0);
