// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture control (IM1, IM2, IM3): it shows the surface of its Picture and never computes.
// Its size in pixels is its size on the display in device pixels, so that on a high-dpi
// screen every line stays one device pixel thin.

#include "draw/picture.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

class QTimer;

#include <cstdint>

namespace krusora {

class TImage : public QWidget {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent = nullptr);

    // The picture, at the control's current size.
    Picture& picture();
    // Schedules a repaint of these pixels of the picture.
    void Repaint(const QRegion& devicePixels);
    // How many paints wrote just the changed pixels into the backing store.
    int PaintsOfChanges() const { return paintsOfChanges_; }
    // Light pictures for a bright room: every grey shown as its opposite (white ground, dark
    // curves, a light grid); the picture itself stays as drawn.
    void SetLight(bool light);
    bool Light() const { return flip_ != 0; }
    int Paints() const { return paints_; }

Q_SIGNALS:
    // A left click, at this point of the control.
    void Clicked(const QPoint& pos);
    // The pointer moved to this point over the control (while it is tracked), or left it.
    void PointerMoved(const QPoint& pos);
    void PointerLeft();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // Writes just the changed pixels into the window's backing store, when it is known to
    // hold the picture as it was; false when that is not known.
    bool PaintChanges(QPainter& p, const QRegion& region, const Canvas& surface, const QRegion& foreign);
    // Paints every pixel of the region, from the surface or black beyond it.
    void PaintWhole(QPainter& p, const QRegion& region, const Canvas* surface);
    // The part of the control inside the window, where its pixels can be.
    QRect InsideWindow() const;
    // The controls over this one, in its coordinates.
    QRegion Overlaps() const;

    // A finger held still on the picture asks for its menu, as a right click does: a touch
    // screen has no other way to it. The release after it is no click.
    void HeldStill();
    QTimer* hold_ = nullptr;
    QPoint holdAt_;
    bool held_ = false;

    Picture picture_{0, 0};
    // What the backing store holds: the surface at serial paintedSerial_ (0: not known), in
    // the image storeImage_ of size storeSize_, but for the pixels of foreign_, where controls
    // over this one painted; what changed since, and was asked to be repainted.
    std::uint64_t paintedSerial_ = 0;
    const void* storeImage_ = nullptr;
    QSize storeSize_;
    QRegion foreign_;
    Picture::Changes pending_;
    QRegion requested_;
    int paintsOfChanges_ = 0;
    int paints_ = 0;
    bool askedWhole_ = false;   // the last paint asked for a whole repaint
    QImage rgb_;   // the part being shown, converted for the display
    std::uint8_t flip_ = 0;   // each grey shown is grey ^ flip_: 0, or 0xFF for light pictures
};

// A black bar between the pictures.
class TShape : public QWidget {
    Q_OBJECT
public:
    explicit TShape(QWidget* parent = nullptr);
};

} // namespace krusora
