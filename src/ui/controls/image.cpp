// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// The short way into the backing store. A tick changes a few thousand pixels of pictures of a
// million; rather than have Qt copy and convert the rectangles around them, the control writes
// just the changed pixels into the window's backing store. It relies on this of Qt's raster
// painting: a paint event's painter draws into the window's backing store itself, a 32-bit
// QImage, at a plain translation; that image keeps what was painted into it until Qt paints
// there again (a copy of it held elsewhere is parted from it as the painter begins); and Qt
// paints a control only inside the region asked of it, so that what the store holds of a
// picture is known from the last paint. Wherever that knowledge fails, the
// paint copies the picture whole, as Qt would (tests/ui/image_test.cpp has each case):
// - the painter is not the store's (a grab, a render) or its pixels are not 32-bit;
// - the painter does not map the picture's pixels one to one (a device ratio other than 1);
// - the changes do not chain from what the store holds (a drawing not reported, a whole new
//   picture, the first paint);
// - the store is another image or of another size (a resized window);
// - the picture is not the control's size;
// - Qt asks for other pixels than the changes (an expose, a control over the picture).
#include "image.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QBackingStore>
#include <QContextMenuEvent>
#include <QPaintEngine>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleHints>
#include <QTimer>

#include <algorithm>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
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

// A grey pixel as the display's 32-bit one, flipped to its opposite for light pictures.
constexpr QRgb Rgb(std::uint8_t grey, std::uint8_t flip) { return 0xFF000000u | static_cast<std::uint8_t>(grey ^ flip) * 0x010101u; }

// The 32-bit formats in which an opaque grey pixel is the bytes grey, grey, grey, 255, as
// Rgb() writes it: the display's own on the desktop (RGB32, ARGB32) and in a browser (RGBA8888).
bool GreyAsRgb32(QImage::Format format)
{
    switch (format) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
    case QImage::Format_RGBX8888:
    case QImage::Format_RGBA8888:
    case QImage::Format_RGBA8888_Premultiplied:
        return true;
    default:
        return false;
    }
}

// The pixels of a grey picture as the display's 32-bit ones, from `into` on, `toLine` bytes a
// row.
void GreyToRgb32(const QImage& grey, const QRect& pixels, std::uint8_t flip, uchar* into, qsizetype toLine)
{
    const qsizetype fromLine = grey.bytesPerLine();
    const uchar* from = grey.constBits() + pixels.top() * fromLine + pixels.left();
    // The picture's rows are far apart in memory: ask for the next ones while this one goes.
    constexpr int kAhead = 16;
    for (int y = 0; y < std::min(kAhead, pixels.height()); ++y)
        __builtin_prefetch(from + y * fromLine);
    for (int y = 0; y < pixels.height(); ++y, from += fromLine, into += toLine) {
        if (y + kAhead < pixels.height())
            __builtin_prefetch(from + kAhead * fromLine);
        auto* row = reinterpret_cast<QRgb*>(into);
        int x = 0;
#ifdef __SSE2__
        // Sixteen at a time: each grey byte spread over the three colour bytes, alpha set.
        const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
        const __m128i flips = _mm_set1_epi8(static_cast<char>(flip));
        for (; x + 16 <= pixels.width(); x += 16) {
            const __m128i g = _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x)), flips);
            const __m128i lo = _mm_unpacklo_epi8(g, g), hi = _mm_unpackhi_epi8(g, g);
            const __m128i parts[] = {_mm_unpacklo_epi16(lo, lo), _mm_unpackhi_epi16(lo, lo),
                                     _mm_unpacklo_epi16(hi, hi), _mm_unpackhi_epi16(hi, hi)};
            for (int k = 0; k < 4; ++k)
                _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x + 4 * k), _mm_or_si128(parts[k], opaque));
        }
#endif
        for (; x < pixels.width(); ++x)
            row[x] = Rgb(from[x], flip);
    }
}

// The same into the top left of `to`, which grows as needed and is kept: Qt converts grey
// images row by row at a cost per row many times the row's copy, and the changed parts of a
// picture are narrow.
void ToRgb32(const QImage& grey, const QRect& pixels, std::uint8_t flip, QImage& to)
{
    if (to.width() < pixels.width() || to.height() < pixels.height())
        to = QImage(std::max(to.width(), pixels.width()), std::max(to.height(), pixels.height()), QImage::Format_RGB32);
    GreyToRgb32(grey, pixels, flip, to.bits(), to.bytesPerLine());
}

// Offsets y * line + x back into rows without a division each: for a 32-bit offset and a
// line of at least two bytes, the quotient is the high half of offset * (2^64 / line + 1).
__extension__ using Wide = unsigned __int128;
struct RowOf {
    explicit RowOf(std::uint32_t line) : magic(~std::uint64_t{0} / line + 1) {}
    std::uint32_t operator()(std::uint32_t offset) const
    {
        return static_cast<std::uint32_t>((static_cast<Wide>(magic) * offset) >> 64);
    }
    std::uint64_t magic;
};

// A whole picture is shown in strips of rows of about this many pixels, so that the
// converted copy stays small.
constexpr int kStripPixels = 1 << 16;

} // namespace

TImage::TImage(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);   // it paints every pixel itself: no fill beneath
    setLayoutDirection(Qt::LeftToRight);     // a picture never mirrors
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

QRect TImage::InsideWindow() const
{
    return rect() & QRect(mapFrom(window(), QPoint(0, 0)), window()->size());
}

// Other controls over this one (the full screen's "Återställ") paint into its pixels: the
// siblings above it and above each of its parents, as Qt paints them after it.
QRegion TImage::Overlaps() const
{
    const QRect mine(mapTo(window(), QPoint(0, 0)), size());
    QRegion over;
    for (const QWidget* w = this; !w->isWindow(); w = w->parentWidget()) {
        const QObjectList& siblings = w->parentWidget()->children();
        for (qsizetype k = siblings.indexOf(w) + 1; k < siblings.size(); ++k) {
            const auto* s = qobject_cast<const QWidget*>(siblings[k]);
            if (!s || s->isWindow() || !s->isVisible())
                continue;
            const QRect theirs(s->mapTo(window(), QPoint(0, 0)), s->size());
            if (theirs.intersects(mine))
                over += theirs.intersected(mine).translated(-mine.topLeft());
        }
    }
    return over;
}

bool TImage::PaintChanges(QPainter& p, const QRegion& region, const Canvas& surface, const QRegion& foreign)
{
    const QImage& image = surface.Image();
    auto* store = static_cast<QImage*>(p.paintEngine()->paintDevice());
    const QTransform t = p.deviceTransform();
    const QRect inside = InsideWindow();
    if (devicePixelRatioF() != 1.0 || t.type() > QTransform::TxTranslate || pending_.whole ||
        paintedSerial_ == 0 || pending_.from != paintedSerial_ || pending_.to != surface.Serial() ||
        store != storeImage_ || store->size() != storeSize_ || image.size() != size() ||
        !(region ^ (requested_ & inside)).isEmpty())
        return false;
    const QPoint offset(qRound(t.dx()), qRound(t.dy()));
    const std::uint32_t greyLine = static_cast<std::uint32_t>(image.bytesPerLine());
    const qsizetype storeLine = store->bytesPerLine();
    uchar* bits = store->bits() + offset.y() * storeLine + offset.x() * qsizetype{4};
    const RowOf rowOf(greyLine);
    // Inside the window, as unsigned distances from its corner.
    const auto within = [](int v, int first, int count) {
        return static_cast<unsigned>(v - first) < static_cast<unsigned>(count);
    };
    for (const Picture::Change& change : pending_.pixels) {
        const int y = static_cast<int>(rowOf(change.offset));
        const int x = static_cast<int>(change.offset - static_cast<std::uint32_t>(y) * greyLine);
        if (within(x, inside.left(), inside.width()) && within(y, inside.top(), inside.height()))
            reinterpret_cast<QRgb*>(bits + y * storeLine)[x] = Rgb(change.grey, flip_);
    }
    // Where other controls paint, the store holds their pixels over the picture's: there the
    // picture goes in whole, for them to paint over.
    if (!foreign.isEmpty())
        PaintWhole(p, region & foreign, &surface);
    return true;
}

void TImage::PaintWhole(QPainter& p, const QRegion& region, const Canvas* surface)
{
    QRegion uncovered = region;
    if (surface) {   // only the parts asked for, pixel for pixel
        const QImage& image = surface->Image();
        const qreal ratio = devicePixelRatioF();
        const QRect shown(QPoint(0, 0), (QSizeF(image.size()) / ratio).toSize());
        // Into a backing store of 32-bit pixels at one pixel a pixel, the conversion writes
        // them itself: Qt's own drawing of them converts them again, and into a browser's
        // store (RGBA8888) by its slowest path.
        auto* device = p.paintEngine() ? p.paintEngine()->paintDevice() : nullptr;
        auto* store = device && device->devType() == QInternal::Image ? static_cast<QImage*>(device) : nullptr;
        const QTransform t = p.deviceTransform();
        if (store && GreyAsRgb32(store->format()) && ratio == 1.0 && t.type() <= QTransform::TxTranslate) {
            const QPoint offset(qRound(t.dx()), qRound(t.dy()));
            for (const QRect& rect : region & shown & image.rect()) {
                const QRect target = rect.translated(offset) & store->rect();
                if (target.isEmpty())
                    continue;
                GreyToRgb32(image, target.translated(-offset), flip_,
                            store->bits() + target.top() * store->bytesPerLine() + target.left() * qsizetype{4},
                            store->bytesPerLine());
            }
            for (const QRect& r : region - shown)
                p.fillRect(r, flip_ ? Qt::white : Qt::black);
            return;
        }
        for (const QRect& rect : region & shown) {
            const int rowPixels = static_cast<int>(std::ceil(rect.width() * ratio)) + 1;
            const int strip = std::max(1, static_cast<int>(kStripPixels / rowPixels / std::ceil(ratio)));
            for (int top = rect.top(); top <= rect.bottom(); top += strip) {
                const QRect r(rect.left(), top, rect.width(), std::min(strip, rect.bottom() + 1 - top));
                const QRectF source(QPointF(r.topLeft()) * ratio, QSizeF(r.size()) * ratio);
                const QRect pixels = source.toAlignedRect() & image.rect();
                ToRgb32(image, pixels, flip_, rgb_);
                p.drawImage(QRectF(r), rgb_, source.translated(-QPointF(pixels.topLeft())));
            }
        }
        uncovered -= shown;
    }
    for (const QRect& r : uncovered)   // an empty picture, or beyond its surface: the ground
        p.fillRect(r, flip_ ? Qt::white : Qt::black);
}

void TImage::SetLight(bool light)
{
    const std::uint8_t flip = light ? 0xFF : 0;
    if (flip == flip_)
        return;
    flip_ = flip;
    paintedSerial_ = 0;   // the store holds the other greys: all of it again
    update();
}

void TImage::paintEvent(QPaintEvent* event)
{
    ++paints_;
    QPainter p(this);
    const Canvas* surface = picture_.ExistingSurface();
    const QRegion region = event->region();
    // The window's own backing store (not a grab's picture) of 32-bit pixels: it keeps what
    // was painted, so where it is known to hold the last frame, the changed pixels suffice.
    auto* device = p.paintEngine() ? p.paintEngine()->paintDevice() : nullptr;
    const bool storeImage = device && backingStore() && device == backingStore()->paintDevice() &&
                            device->devType() == QInternal::Image;
    if (!storeImage || !GreyAsRgb32(static_cast<QImage*>(device)->format())) {
        PaintWhole(p, region, surface);   // a grab: the backing store is as it was
        return;
    }
    auto* store = static_cast<QImage*>(device);
    // Controls over this one paint after it where they lie, and have painted where they lay.
    const QRegion overlaps = Overlaps();
    const QRegion foreign = foreign_ + overlaps;
    const bool changesOnly = surface && PaintChanges(p, region, *surface, foreign);
    if (!changesOnly)
        PaintWhole(p, region, surface);
    foreign_ = (foreign_ - region) + overlaps;
    if (changesOnly) {
        paintedSerial_ = surface->Serial();
        pending_.Clear();
        requested_ = QRegion();
        ++paintsOfChanges_;
        askedWhole_ = false;
        return;
    }
    // The store holds the surface now if it did before and every pending change was in the
    // region just painted, or if the region was all of the control there is.
    const QRect inside = InsideWindow();
    const bool same = store == storeImage_ && store->size() == storeSize_;
    const bool whole = ((visibleRegion() & inside) - region).isEmpty();
    const bool unchanged = pending_.Empty() && surface && surface->Serial() == paintedSerial_;
    const bool chained = !pending_.whole && pending_.from == paintedSerial_ && surface && pending_.to == surface->Serial();
    const bool kept = same && paintedSerial_ != 0 && (unchanged || chained) && ((requested_ & inside) - region).isEmpty();
    storeImage_ = store;
    storeSize_ = store->size();
    paintedSerial_ = surface && (whole || kept) ? surface->Serial() : 0;
    pending_.Clear();
    requested_ = QRegion();
    // Once whole, so that the changed pixels suffice again; not again at once should that
    // whole repaint itself be cut short (a part of the control Qt never paints).
    const bool ask = surface && paintedSerial_ == 0 && !whole && !askedWhole_;
    askedWhole_ = ask;
    if (ask)
        update();
}

void TImage::mousePressEvent(QMouseEvent* event)
{
    held_ = false;
    // A finger, not a mouse: Qt or the platform made the mouse's press from a touch.
    if (event->button() == Qt::LeftButton && event->source() != Qt::MouseEventNotSynthesized) {
        if (!hold_) {
            hold_ = new QTimer(this);
            hold_->setSingleShot(true);
            connect(hold_, &QTimer::timeout, this, &TImage::HeldStill);
        }
        holdAt_ = event->position().toPoint();
        hold_->start(QGuiApplication::styleHints()->mousePressAndHoldInterval());
    }
    QWidget::mousePressEvent(event);
}

void TImage::HeldStill()
{
    held_ = true;
    QContextMenuEvent menu(QContextMenuEvent::Mouse, holdAt_, mapToGlobal(holdAt_));
    QApplication::sendEvent(this, &menu);
}

// On the release: a tip shown at the press would go with the release.
void TImage::mouseReleaseEvent(QMouseEvent* event)
{
    if (hold_)
        hold_->stop();
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && !held_)
        Q_EMIT Clicked(event->position().toPoint());
    held_ = false;
    QWidget::mouseReleaseEvent(event);
}

void TImage::mouseMoveEvent(QMouseEvent* event)
{
    // A finger that moves is no long press.
    if (hold_ && hold_->isActive() &&
        (event->position().toPoint() - holdAt_).manhattanLength() > QApplication::startDragDistance())
        hold_->stop();
    Q_EMIT PointerMoved(event->position().toPoint());
    QWidget::mouseMoveEvent(event);
}

void TImage::leaveEvent(QEvent* event)
{
    Q_EMIT PointerLeft();
    QWidget::leaveEvent(event);
}

void TImage::Repaint(const QRegion& devicePixels)
{
    picture_.TakeChanges(pending_);   // kept with the region until the next paint
    const qreal ratio = devicePixelRatioF();
    if (ratio == 1.0) {
        requested_ += devicePixels;
        update(devicePixels);
        return;
    }
    QRegion logical;
    for (const QRect& r : devicePixels)
        logical += QRectF(QPointF(r.topLeft()) / ratio, QSizeF(r.size()) / ratio).toAlignedRect();
    requested_ += logical;
    update(logical);
}

TShape::TShape(QWidget* parent) : QWidget(parent)
{
    setLayoutDirection(Qt::LeftToRight);   // with the pictures, whatever the window's direction
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
}

} // namespace krusora
