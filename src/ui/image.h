// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture control (IM1, IM2, IM3): it shows the surface of its Picture and never computes.
// Its size in pixels is its size on the display in device pixels, so that on a high-dpi
// screen every line stays one device pixel thin.

#include "draw/picture.h"

#include <QImage>
#include <QWidget>

namespace krusora {

class TImage : public QWidget {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent = nullptr);

    // The picture, at the control's current size.
    Picture& picture();
    // Schedules a repaint of these pixels of the picture.
    void Repaint(const QRegion& devicePixels);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Picture picture_{0, 0};
    QImage rgb_;   // the part being shown, converted for the display
};

// A black bar between the pictures.
class TShape : public QWidget {
    Q_OBJECT
public:
    explicit TShape(QWidget* parent = nullptr);
};

} // namespace krusora
