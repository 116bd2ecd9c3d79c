// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// Full screen and restored: the window's two frames on each window system.
#include "full_screen_switch.h"

#include "ui/page/host_page.h"
#include "ui/panel/panel_hiding.h"
#include "screen_fit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace krusora {

FullScreenSwitch::FullScreenSwitch(QWidget& window, std::function<void()> arrived)
    : window_(window), arrived_(std::move(arrived)),
      placesWindows_(!QGuiApplication::platformName().startsWith(QLatin1String("wayland")) && !page::InBrowser())
{
    wait_ = new QTimer(&window);
    wait_->setSingleShot(true);
    wait_->setInterval(3000);
    QObject::connect(wait_, &QTimer::timeout, wait_, [this] { Arrive(); });
    if (page::InBrowser()) {
        // The page is the screen: a restored window stays in its middle as the browser's
        // window is resized.
        QObject::connect(QGuiApplication::primaryScreen(), &QScreen::geometryChanged, &window, [this] {
            if (!window_.isFullScreen())
                Centre();
        });
    }
}

void FullScreenSwitch::ApplyRestoredFrame(QWidget& window, QSize client)
{
    // A fixed dialog frame: caption, window menu and close box, no minimise or maximise; on
    // Windows the thin frame of a dialog that cannot be resized (X11 ignores the hint). In a
    // browser the page is the frame: the tab carries the caption and closes it.
    if (page::InBrowser())
        window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    else
        window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    window.setFixedSize(client);
}

void FullScreenSwitch::Enter()
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    window_.setMinimumSize(0, 0);
    window_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (!placesWindows_) {
        // The compositor sizes a full-screen window to its output, over its own panels. In a
        // browser the page fills the screen first, and the window then the page.
        page::EnterFullScreen();
        awaiting_ = true;
        wait_->start();
        window_.showFullScreen();
        window_.activateWindow();
        // Where the platform resizes the window at once, its resize has arrived already.
        if (awaiting_ && window_.size() == screen.size())
            Arrive();
        return;
    }
    window_.setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    window_.setGeometry(screen.x() - 1, screen.y() - 1, screen.width() + 2, screen.height() + 2);
    window_.show();
    window_.raise();
    window_.activateWindow();   // a new window: take the keyboard, so that Escape reaches it
    PanelHiding::ReclaimKeyboard(window_);
    Arrive();
}

void FullScreenSwitch::Arrive()
{
    awaiting_ = false;
    wait_->stop();
    arrived_();
}

void FullScreenSwitch::Cancel()
{
    awaiting_ = false;
    wait_->stop();
}

void FullScreenSwitch::Restore(QSize client)
{
    page::LeaveFullScreen();
    if (placesWindows_) {
        ApplyRestoredFrame(window_, client);
        window_.show();
    } else {
        window_.showNormal();
        window_.setFixedSize(client);
    }
    window_.raise();
    window_.activateWindow();
    PanelHiding::ReclaimKeyboard(window_);
    Centre();
}

void FullScreenSwitch::Centre()
{
    // The page is the screen in a browser; on a desktop the task bar and the panels stay free.
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = page::InBrowser() ? screen->geometry() : screen->availableGeometry();
    const QRect frame = window_.frameGeometry();
    window_.move(PlaceWithin(QRect(QPoint(area.x() + area.width() / 2 - frame.width() / 2,
                                          area.y() + area.height() / 2 - frame.height() / 2),
                                   frame.size()),
                             area).topLeft());
}

bool FullScreenSwitch::AtScreenSize() const
{
    return !placesWindows_ && window_.size() == QGuiApplication::primaryScreen()->size();
}

} // namespace krusora
