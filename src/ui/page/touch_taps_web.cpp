// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// Two taps far apart are two taps. Qt takes a second press within the double-click interval for
// a double click unless the pointer moved away from the first press in between, and a finger
// that lands elsewhere has not moved there: a tap on a field within 400 ms of a swipe, or on
// the pictures just after "Visa panelen", reached its control as a double click, without the
// press (a field took no keyboard, the panel stayed). Here a press that Qt marks as a double
// click, from a finger farther from the last press than a double tap may be, goes on as a
// press, and the double click Qt sends after it is dropped.
#include "touch_taps.h"

#include <QtGui/private/qevent_p.h>

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>

namespace krusora::page {

namespace {

class TapsApart : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (!receiver->isWindowType() || !event->spontaneous())
            return false;
        if (event->type() == QEvent::MouseButtonDblClick && dropDoubleClick_) {
            dropDoubleClick_ = false;
            return true;
        }
        if (event->type() != QEvent::MouseButtonPress)
            return false;
        auto* press = static_cast<QMouseEvent*>(event);
        const QPointF at = press->globalPosition();
        const bool finger = press->source() != Qt::MouseEventNotSynthesized;
        const qreal reach = QGuiApplication::styleHints()->touchDoubleTapDistance();
        dropDoubleClick_ = false;
        if (finger && QMutableSinglePointEvent::isDoubleClick(press) &&
            (qAbs(at.x() - lastPress_.x()) > reach || qAbs(at.y() - lastPress_.y()) > reach)) {
            QMutableSinglePointEvent::setDoubleClick(press, false);
            dropDoubleClick_ = true;
        }
        lastPress_ = at;
        return false;
    }

private:
    QPointF lastPress_;
    bool dropDoubleClick_ = false;
};

} // namespace

void KeepTapsApart()
{
    qApp->installEventFilter(new TapsApart(qApp));
}

} // namespace krusora::page
