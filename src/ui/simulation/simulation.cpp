// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulation.h"

#include "draw/background.h"
#include "ui/controls/timer.h"
#include "ui/errors/error_guard.h"
#include "wave/numtext.h"

#include <utility>

namespace krusora {

Simulation::Simulation(FormFields& fields, PictureSet& pictures, std::function<int()> shownWave, const ErrorGuard& guard,
                       QObject* parent)
    : QObject(parent), fields_(fields), pictures_(pictures), shownWave_(std::move(shownWave)),
      timer_(new TTimer(10, false, this))
{
    connect(timer_, &TTimer::OnTimer, this, guard([this] { Tick(); }));
}

Simulation::~Simulation() = default;

void Simulation::SetClockStep(std::int32_t step)
{
    clockStep_ = step;
    timer_->SetInterval(static_cast<unsigned>(step));
}

bool Simulation::Running() const { return timer_->Enabled(); }

void Simulation::Toggle()
{
    if (!Running()) {
        CaptureWave(fields_, Record(shownWave_() == 0 ? 0 : 1));
        const Extended xs = StrToFloat(fields_.Text(Field::XSCALE));
        const Extended ys = StrToFloat(fields_.Text(Field::YSCALE));
        auto background = std::make_unique<Canvas>();
        BuildBackground(*background, fields_, wave1_, wave2_, xs, ys);
        background_ = std::move(background);
    }
    timer_->SetEnabled(!timer_->Enabled());
    if (!redrawing_)
        Q_EMIT RunningChanged(Running());
}

void Simulation::Step(int direction)
{
    if (Running())   // a step is for a stopped simulation
        return;
    Toggle();
    DrawFrame(direction < 0 ? -clockStep_ : clockStep_);
    Toggle();
}

void Simulation::Redraw()
{
    // No run to the window: its fields stay open, the one with the keyboard keeps it (a phone
    // turned while typing keeps its on-screen keyboard).
    redrawing_ = true;
    try {
        Toggle();
        DrawFrame(0);
        Toggle();
    } catch (...) {
        if (Running())
            Toggle();   // the frame failed: stopped again, as it was
        redrawing_ = false;
        throw;
    }
    redrawing_ = false;
}

void Simulation::DrawFrame(std::int32_t clockStep)
{
    try {
        showsWaves_ = true;
        drawer_.DrawWaves(fields_, pictures_, wave1_, wave2_, *background_, clockStep);
    } catch (...) {
        Q_EMIT Interrupted();
        throw;
    }
    Q_EMIT Drawn();
}

} // namespace krusora
