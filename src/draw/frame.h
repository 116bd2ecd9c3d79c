// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One tick of the animation: the clock advances by ClockStep milliseconds, then wave 1, wave 2
// and their superposition are drawn over the background into IM1, IM2 and IM3.
//
// What a picture shows after a tick is exactly the background with that frame's curve and
// markers, as if composed in a work picture and copied whole (composer.h says how it gets
// there cheaply). A frame whose computation fails leaves its picture as it was.

#include "canvas.h"
#include "column_places.h"
#include "composer.h"
#include "picture.h"
#include "rows.h"
#include "tick_inputs.h"
#include "wave/fields.h"
#include "wave/real.h"
#include "wave/wave.h"

#include <cstdint>
#include <functional>
#include <string>

namespace krusora {

// The clock as the field shows it: number format, 10 digits, 3 decimals, without thousands
// separators, because the text is read back at every tick.
std::string ClockText(Extended t);

class FrameDrawer {
public:
    // The tick. Reads the clock, the space interval, XSCALE (only where markers are drawn),
    // the superposition boxes and the records; writes the clock and the pictures. An error
    // ends it where it arises: pictures finished before it keep their new frames, the one in
    // progress and the later ones keep what they showed.
    void DrawWaves(FormFields& f, PictureSet& pictures, const TWave& wave1, const TWave& wave2,
                   const Canvas& background, std::int32_t clockStep);

    // The curves' width in pixels, 1 to 3, from the next tick on; 1 is the design's drawing.
    void SetLineWidth(int width) { lineWidth_ = width; }
    int LineWidth() const { return lineWidth_; }

private:
    // A marker's column, computed with its row: (j, d, t, row) -> column. A template, not a
    // std::function: a small scale puts a marker in every column, and the call is the loop's.
    template <class MarkerFn>
    void CollectMarkers(TickInputs& in, const MarkerFn& marker);
    void Markers(TickInputs& in, const TWave& w);
    void SumCurve(TickInputs& in, const TWave& w1, const TWave& w2, bool buffered, int width);
    void SumMarkers(TickInputs& in, const TWave& w1, const TWave& w2, bool buffered);

    Rows rows_;
    ColumnPlaces places_;
    Composer composer_;
    FrameShape shape_;
    int lineWidth_ = 1;
};

} // namespace krusora
