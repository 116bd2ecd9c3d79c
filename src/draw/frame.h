// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One tick of the animation: the clock advances by ClockStep milliseconds, then wave 1, wave 2
// and their superposition are drawn over the background into IM1, IM2 and IM3.
//
// What a picture shows after a tick is exactly the background with that frame's curve and
// markers, as if composed in a work picture and copied whole. To get there cheaply, each
// frame is drawn straight into its picture, after the previous frame's pixels have been
// put back from the background; only when the picture holds something else (a message
// screen, another background, another size) does the whole background go in first. A frame
// whose computation fails leaves its picture as it was.

#include "canvas.h"
#include "picture.h"
#include "wave/fields.h"
#include "wave/real.h"
#include "wave/wave.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace krusora {

// The clock as the field shows it: number format, 10 digits, 3 decimals, without thousands
// separators, because the text is read back at every tick.
std::string ClockText(Extended t);

class FrameDrawer {
public:
    FrameDrawer();

    // The tick. Reads the clock, the space interval, XSCALE (only where markers are drawn),
    // the superposition boxes and the records; writes the clock and the pictures. An error
    // ends it where it arises: pictures finished before it keep their new frames, the one in
    // progress and the later ones keep what they showed.
    void DrawWaves(FormFields& f, PictureSet& pictures, const TWave& wave1, const TWave& wave2,
                   const Canvas& background, std::int32_t clockStep);


private:
    struct Shape {   // what a frame draws over the background
        bool curve = false;
        std::vector<Coord> rows;                          // per column 0..width
        std::vector<std::pair<Coord, Coord>> markers;   // column, row
        void Clear()
        {
            curve = false;
            rows.clear();
            markers.clear();
        }
    };
    class Inputs;

    // The row of a height y = sum of Amp_k * Sin(a_k), given quick sines of the arguments:
    // from those where they decide the rounding, else from the exact sines.
    Coord Row(Inputs& in, const Extended* args, const double* sines, const TWave* const* waves, int terms);
    double QuickError(double amplitudes) const;

    // The places of columns 0..width, kept while X1, X2 and the width stay the same; returns
    // how many of them could be computed (the next one raises an error).
    std::size_t Places(Inputs& in, int width);
    void CurveRows(Inputs& in, const TWave& w, int width, int sample, Shape& shape);
    // A marker's column, computed with its row: (j, d, t, row) -> column.
    using MarkerFn = std::function<Coord(std::int64_t, Extended, Extended, Coord&)>;
    void CollectMarkers(Inputs& in, const MarkerFn& marker, Shape& shape);
    void Markers(Inputs& in, const TWave& w, Shape& shape);
    void SumCurve(Inputs& in, const TWave& w1, const TWave& w2, bool buffered, int width, Shape& shape);
    void SumMarkers(Inputs& in, const TWave& w1, const TWave& w2, bool buffered, Shape& shape);
    void Compose(Picture& picture, const Canvas& background, const Shape& shape);
    static void DrawShape(Canvas& c, const Shape& shape);

    // The rows a frame draws in, per band of kWidth columns: with the previous frame's,
    // what a display must repaint.
    struct Bands {
        static constexpr int kWidth = 64;
        std::vector<int> top, bottom;
        void Compute(const Shape& shape, int width, int height);
        void Report(const FrameMemo& previous, Picture& picture) const;
    };

    Canvas frame_;
    Bands bands_;
    // The superposed value per column of this tick: exact heights when the tick computes
    // exactly; otherwise each wave's arguments of the sine and their quick sines.
    std::vector<Extended> sampleBuf_;
    std::vector<Extended> sampleArgs_[2];
    std::vector<double> sampleSines_[2];
    int sampled_ = 0;   // columns 0..sampled_-1 hold y1 + y2

    // Quick rows: when the amplitudes and the picture height are of ordinary size, rows are
    // found from quick sines and checked against the rounding; see Row().
    bool quick_ = false;
    double quickS_ = 0, quickScale_ = 0;   // S and H/(2S)
    Shape shape_;
    std::vector<Extended> args_;        // a curve's arguments of the sine, per column
    std::vector<std::size_t> pending_;  // columns whose quick row was too close to call

    // The places of the columns, kept while X1, X2 and the width stay the same.
    std::vector<Extended> places_;
    Extended placesX1_ = 0, placesX2_ = 0, placesW_ = -1;
};

} // namespace krusora
