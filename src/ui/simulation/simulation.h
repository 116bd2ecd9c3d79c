// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The run of the two waves: their records, the clock step, the timer that ticks, the
// background and the frame drawer. Every drawing goes through a start: the shown wave is
// captured from the fields and the background built from the axis scales, then a frame is
// drawn at each tick, the clock advancing by the clock step.

#include "draw/canvas.h"
#include "draw/frame.h"
#include "draw/picture.h"
#include "wave/fields.h"
#include "wave/wave.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <memory>

namespace krusora {

class ErrorGuard;
class TTimer;

class Simulation : public QObject {
    Q_OBJECT
public:
    // `fields` and `pictures` are read afresh at every start and tick; `shownWave` tells which
    // record the fields show (0 or 1). A tick's error goes to `guard`, which must outlive this.
    Simulation(FormFields& fields, PictureSet& pictures, std::function<int()> shownWave, const ErrorGuard& guard,
               QObject* parent = nullptr);
    ~Simulation() override;

    TWave& Record(int index) { return index == 0 ? wave1_ : wave2_; }
    const TWave& Record(int index) const { return index == 0 ? wave1_ : wave2_; }
    // The clock step of a tick in milliseconds, also the timer's interval (0: no ticks).
    std::int32_t ClockStep() const { return clockStep_; }
    void SetClockStep(std::int32_t step);
    // The start-up's clock step: the timer keeps the interval it was made with until the
    // update interval's field is changed.
    void SetFirstClockStep(std::int32_t step) { clockStep_ = step; }

    bool Running() const;
    // Stopped, it starts: the wave the fields show is captured into its record, the
    // background built; what that throws leaves it stopped. Running, it stops.
    void Toggle();
    // One frame, the clock advanced by the clock step.
    void Tick() { DrawFrame(clockStep_); }
    // While stopped: a start, one frame of the clock step forward (1) or back (-1), a stop.
    void Step(int direction);
    // While stopped and showing waves: a start, a frame at the clock shown, a stop; no run for
    // RunningChanged, which says nothing of it.
    void Redraw();

    // Whether the pictures show the waves of the last frame; a message painted over them
    // says so here.
    bool ShowsWaves() const { return showsWaves_; }
    void PicturesTaken() { showsWaves_ = false; }

    // The curves' width in pixels, 1 to 3, from the next frame on.
    void SetLineWidth(int width) { drawer_.SetLineWidth(width); }
    int LineWidth() const { return drawer_.LineWidth(); }

    TTimer* Timer() const { return timer_; }

Q_SIGNALS:
    void RunningChanged(bool running);
    // A frame is in the pictures' surfaces, with its damage to show; or a frame failed part
    // way, and the pictures are to be shown whole.
    void Drawn();
    void Interrupted();

private:
    void DrawFrame(std::int32_t clockStep);

    FormFields& fields_;
    PictureSet& pictures_;
    std::function<int()> shownWave_;
    TWave wave1_;
    TWave wave2_;
    std::int32_t clockStep_ = 0;
    std::unique_ptr<Canvas> background_;   // BgBitmap
    FrameDrawer drawer_;                   // holds the work picture, FrameBitmap
    TTimer* timer_;                        // WaveUpdater
    bool showsWaves_ = false;
    bool redrawing_ = false;   // Redraw's start and stop are no run
};

} // namespace krusora
