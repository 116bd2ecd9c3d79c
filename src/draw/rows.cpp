// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rows.h"

#include "wave/approx.h"
#include "wave/mapping.h"

#include <cmath>

namespace krusora {

namespace {

// The row of height y by the quick mapping q = (S - y)*scale, unless q lies within `error`
// of a half (or y is NaN), where only the exact computation can tell. q is below 2^52, so
// its fraction is exact in double.
bool QuickRow(double S, double scale, double error, double y, Coord& row)
{
    const double q = (S - y) * scale;
    if (!(std::fabs(q) < 0x1p52))
        return false;
    auto whole = static_cast<Coord>(q);   // toward zero; one less below zero
    if (static_cast<double>(whole) > q)
        --whole;
    const double fraction = q - static_cast<double>(whole);
    if (std::fabs(fraction - 0.5) <= error)
        return false;
    row = fraction < 0.5 ? whole : whole + 1;
    return true;
}

} // namespace

double QuickSine(Extended a)
{
    return Abs(a) < kApproxSinRange ? ApproxSin(a) : std::nan("");
}

void Rows::Begin(const TWave& w1, const TWave& w2, Extended H)
{
    // Quick rows only where no exact step after an argument can fail and the doubles stay
    // ordinary: S and the amplitudes between 1e-100 and 1e100 keep every product and
    // quotient of Sy, in double and in extended, far from overflow and underflow; a height
    // below 1e7 pixels and rows below 1e15 in size keep q exact to far better than 1e-9 in
    // double, and far below the 2^63 at which the exact Round would raise.
    constexpr Extended kTiny = 1e-100L, kHuge = 1e100L, kTallest = 1e7L, kLargestRow = 1e15L;
    const Extended S = w1.Amp + w2.Amp;
    quick_ = IsFinite(S) && Abs(S) > kTiny && Abs(S) < kHuge && Abs(w1.Amp) < kHuge && Abs(w2.Amp) < kHuge &&
             H >= 0 && H < kTallest && (Abs(S) + Abs(w1.Amp) + Abs(w2.Amp)) * H / Abs(2 * S) < kLargestRow;
    if (quick_) {
        quickS_ = static_cast<double>(S);
        quickScale_ = static_cast<double>(H) / (2 * quickS_);
    }
}

// The bound on |q_quick - q_exact| for heights that are sums of amplitudes times sines:
// - each quick sine is within kApproxSinError of the x87 sine; the amplitudes' conversion to
//   double, the products and the sum add a few units of 2^-53 (1.1e-16) relative each, and the
//   extended steps far less: 3e-15 per unit of amplitude covers them many times over;
// - S - y in double: S's conversion and the subtraction, a unit each of (|S| + amplitudes):
//   1e-15 of it;
// - the product with the scale, and the scale H/(2S) itself against the extended quotient:
//   a few units relative of q, at most qMax * 1e-15;
// - 1e-9 more, absolute, so that no rounding of the comparison itself can matter.
double Rows::QuickError(double amplitudes) const
{
    const double yError = amplitudes * (kApproxSinError + 3e-15);
    const double qMax = (std::fabs(quickS_) + amplitudes) * std::fabs(quickScale_);
    return (yError + (std::fabs(quickS_) + amplitudes) * 1e-15) * std::fabs(quickScale_) + qMax * 1e-15 + 1e-9;
}

Coord Rows::Row(TickInputs& in, const Extended* args, const double* sines, const TWave* const* waves,
                int terms) const
{
    if (quick_) {
        double y = 0, amplitudes = 0;
        for (int k = 0; k < terms; ++k) {
            const double A = static_cast<double>(waves[k]->Amp);
            y += sines[k] * A;
            amplitudes += std::fabs(A);
        }
        Coord row;
        if (QuickRow(quickS_, quickScale_, QuickError(amplitudes), y, row))   // false for NaN
            return row;
    }
    Extended y = Mul(Sin(args[0]), waves[0]->Amp);
    if (terms == 2)
        y = Add(y, Mul(Sin(args[1]), waves[1]->Amp));
    return in.Sy(y);
}

Coord Rows::Row(TickInputs& in, Extended arg, const TWave& w) const
{
    const double sine = quick_ ? QuickSine(arg) : 0;
    const TWave* waves[] = {&w};
    return Row(in, &arg, &sine, waves, 1);
}

void Rows::Curve(TickInputs& in, ColumnPlaces& places, const TWave& w, int width, Sampling sampling,
                 std::vector<Coord>& rows)
{
    const std::size_t columns = static_cast<std::size_t>(width) + 1;
    rows.resize(columns);
    const std::size_t known = places.Update(in, width);
    const Extended t = in.T();
    const int slot = sampling == Sampling::Add ? 1 : 0;
    if (quick_) {
        // Nothing after the argument of the sine can fail here, so all arguments come first,
        // then the rows from quick sines, then the exact rows the quick ones could not tell.
        args_.resize(columns);
        // WaveArgument's steps, checked once at the end of each: t*Omega is the same for every
        // column, and a result that is finite had finite steps, each rounded as the checked
        // one. A column whose result is not finite is done again step by step, raising what
        // the steps raise in their order.
        const Extended tOmega = t * w.Omega;
        const std::size_t unchecked = IsFinite(tOmega) ? known : 0;
        for (std::size_t i = 0; i < columns; ++i) {
            if (i < unchecked) {
                const Extended a = (tOmega - places.At(in, i, known) * w.WaveNum) + w.Phase;
                if (IsFinite(a)) {
                    args_[i] = a;
                    continue;
                }
            }
            args_[i] = WaveArgument(w, t, PlaceKx(w, places.At(in, i, known)));
        }
        const double A = static_cast<double>(w.Amp);
        const double error = QuickError(std::fabs(A));
        pending_.clear();
        for (std::size_t i = 0; i < columns; ++i) {
            const double sine = QuickSine(args_[i]);
            if (!QuickRow(quickS_, quickScale_, error, sine * A, rows[i]))
                pending_.push_back(i);
            if (sampling != Sampling::None) {
                samples_[i].args[slot] = args_[i];
                samples_[i].sines[slot] = sine;
            }
        }
        for (const std::size_t i : pending_)
            rows[i] = in.Sy(Mul(Sin(args_[i]), w.Amp));
        return;
    }
    for (std::size_t i = 0; i < columns; ++i) {
        const Extended y = WaveValue(w, places.At(in, i, known), t);
        rows[i] = in.Sy(y);
        if (sampling == Sampling::Store)
            samples_[i].y = y;
        else if (sampling == Sampling::Add)
            samples_[i].y = Add(samples_[i].y, y);
    }
}

void Rows::ClearSamples(std::size_t columns)
{
    sampled_ = 0;
    samples_.resize(columns);
    if (!quick_)   // the exact sum starts from 0; quick samples are all written before use
        for (Sample& s : samples_)
            s.y = 0;
}

Coord Rows::SampleRow(TickInputs& in, std::size_t column, const TWave& w1, const TWave& w2) const
{
    const Sample& s = samples_[column];
    if (!quick_)
        return in.Sy(s.y);
    const TWave* waves[] = {&w1, &w2};
    return Row(in, s.args, s.sines, waves, 2);
}


void Rows::SampleRows(TickInputs& in, const TWave& w1, const TWave& w2, std::size_t count, Coord* rows) const
{
    if (!quick_) {
        for (std::size_t i = 0; i < count; ++i)
            rows[i] = in.Sy(samples_[i].y);
        return;
    }
    // Row's quick mapping with what is the same for every column taken out of the loop.
    const double a1 = static_cast<double>(w1.Amp), a2 = static_cast<double>(w2.Amp);
    const double error = QuickError(std::fabs(a1) + std::fabs(a2));
    for (std::size_t i = 0; i < count; ++i) {
        const Sample& s = samples_[i];
        if (!QuickRow(quickS_, quickScale_, error, s.sines[0] * a1 + s.sines[1] * a2, rows[i]))
            rows[i] = SampleRow(in, i, w1, w2);
    }
}

} // namespace krusora
