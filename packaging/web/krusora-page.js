// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// Starts Krusora in the page: a clear message where the browser cannot run it, while it
// loads, and when it has closed or stopped; offline use once loaded (service-worker.js).
'use strict';
(function () {
  const screen = document.getElementById('screen');
  const notice = document.getElementById('notice');
  const text = document.getElementById('notice-text');
  const action = document.getElementById('notice-action');

  function tell(message, canRestart) {
    text.textContent = message;
    action.hidden = !canRestart;
    notice.hidden = false;
    screen.hidden = true;
  }

  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    tell('Krusora behöver en webbläsare med WebAssembly. Öppna sidan i en aktuell Chrome, Edge, Firefox eller Safari.', false);
    return;
  }

  const loading = { Downloading: 'Krusora hämtas …', Compiling: 'Krusora förbereds …', Running: 'Krusora startar …' };
  window.qtLoader = QtLoader({
    canvasElements: [screen],
    showLoader: function (status) { tell(loading[status] || 'Krusora startar …', false); },
    showCanvas: function () {
      notice.hidden = true;
      screen.hidden = false;
      screen.focus();
      // Kept for offline use once started: the worker's first fetch of every file would
      // otherwise compete with the program's own start.
      window.setTimeout(keepOffline, 5000);
    },
    showError: function (errorText) {
      tell('Krusora kunde inte starta: ' + errorText, true);
    },
    showExit: function () {
      tell('Krusora stannade oväntat' + (qtLoader.exitText ? ': ' + qtLoader.exitText : '.'), true);
    },
  });
  // A lesson's link is read as the program starts: a new one pasted into this tab's address
  // (only its "#" part changes, which loads nothing by itself) starts the program anew with it.
  window.addEventListener('hashchange', function () { location.reload(); });
  // "Stäng": a window the browser lets a page close (an installed app's, one a script opened)
  // closes; a tab stays, saying so.
  window.addEventListener('krusora-closed', function () {
    window.close();
    tell('Krusora är stängd.', true);
  });
  // Qt's loader has looked for WebGL already: its own answer, rather than one more look.
  if (!qtLoader.webGLSupported) {
    tell('Krusora ritar med WebGL, som saknas eller är avstängt i den här webbläsaren. Slå på maskinvaruacceleration i webbläsarens inställningar, eller öppna sidan i en annan webbläsare.', false);
    return;
  }
  qtLoader.loadEmscriptenModule('krusora');

  // The page can be installed as an app and keeps working offline once it has loaded.
  function keepOffline() {
    if ('serviceWorker' in navigator && location.protocol !== 'file:')
      navigator.serviceWorker.register('service-worker.js').catch(function () {});
  }
})();
