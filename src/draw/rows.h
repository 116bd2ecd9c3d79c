// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rows of a tick's heights, and the superposed value per column (SampleBuf).
//
// Exactly, a height is Amp * Sin(argument) in extended steps (the sine by the x87 unit) and
// its row Sy of it, raising what those steps raise. That is the meaning. Quickly, when the
// tick's amplitudes and picture height are of ordinary size, the sine comes from ApproxSin
// and the row from double arithmetic, and is kept only where its error bound cannot change
// the rounding; elsewhere the exact row is computed. This unit alone chooses, once a tick.

#include "canvas.h"
#include "column_places.h"
#include "tick_inputs.h"
#include "wave/wave.h"

#include <cstddef>
#include <vector>

namespace krusora {

// A quick sine (ApproxSin) where one is good enough, NaN where the argument is too large.
double QuickSine(Extended a);

class Rows {
public:
    // Chooses quick or exact rows for the tick: S = Wave1.Amp + Wave2.Amp, H the height.
    void Begin(const TWave& w1, const TWave& w2, Extended H);
    bool Quick() const { return quick_; }

    // The row of Amp_1*Sin(arg_1) (+ Amp_2*Sin(arg_2) for two terms), the sines given as
    // quick sines of the arguments.
    Coord Row(TickInputs& in, const Extended* args, const double* sines, const TWave* const* waves,
              int terms) const;
    // The same for one argument, its quick sine taken here.
    Coord Row(TickInputs& in, Extended arg, const TWave& w) const;

    // What a curve does with the superposed value of its columns.
    enum class Sampling { None, Store, Add };
    // The rows of one wave's curve at columns 0..width.
    void Curve(TickInputs& in, ColumnPlaces& places, const TWave& w, int width, Sampling sampling,
               std::vector<Coord>& rows);

    // The superposed value per column: room for `columns` at the start of a tick, then how
    // many hold the sum of both curves (columns 0..Sampled()-1), and the row of one.
    void ClearSamples(std::size_t columns);
    void SetSampled(int columns) { sampled_ = columns; }
    int Sampled() const { return sampled_; }
    Coord SampleRow(TickInputs& in, std::size_t column, const TWave& w1, const TWave& w2) const;
    // SampleRow of the columns 0..count-1, in their order, into rows.
    void SampleRows(TickInputs& in, const TWave& w1, const TWave& w2, std::size_t count, Coord* rows) const;

private:
    double QuickError(double amplitudes) const;

    bool quick_ = false;
    double quickS_ = 0, quickScale_ = 0;   // S and H/(2S) in double
    // SampleBuf: per column the exact sum y1 + y2, or, for quick rows, each wave's argument
    // and quick sine, from which the sum's row is found as any other.
    struct Sample {
        Extended y = 0;
        Extended args[2] = {0, 0};
        double sines[2] = {0, 0};
    };
    std::vector<Sample> samples_;
    int sampled_ = 0;
    std::vector<Extended> args_;        // a curve's arguments, per column
    std::vector<std::size_t> pending_;  // columns whose quick row was too close to call
};

} // namespace krusora
