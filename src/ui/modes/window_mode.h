// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's one mode: restored (the design's window, fitted to its screen), full screen, or
// the layout for a hand (the pictures filling the page, the panel over them). Full screen
// comes back to the restored layout the window had, which the page may change meanwhile. It
// holds what the modes need: the full-screen switch, the restored window's fit to its screen
// and the watch over that screen.

#include "ui/modes/full_screen_switch.h"
#include "ui/modes/hand_layout.h"
#include "ui/modes/screen_fit.h"
#include "ui/modes/screen_watch.h"

#include <QMargins>

#include <functional>

class QWidget;

namespace krusora {

class WindowMode {
public:
    enum class Mode { Restored, FullScreen, Hand };

    // `arrived` runs once the full-screen window has its size; `screenChanged` whenever the
    // window's screen, its size, scale or free area, or the window's frame changes.
    WindowMode(QWidget& window, std::function<void()> arrived, std::function<void()> screenChanged);

    Mode Current() const { return mode_; }
    bool FullScreen() const { return mode_ == Mode::FullScreen; }
    // Restored for a hand.
    bool Hand() const { return mode_ == Mode::Hand; }
    // The restored layout is a hand's (also while full screen).
    bool HandLayout() const { return restored_ == Mode::Hand; }

    void EnterFullScreen() { mode_ = Mode::FullScreen; }
    void Restore() { mode_ = restored_; }
    // The restored layout; the mode too unless the window is full screen.
    void SetHandLayout(bool hand);
    // Where a hand's panel lies on the page of the moment.
    HandPanel HandPlace() const { return handPlace_; }
    void SetHandPlace(HandPanel place) { handPlace_ = place; }

    FullScreenSwitch& Frames() { return frames_; }
    const FullScreenSwitch& Frames() const { return frames_; }
    ScreenWatch& Screen() { return screenWatch_; }

    // The restored window's client area for the screen it is on, and whether the panel scrolls.
    const RestoredFit& Fit() const { return fit_; }
    // A new fit; whether it differs from the one held.
    bool SetFit(const RestoredFit& fit);
    // The restored window's frame, as last seen: right after a change of frame the window
    // system has not yet drawn the new one, and the last one stands in for it.
    QMargins RestoredFrame(const QMargins& seen);

private:
    FullScreenSwitch frames_;
    ScreenWatch screenWatch_;
    Mode mode_ = Mode::Restored;
    Mode restored_ = Mode::Restored;   // what full screen comes back to
    HandPanel handPlace_ = HandPanel::Over;
    RestoredFit fit_{kDesignClient, false};
    QMargins restoredFrame_;
};

} // namespace krusora
