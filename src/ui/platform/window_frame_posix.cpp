// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// X11 and Wayland: Qt's frame is the window system's. On X11 a window manager tells a frame by
// a property of the window (_NET_FRAME_EXTENTS), which Qt reads when next asked, with no event
// of its own: any property of the window that changes has it looked at again.
#include "window_frame.h"

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

namespace krusora {

namespace {

class FrameWatch : public QObject, public QAbstractNativeEventFilter {
public:
    FrameWatch(QWidget& window, std::function<void()> changed)
        : QObject(&window), window_(window), changed_(std::move(changed))
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto* notify = static_cast<const xcb_property_notify_event_t*>(message);
        if (window_.windowHandle() && notify->window == window_.internalWinId())
            QTimer::singleShot(0, this, [this] { changed_(); });   // once Qt has marked its frame stale
        return false;
    }

private:
    QWidget& window_;
    std::function<void()> changed_;
};

} // namespace

std::optional<QMargins> NativeWindowFrame(const QWidget&)
{
    return std::nullopt;
}

void WatchFrame(QWidget& window, std::function<void()> changed)
{
    new FrameWatch(window, std::move(changed));
}

} // namespace krusora
