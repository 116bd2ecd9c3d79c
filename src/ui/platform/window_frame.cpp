// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's frame: the platform's own reading where there is one, else Qt's frame geometry
// around its geometry.
#include "window_frame.h"

#include <QWidget>

namespace krusora {

QMargins WindowFrame(const QWidget& window)
{
    if (const std::optional<QMargins> native = NativeWindowFrame(window))
        return *native;
    const QRect outer = window.frameGeometry(), inner = window.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

} // namespace krusora
