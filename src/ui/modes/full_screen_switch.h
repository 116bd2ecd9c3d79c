// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's two frames. Restored: a fixed dialog frame of the design's size, centred on the
// screen when it comes back. Full screen where the window system lets the program place its
// window (X11, Windows): a borderless window on top, one pixel larger than the screen on every
// side. Where it does not (Wayland): the compositor's full-screen window, which has its size
// only once the compositor answers; should it never answer, the window goes on at the size it
// has after three seconds. In a browser as on Wayland, with the browser's own full screen
// around the page.

#include <QSize>

#include <functional>

class QTimer;
class QWidget;

namespace krusora {

class FullScreenSwitch {
public:
    // `arrived` runs once the full-screen window has its size.
    FullScreenSwitch(QWidget& window, std::function<void()> arrived);

    bool PlacesWindows() const { return placesWindows_; }
    void SetPlacesWindows(bool places) { placesWindows_ = places; }

    void Enter();
    // Stops waiting for the compositor: the window goes back.
    void Cancel();
    // The restored frame with a client area of `client`, shown, with the keyboard, centred on
    // the screen's free area.
    void Restore(QSize client);
    // From the window's resize: whether the compositor's full-screen window now has the
    // screen's size, and the wait for it ends here.
    bool AtScreenSize() const;
    bool Awaiting() const { return awaiting_; }
    void Arrive();

    static void ApplyRestoredFrame(QWidget& window, QSize client);
    // The restored window in the middle of the screen's free area (of the page in a browser).
    void Centre();

private:
    QWidget& window_;
    std::function<void()> arrived_;
    bool placesWindows_ = true;
    bool awaiting_ = false;   // the compositor has yet to give the full-screen size
    QTimer* wait_ = nullptr;
};

} // namespace krusora
