// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// The clock field: Qt's line edit while it can be typed in, a self-painted one while it is locked.
#include "clock_edit.h"

#include <QBackingStore>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <vector>

namespace krusora {

namespace {

// Qt 6's line edit keeps its text this far inside the contents of its frame.
constexpr int kVerticalMargin = 1;
constexpr int kHorizontalMargin = 2;

bool Opaque(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 255)
                return false;
    return true;
}

} // namespace

TClockEdit::TClockEdit(QWidget* parent) : QLineEdit(parent)
{
    // Qt's line edit lays its text out anew only when the text changes; the text it shows from
    // before may have been laid out for another font or screen. From the first new text on,
    // its layout is the one this field makes.
    connect(this, &QLineEdit::textChanged, this, [this] {
        laidOut_ = true;
        UpdateOpaque();
    });
    connect(this, &QLineEdit::cursorPositionChanged, this, &TClockEdit::UpdateOpaque);
    connect(this, &QLineEdit::selectionChanged, this, &TClockEdit::UpdateOpaque);
}

void TClockEdit::SetSelfPainted(bool selfPainted)
{
    if (selfPainted == selfPainted_)
        return;
    selfPainted_ = selfPainted;
    laidOut_ = false;
    under_ = QImage();
    UpdateOpaque();
    update();
}

// Painting itself, the field covers every pixel of its own: Qt need not paint the panel under
// it first. Qt reads this when it paints, after the tick's text and caret are in place.
void TClockEdit::UpdateOpaque()
{
    const bool opaque = CanPaintItself();
    if (testAttribute(Qt::WA_OpaquePaintEvent) != opaque)
        setAttribute(Qt::WA_OpaquePaintEvent, opaque);
}

bool TClockEdit::CanPaintItself() const
{
    // A number reads left to right in a window of either direction; a text of a right-to-left
    // script begins at the right, and Qt's line edit shows it.
    return selfPainted_ && laidOut_ && !isEnabled() && cursorPosition() == 0 && !hasSelectedText() && !hasFocus() &&
           !text().isRightToLeft();
}

QImage TClockEdit::Underlay() const
{
    const qreal ratio = devicePixelRatioF();
    // In the format of the window's backing store: the frame's soft corners blend into it
    // there, and a blend rounds by the format.
    QImage::Format format = QImage::Format_ARGB32_Premultiplied;
    if (QBackingStore* store = backingStore(); store && store->paintDevice()->devType() == QInternal::Image)
        format = static_cast<const QImage*>(store->paintDevice())->format();
    QImage image(static_cast<int>(std::lround(width() * ratio)), static_cast<int>(std::lround(height() * ratio)), format);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    // The window, then each control between it and the field, without their other children:
    // what Qt paints under the field, in its order.
    std::vector<QWidget*> under;
    for (QWidget* w = parentWidget(); w; w = w->isWindow() ? nullptr : w->parentWidget())
        under.push_back(w);
    for (auto w = under.rbegin(); w != under.rend(); ++w) {
        const QRect mine(mapTo(*w, QPoint(0, 0)), size());
        (*w)->render(&image, QPoint(0, 0), QRegion(mine),
                     (*w)->isWindow() ? QWidget::DrawWindowBackground : QWidget::RenderFlags());
    }
    // The frame as the line edit draws it, with a painter set up as Qt sets up one of a widget.
    QPainter p(&image);
    p.setPen(QPen(palette().brush(foregroundRole()), 1));
    p.setBackground(palette().brush(backgroundRole()));
    p.setFont(font());
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &p, this);
    return image;
}

void TClockEdit::paintEvent(QPaintEvent* event)
{
    if (!CanPaintItself()) {
        QLineEdit::paintEvent(event);
        return;
    }
    if (under_.isNull() || under_.devicePixelRatio() != devicePixelRatioF()) {
        under_ = Underlay();
        underOpaque_ = Opaque(under_);
    }
    QPainter p(this);
    // An opaque picture is copied, not blended: the same pixels, and a blend into a browser's
    // store (RGBA8888) takes Qt's slowest way, through 64-bit pixels.
    if (underOpaque_)
        p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(QPoint(0, 0), under_);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);

    // The text where the line edit puts it: in the contents of the frame, its margins kept,
    // centred by the taller of the font and the text, scrolled to its start.
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this).marginsRemoved(textMargins());
    p.setClipRect(r);
    QString shown = text();
    for (QChar& c : shown)   // as the line edit shows them: no boxes for control characters
        if ((c.unicode() < 0x20 && c.unicode() != 0x09) || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator || c == QChar::ObjectReplacementCharacter)
            c = QChar(0x20);
    const QFontMetrics fm = fontMetrics();
    const int lineHeight = std::max(fm.boundingRect(text()).height(), fm.height());
    // The line edit mirrors its alignment by its text's direction, not the widget's: a number
    // has none of its own, so it is aligned as given, in a right-to-left window too.
    const Qt::Alignment aligned = QStyle::visualAlignment(Qt::LeftToRight, alignment());
    int top = r.y() + (r.height() - lineHeight + 1) / 2;
    if (aligned & Qt::AlignTop)
        top = r.y() + kVerticalMargin;
    else if (aligned & Qt::AlignBottom)
        top = r.y() + r.height() - lineHeight - kVerticalMargin;
    QTextLayout layout(shown, font());
    QTextOption option = layout.textOption();
    option.setTextDirection(Qt::LayoutDirectionAuto);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    const int ascent = static_cast<int>(std::lround(line.ascent()));
    // Where the text fits, the alignment places it as the line edit scrolls it; where it does
    // not, the caret at its start shows the start.
    const int lineWidth = r.width() - 2 * kHorizontalMargin;
    const int used = static_cast<int>(std::lround(line.naturalTextWidth())) + 1;
    int scroll = 0;
    if (used <= lineWidth) {
        switch (static_cast<int>(aligned & Qt::AlignHorizontal_Mask & ~Qt::AlignAbsolute)) {
        case Qt::AlignRight: scroll = used - lineWidth + 1; break;
        case Qt::AlignHCenter: scroll = (used - lineWidth) / 2; break;
        default: break;
        }
    }
    p.setPen(palette().text().color());
    layout.draw(&p, QPoint(r.x() + kHorizontalMargin - scroll, top - (ascent - fm.ascent())), {}, r);
    ++selfPaints_;
}

// Whatever changes the look of the field or of what lies under it makes the picture anew.
void TClockEdit::changeEvent(QEvent* event)
{
    under_ = QImage();
    QLineEdit::changeEvent(event);
    UpdateOpaque();   // locked or not
}

void TClockEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    UpdateOpaque();
}

void TClockEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    UpdateOpaque();
}

void TClockEdit::resizeEvent(QResizeEvent* event)
{
    under_ = QImage();
    QLineEdit::resizeEvent(event);
}

void TClockEdit::moveEvent(QMoveEvent* event)
{
    under_ = QImage();
    QLineEdit::moveEvent(event);
}

} // namespace krusora
