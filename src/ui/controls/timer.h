// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A timer with the two properties the window's handlers rely on: Enabled and Interval.
// An interval of 0 gives no ticks at all while Enabled stays true; a new interval or a
// switch from off to on starts a full period; setting the current value changes nothing.
// Ticks keep their interval precisely (Qt's precise timer).

#include <QObject>
#include <QTimer>

namespace krusora {

class TTimer : public QObject {
    Q_OBJECT
public:
    explicit TTimer(unsigned interval, bool enabled, QObject* parent = nullptr);

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    unsigned Interval() const { return interval_; }
    void SetInterval(unsigned interval);
    // Milliseconds to the next tick; -1 when no tick is coming.
    int RemainingTime() const { return timer_.remainingTime(); }
    // How many full periods have been started so far: a restart counts, a tick does not.
    int PeriodsStarted() const { return periodsStarted_; }

Q_SIGNALS:
    void OnTimer();

private:
    void Apply();

    QTimer timer_;
    bool enabled_;
    unsigned interval_;
    int periodsStarted_ = 0;
};

} // namespace krusora
