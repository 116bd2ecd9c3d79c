// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The frame the window system draws around a window, in the program's pixels: what the fit
// to a screen leaves room for. On Windows (window_frame_windows.cpp) it is read from the
// window's own rectangles, as Qt's frame geometry there can be a pixel or two short at a
// fractional scale (at 150 % under wine, Qt's frame ended a pixel above its client area);
// elsewhere (window_frame_other.cpp) it is Qt's frame geometry around its geometry.

#include <QMargins>

class QWidget;

namespace krusora {

// The frame's width at each side, rounded up to whole pixels of the program; empty for a
// window not yet shown or without a frame.
QMargins WindowFrame(const QWidget& window);

} // namespace krusora
