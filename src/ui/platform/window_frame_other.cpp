// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// The browser: the page draws the only frame, and Qt knows it.
#include "window_frame.h"

namespace krusora {

std::optional<QMargins> NativeWindowFrame(const QWidget&)
{
    return std::nullopt;
}

void WatchFrame(QWidget&, std::function<void()>) {}

} // namespace krusora
