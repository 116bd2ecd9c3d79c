// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// The design's timer on Qt's precise timer.
#include "timer.h"

#include <algorithm>
#include <climits>

namespace krusora {

TTimer::TTimer(unsigned interval, bool enabled, QObject* parent)
    : QObject(parent), enabled_(enabled), interval_(interval)
{
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &TTimer::OnTimer);
    Apply();
}

void TTimer::SetEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    Apply();
}

void TTimer::SetInterval(unsigned interval)
{
    if (interval == interval_)
        return;
    interval_ = interval;
    Apply();
}

void TTimer::Apply()
{
    if (enabled_ && interval_ > 0) {
        timer_.start(static_cast<int>(std::min<unsigned>(interval_, INT_MAX)));   // a full period from now
        ++periodsStarted_;
    } else
        timer_.stop();
}

} // namespace krusora
