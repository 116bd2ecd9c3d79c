// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A control's pixels as the display is sent them: the window's own backing store after a paint
// of the control alone.

#include <QBackingStore>
#include <QImage>
#include <QPainter>
#include <QWidget>

namespace krusora::test {

// The window's own backing store: what the display is sent.
inline QImage& Store(QWidget& window) { return *static_cast<QImage*>(window.backingStore()->paintDevice()); }

// The control's pixels in the store, after it was painted at once; `scribble` first paints its
// area magenta, so that any pixel the control leaves unpainted shows.
inline QImage Shown(QWidget& window, QWidget& control, bool scribble)
{
    const qreal ratio = window.devicePixelRatioF();
    const QRect area(QPointF(QPointF(control.mapTo(&window, QPoint(0, 0))) * ratio).toPoint(),
                     (QSizeF(control.size()) * ratio).toSize());
    if (scribble)
        QPainter(&Store(window)).fillRect(area, Qt::magenta);
    control.repaint();
    return Store(window).copy(area);
}

} // namespace krusora::test
