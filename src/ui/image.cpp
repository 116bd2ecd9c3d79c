// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#include "image.h"

#include <QAccessibleWidget>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>

namespace krusora {

namespace {

// A screen reader meets a picture as a graphic, with its name and description.
QAccessibleInterface* PictureAccessible(const QString& className, QObject* object)
{
    auto* picture = qobject_cast<TImage*>(object);
    if (className != QLatin1String(TImage::staticMetaObject.className()) || !picture)
        return nullptr;
    return new QAccessibleWidget(picture, QAccessible::Graphic);
}

} // namespace

TImage::TImage(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);   // it paints every pixel itself: no fill beneath
    static const bool factory = (QAccessible::installFactory(PictureAccessible), true);
    (void)factory;
}

Picture& TImage::picture()
{
    const qreal ratio = devicePixelRatioF();
    picture_.Resize(static_cast<int>(std::lround(width() * ratio)),
                    static_cast<int>(std::lround(height() * ratio)));
    return picture_;
}

void TImage::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    const Canvas* surface = picture_.ExistingSurface();
    QRegion uncovered = event->region();
    if (surface) {   // only the parts asked for, pixel for pixel
        const QImage& image = surface->Image();
        const qreal ratio = devicePixelRatioF();
        const QRect shown(QPoint(0, 0), (QSizeF(image.size()) / ratio).toSize());
        for (const QRect& r : event->region() & shown) {
            const QRectF source(QPointF(r.topLeft()) * ratio, QSizeF(r.size()) * ratio);
            p.drawImage(QRectF(r), image, source);
        }
        uncovered -= shown;
    }
    for (const QRect& r : uncovered)   // an empty picture, or beyond its surface: black
        p.fillRect(r, Qt::black);
}

void TImage::Repaint(const QRegion& devicePixels)
{
    const qreal ratio = devicePixelRatioF();
    if (ratio == 1.0) {
        update(devicePixels);
        return;
    }
    QRegion logical;
    for (const QRect& r : devicePixels)
        logical += QRectF(QPointF(r.topLeft()) / ratio, QSizeF(r.size()) / ratio).toAlignedRect();
    update(logical);
}

TShape::TShape(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
}

} // namespace krusora
