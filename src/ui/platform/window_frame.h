// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The frame the window system draws around a window, in the program's pixels: what the fit
// to a screen leaves room for. Qt knows it from the window system; on Windows' own windows
// (window_frame_windows.cpp) it is read from the window's own rectangles instead, as Qt's
// frame there can be a pixel or two short at a fractional scale (at 150 % under wine, Qt's
// frame ended a pixel above the bottom of its client area). Elsewhere
// (window_frame_posix.cpp, window_frame_other.cpp) Qt's is taken.

#include <QMargins>

#include <functional>
#include <optional>

class QWidget;

namespace krusora {

// The frame's width at each side, rounded up to whole pixels of the program; empty for a
// window not yet shown or without a frame.
QMargins WindowFrame(const QWidget& window);

// The frame as the platform's own window reports it, where the program reads it there.
std::optional<QMargins> NativeWindowFrame(const QWidget& window);

// From now on `changed` is called, from the event loop once Qt has taken the news, where the
// window system may have framed the window anew without moving it: on X11 the window manager
// sets a frame's extents on the window some time after it is mapped, and on a busy machine after
// the window's last move, so no move brings it. Elsewhere a frame comes with a move.
void WatchFrame(QWidget& window, std::function<void()> changed);

} // namespace krusora
