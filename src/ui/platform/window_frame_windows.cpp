// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// Windows: the frame from the window's own rectangle around its client area, in device pixels,
// then in the program's pixels rounded up, so that a fit never counts a frame short. Only on
// Qt's windows platform: elsewhere (the tests' offscreen one) a window has no handle of
// Windows' own.
#include "window_frame.h"

#include <windows.h>

#include <QGuiApplication>
#include <QWidget>

#include <cmath>

namespace krusora {

std::optional<QMargins> NativeWindowFrame(const QWidget& window)
{
    if (QGuiApplication::platformName() != QLatin1String("windows"))
        return std::nullopt;
    const auto hwnd = reinterpret_cast<HWND>(window.internalWinId());
    RECT outer{}, client{};
    POINT origin{0, 0};
    if (!hwnd || !IsWindow(hwnd) || !GetWindowRect(hwnd, &outer) || !GetClientRect(hwnd, &client) ||
        !ClientToScreen(hwnd, &origin))
        return std::nullopt;
    const qreal ratio = window.devicePixelRatioF();
    const auto logical = [ratio](LONG device) {
        return device <= 0 ? 0 : static_cast<int>(std::ceil(static_cast<qreal>(device) / ratio - 1e-9));
    };
    return QMargins(logical(origin.x - outer.left), logical(origin.y - outer.top),
                    logical(outer.right - (origin.x + client.right)), logical(outer.bottom - (origin.y + client.bottom)));
}

// Windows frames a window as it is made: the move that shows it brings the frame.
void WatchFrame(QWidget&, std::function<void()>) {}

} // namespace krusora
