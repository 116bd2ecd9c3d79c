// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// The browser on a Mac or an iPad. There Option with a letter types a character (Option+E a
// dead acute, Option+S "ß"), and a web page's access keys are Control+Option with the letter:
// both reach the program as Alt with the letter of the key pressed, so that the side panel's
// accelerators work as on the desktop. Elsewhere Alt+letter arrives as it is, and AltGr (which
// the browser reports as Control+Alt) keeps typing its characters.
#include "apple_keys.h"

#include <emscripten/emscripten.h>

namespace {

// (The JavaScript keeps to double quotes and no '$': the C++ preprocessor reads it first.)
EM_JS(void, krusora_apple_accelerators, (), {
    const apple = /Mac|iPhone|iPad|iPod/.test(navigator.platform || "") ||
                  (navigator.userAgentData && navigator.userAgentData.platform === "macOS");
    if (!apple)
        return;
    const asLetter = function(event) {
        const code = event.code || "";
        const letter = code.length === 4 && code.startsWith("Key") ? code.charAt(3) : "";
        if (!event.altKey || event.metaKey || event.krusoraLetter || letter < "A" || letter > "Z")
            return;
        const key = event.shiftKey ? letter : letter.toLowerCase();
        if (event.key === key && !event.ctrlKey)
            return;
        event.stopImmediatePropagation();
        event.preventDefault();
        const typed = new KeyboardEvent(event.type, {
            key: key, code: code, location: event.location, repeat: event.repeat,
            altKey: true, shiftKey: event.shiftKey, ctrlKey: false, metaKey: false,
            bubbles: true, cancelable: true, composed: true
        });
        typed.krusoraLetter = true;
        // The key's own element: Qt's are inside a shadow root, which the page sees as its
        // host alone.
        const path = event.composedPath ? event.composedPath() : [];
        (path.length ? path[0] : event.target).dispatchEvent(typed);
    };
    window.addEventListener("keydown", asLetter, true);
    window.addEventListener("keyup", asLetter, true);
});

} // namespace

namespace krusora::page {

void TakeAppleAltLetters() { krusora_apple_accelerators(); }

} // namespace krusora::page
