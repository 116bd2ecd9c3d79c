// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The restored window on a screen too small for it (a 1024 x 768 projector, a 1366 x 768
// laptop, a laptop at 150 %): the window with its frame always lies within the screen's
// available area, the task bar and the desktop's panels left free. Where the design's window
// fits, it is the design's, pixel for pixel. Where it does not, the text keeps its size: the
// window is as large as the area leaves, the pictures share what is left beside the side panel
// (drawn exactly at their size, as full screen draws them), and the side panel scrolls where
// it is taller than the window.

#include <QMargins>
#include <QRect>
#include <QSize>

namespace krusora {

struct RestoredFit {
    QSize client;    // the window's client area with the side panel shown
    bool scrolls;    // the side panel is taller than the client area
    bool operator==(const RestoredFit&) const = default;
};

// The design's client area.
inline constexpr QSize kDesignClient{1126, 838};

// The client area for a screen's available area and the window's frame. The side panel is
// `panelWidth` wide, and `scrollBarWidth` more where it scrolls. Below the smallest window that
// still shows the panel and three pictures, the window keeps that size and is cut by the screen.
RestoredFit FitRestored(const QRect& available, const QMargins& frame, int panelWidth, int scrollBarWidth);

// Where a window whose frame is `frame` must go so that it lies within `available`: moved by
// the least, and where it is larger, its top left corner (the title bar and the side panel's
// tabs) in the area.
QRect PlaceWithin(const QRect& frame, const QRect& available);

} // namespace krusora
