// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen_watch.h"

#include "ui/platform/window_frame.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace krusora {

ScreenWatch::ScreenWatch(QWidget& window, std::function<void()> changed)
    : window_(window), changed_(std::move(changed))
{
}

void ScreenWatch::WindowMoved()
{
    QWindow* native = window_.windowHandle();
    if (!native)
        return;
    bool first = false;
    if (!watching_) {   // the first show: from now on the window's screen is followed
        watching_ = true;
        first = true;
        QObject::connect(native, &QWindow::screenChanged, &window_, [this](QScreen* screen) {
            Follow(screen);
            changed_();
        });
        Follow(native->screen());
        WatchFrame(window_, [this] { FrameMayHaveChanged(false); });
    }
    FrameMayHaveChanged(first);
}

void ScreenWatch::FrameMayHaveChanged(bool first)
{
    const QMargins frame = WindowFrame(window_);
    if (first || frame != frame_) {   // the window manager's frame has arrived, or changed
        frame_ = frame;
        // Not from within the window system's event: the fit resizes and moves the window.
        QTimer::singleShot(0, &window_, [this] { changed_(); });
    }
}

void ScreenWatch::Follow(QScreen* screen)
{
    for (const QMetaObject::Connection& c : screenConnections_)
        QObject::disconnect(c);
    screenConnections_.clear();
    if (!screen)
        return;
    // A new resolution or scale changes the screen's size in the program's pixels; a task bar
    // or a panel its free area.
    for (auto signal : {&QScreen::geometryChanged, &QScreen::availableGeometryChanged})
        screenConnections_.push_back(QObject::connect(screen, signal, &window_, [this] { changed_(); }));
}

} // namespace krusora
