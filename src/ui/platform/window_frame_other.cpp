// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// X11, Wayland and the browser: Qt's frame is the window system's.
#include "window_frame.h"

namespace krusora {

std::optional<QMargins> NativeWindowFrame(const QWidget&)
{
    return std::nullopt;
}

} // namespace krusora
