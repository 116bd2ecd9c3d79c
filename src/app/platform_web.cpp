// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// The browser: the menus in the panel's Tahoma, the accelerators underlined and working on a Mac
// or an iPad, and the page's own ways (ui/page): paints paced to its frames, taps far apart
// kept apart (the window lays itself out for the page: ui/modes/hand_layout).
#include "platform.h"

#include "draw/tahoma.h"
#include "ui/page/apple_keys.h"
#include "ui/page/paint_pacing.h"
#include "ui/page/touch_taps.h"

#include <QApplication>
#include <QFont>
#include <QProxyStyle>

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

} // namespace

namespace krusora {

void PreparePlatform() { page::TakeAppleAltLetters(); }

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
    page::PacePaintsToFrames();
    page::KeepTapsApart();
}

} // namespace krusora
