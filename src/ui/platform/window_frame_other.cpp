// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// X11, Wayland and the browser: the frame as Qt knows it from the window system.
#include "window_frame.h"

#include <QWidget>

namespace krusora {

QMargins WindowFrame(const QWidget& window)
{
    const QRect outer = window.frameGeometry(), inner = window.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

} // namespace krusora
