// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The screen a window is on, watched for the restored window's fit.

#include <QMargins>
#include <QMetaObject>

#include <functional>
#include <vector>

class QScreen;
class QWidget;

namespace krusora {

// Watches the screen a window is on: `changed` runs whenever the window goes to another
// screen or that screen's size, scale or free area changes, and once its frame is first known.
class ScreenWatch {
public:
    ScreenWatch(QWidget& window, std::function<void()> changed);
    // From the window's show and move events: the frame, and with it the window's screen, may
    // have just become known.
    void WindowMoved();

private:
    void Follow(QScreen* screen);
    // The fit again where the frame is not the one last seen (or always, at the first show).
    void FrameMayHaveChanged(bool first);

    QWidget& window_;
    std::function<void()> changed_;
    bool watching_ = false;
    std::vector<QMetaObject::Connection> screenConnections_;
    QMargins frame_;
};

} // namespace krusora
