// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// The browser: the menus in the panel's Tahoma, and the accelerators on a Mac. There, and on an
// iPad, Option with a letter types a character (Option+E a dead acute, Option+S "ß"), and a web
// page's access keys are Control+Option with the letter: both reach the program as Alt with the
// letter of the key pressed, so that the side panel's accelerators work as on the desktop.
// Elsewhere Alt+letter arrives as it is, and AltGr (which the browser reports as Control+Alt)
// keeps typing its characters.
#include "platform.h"

#include "draw/tahoma.h"
#include "page_fit.h"
#include "paint_pacing.h"

#include <QApplication>
#include <QFont>
#include <QProxyStyle>

#include <emscripten/emscripten.h>

// Documented with QKeySequence, though not in its header.
Q_GUI_EXPORT void qt_set_sequence_auto_mnemonic(bool b);

namespace {

// Letters underlined in the captions, as on the desktop, where Qt would take a Mac's or an
// iPad's browser for macOS, which underlines none.
class UnderlinedShortcuts : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        return hint == SH_UnderlineShortcut ? 1 : QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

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

namespace krusora {

void PreparePlatform() { krusora_apple_accelerators(); }

// The menus and tool tips in the side panel's face and size: Qt's default for a web page is a
// 14-point DejaVu, large beside the panel.
void PrepareApplication()
{
    EnsureTahoma();
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    QApplication::setFont(font);
    // Qt switches the underlined letters' keys off in a browser on a Mac or an iPad, as macOS
    // has none; the side panel's accelerators are the program's, on every platform.
    qt_set_sequence_auto_mnemonic(true);
    QApplication::setStyle(new UnderlinedShortcuts);
    FitWindowToPage();
    PacePaintsToFrames();
}

} // namespace krusora
