#include "image.h"

#include <QPainter>

#include <cmath>

namespace krusora {

TImage::TImage(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

Picture& TImage::picture()
{
    const qreal ratio = devicePixelRatioF();
    picture_.Resize(static_cast<int>(std::lround(width() * ratio)),
                    static_cast<int>(std::lround(height() * ratio)));
    return picture_;
}

void TImage::paintEvent(QPaintEvent*)
{
    const Canvas* surface = picture_.ExistingSurface();
    if (!surface)
        return;   // an empty picture shows the panel's black
    const QImage& image = surface->Image();
    const qreal ratio = devicePixelRatioF();
    QPainter(this).drawImage(QRectF(QPointF(0, 0), QSizeF(image.size()) / ratio), image);
}

TShape::TShape(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
}

} // namespace krusora
