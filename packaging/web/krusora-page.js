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

  // The page speaks the program's language: the lesson link's, else the first of the browser's
  // the program has (a region or a script after the code changes nothing), else Swedish.
  const texts = window.krusoraPageTexts || {};
  const language = (function () {
    const codeOf = (name) => {
      const code = String(name).split(/[-_.@]/)[0].toLowerCase();
      return code === 'no' || code === 'nn' ? 'nb' : code;
    };
    const linked = /(?:^#|&)sprak=([^&]*)/.exec(location.hash);
    const wanted = [linked ? decodeURIComponent(linked[1]) : '',
                    ...(navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || ''])];
    for (const name of wanted)
      if (codeOf(name) === 'sv' || texts[codeOf(name)])
        return codeOf(name);
    return 'sv';
  })();
  // The page's Swedish, or its translation (the translators' files: translations/*.ts).
  function qsTranslate(context, text) {
    return (texts[language] || {})[text] || text;
  }
  document.documentElement.lang = language;
  document.documentElement.dir = language === 'ar' || language === 'fa' ? 'rtl' : 'ltr';
  document.querySelector('meta[name="description"]').content =
    qsTranslate('Page', 'Krusora visar två vandrande sinusvågor och deras superposition, för undervisning.');
  // The app a browser installs describes itself in the same language (page_texts.py writes
  // this text's translations into each language's manifest).
  qsTranslate('Page', 'Två vandrande sinusvågor och deras superposition, för undervisning.');
  if (language !== 'sv')
    document.querySelector('link[rel="manifest"]').href = 'krusora.' + language + '.webmanifest';
  action.querySelector('button').textContent = qsTranslate('Page', 'Starta igen');

  function tell(message, canRestart) {
    text.textContent = message;
    action.hidden = !canRestart;
    notice.hidden = false;
    screen.hidden = true;
  }

  // The program's errors are WebAssembly's own exceptions: a module of one try and catch_all
  // is valid only where the engine has them (Chrome and Edge 95, Firefox 100, Safari 15.2).
  const exceptions = new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0, 1, 4, 1, 96, 0, 0, 3, 2, 1, 0,
                                     10, 8, 1, 6, 0, 6, 64, 25, 11, 11]);
  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function' ||
      !WebAssembly.validate(exceptions)) {
    tell(qsTranslate('Page', 'Krusora behöver en webbläsare med WebAssembly. Öppna sidan i en aktuell Chrome, Edge, Firefox eller Safari.'), false);
    return;
  }

  // What the page shows of the program, and what a test or the bench waits on:
  // krusora.status is 'Loading', 'Running' or 'Exited'.
  const krusora = window.krusora = { status: 'Loading', exitText: '' };
  tell(qsTranslate('Page', 'Krusora hämtas …'), false);
  // A lesson's link is read as the program starts: a new one pasted into this tab's address
  // (only its "#" part changes, which loads nothing by itself) starts the program anew with it.
  window.addEventListener('hashchange', function () { location.reload(); });
  // "Stäng": a window the browser lets a page close (an installed app's, one a script opened)
  // closes; a tab stays, saying so.
  window.addEventListener('krusora-closed', function () {
    window.close();
    tell(qsTranslate('Page', 'Krusora är stängd.'), true);
  });
  // The program's own scripts follow this one (which speaks first, its texts loaded before
  // them): it starts once they are in. The program draws on a 2D canvas: no WebGL is needed.
  document.addEventListener('DOMContentLoaded', function () {
    qtLoad({
      qt: {
        entryFunction: window.krusora_entry,
        containerElements: [screen],
        onLoaded: function () {   // the runtime is ready; the program's main comes next
          notice.hidden = true;
          screen.hidden = false;
          // Kept for offline use once started: the worker's first fetch of every file would
          // otherwise compete with the program's own start.
          window.setTimeout(keepOffline, 5000);
        },
        onExit: function (exit) {
          if (krusora.status === 'Exited')
            return;
          krusora.status = 'Exited';
          krusora.exitText = exit && exit.text ? String(exit.text) : '';
          if (exit && exit.crashed)
            tell(krusora.exitText ? qsTranslate('Page', 'Krusora stannade oväntat: %1').replace('%1', krusora.exitText)
                                  : qsTranslate('Page', 'Krusora stannade oväntat.'), true);
          else
            tell(qsTranslate('Page', 'Krusora är stängd.'), true);
        },
      },
    }).then(function () {
      // main has run into the program's event loop (or has already stopped).
      if (krusora.status === 'Loading')
        krusora.status = 'Running';
      for (const host of screen.querySelectorAll('*'))
        if (host.shadowRoot)
          relabelScreenReaderButtons(host.shadowRoot);
    }).catch(function (error) {
      if (krusora.status === 'Exited')   // stopped while running: onExit has said so
        return;
      krusora.status = 'Exited';
      krusora.exitText = String(error && error.message || error);
      tell(qsTranslate('Page', 'Krusora kunde inte starta: %1').replace('%1', krusora.exitText), true);
    });
  });

  // Qt's button that turns the page's accessibility tree on (one for each of the program's
  // windows, a menu's among them) says so in the page's language.
  function relabelScreenReaderButtons(root) {
    const label = qsTranslate('Page', 'Slå på stöd för skärmläsare');
    const relabel = function () {
      for (const button of root.querySelectorAll('button.hidden-visually-read-by-screen-reader'))
        if (button.textContent !== label)
          button.textContent = label;
    };
    relabel();
    new MutationObserver(relabel).observe(root, { childList: true, subtree: true });
  }

  // The page can be installed as an app and keeps working offline once it has loaded.
  function keepOffline() {
    if ('serviceWorker' in navigator && location.protocol !== 'file:')
      navigator.serviceWorker.register('service-worker.js').catch(function () {});
  }
})();
