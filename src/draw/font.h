// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures' font: "Tahoma" at a character height of 11 pixels per 96 dpi (8 points).
// Where the system has no Tahoma, the free metric-compatible one of Debian's fonts-wine is
// loaded; failing that, the system's sans serif stands in. Text is drawn without
// antialiasing, and its height is the font's Windows ascent plus descent (13 pixels for
// Tahoma at 11), so every position computed from it matches the design's.

#include <QFont>
#include <QFontMetrics>
#include <QString>

namespace krusora {

struct FontFace {
    QFont font;
    int ascent = 0;    // baseline below the top of a text cell
    int height = 0;    // height of a text cell
    QFontMetrics metrics{QFont()};
};

// The face of that name at the current character height. Needs a QGuiApplication.
const FontFace& Face(const QString& name);

// The character height of the canvas default font in pixels: 11 at 96 dpi, scaled with
// the display. Changing it affects faces asked for from then on.
int FontPixelSize();
void SetFontPixelSize(int pixels);

} // namespace krusora
