// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// The restored window fitted to its screen, and the watch over that screen.
#include "screen_fit.h"

#include "ui/platform/window_frame.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace krusora {

namespace {

// The least that still shows the side panel's fields and three pictures with a wave in them.
constexpr int kLeastPicturesWidth = 240;
constexpr int kLeastPictureHeight = 60;
constexpr int kBars = 34;   // the bars between and around the pictures, with the bevel

} // namespace

RestoredFit FitRestored(const QRect& available, const QMargins& frame, int panelWidth, int scrollBarWidth)
{
    const int width = available.width() - frame.left() - frame.right();
    const int height = available.height() - frame.top() - frame.bottom();
    if (width >= kDesignClient.width() && height >= kDesignClient.height())
        return {kDesignClient, false};
    const bool scrolls = height < kDesignClient.height();
    const int panel = panelWidth + (scrolls ? scrollBarWidth : 0);
    return {QSize(std::clamp(width, panel + kLeastPicturesWidth, kDesignClient.width()),
                  std::clamp(height, kBars + 3 * kLeastPictureHeight, kDesignClient.height())),
            scrolls};
}

QRect PlaceWithin(const QRect& frame, const QRect& available)
{
    QRect placed = frame;
    if (placed.right() > available.right())
        placed.moveRight(available.right());
    if (placed.bottom() > available.bottom())
        placed.moveBottom(available.bottom());
    if (placed.left() < available.left())
        placed.moveLeft(available.left());
    if (placed.top() < available.top())
        placed.moveTop(available.top());
    return placed;
}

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
