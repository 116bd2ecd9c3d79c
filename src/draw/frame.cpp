// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame.h"

#include "scale.h"
#include "shown_indices.h"
#include "wave/approx.h"
#include "wave/mapping.h"
#include "wave/numtext.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace krusora {

void FrameDrawer::Bands::Compute(const Shape& shape, int width, int height)
{
    const std::size_t n = static_cast<std::size_t>(width + kWidth - 1) / kWidth;
    top.assign(n, INT_MAX);
    bottom.assign(n, INT_MIN);
    auto mark = [&](Coord x, Coord lo, Coord hi) {
        if (x < 0 || x >= width)
            return;
        lo = std::max<Coord>(lo, 0);
        hi = std::min<Coord>(hi, height - 1);
        if (lo > hi)
            return;
        const std::size_t band = static_cast<std::size_t>(x) / kWidth;
        top[band] = std::min(top[band], static_cast<int>(lo));
        bottom[band] = std::max(bottom[band], static_cast<int>(hi));
    };
    // A curve's line i lies in the columns i - 1 and i, between the rows r[i - 1] and r[i].
    const auto& r = shape.rows;
    for (std::size_t i = 1; i < r.size(); ++i) {
        const Coord lo = std::min(r[i - 1], r[i]);
        const Coord hi = std::max(r[i - 1], r[i]);
        mark(static_cast<Coord>(i) - 1, lo, hi);
        mark(static_cast<Coord>(i), lo, hi);
    }
    // A square covers the columns c - Left to c - Left + Side - 1; of a picture narrower than
    // that, it may cover every column with both of its ends outside.
    const MarkerSquare square = Marker();
    for (const auto& [c, row] : shape.markers) {
        const Coord first = std::max<Coord>(c - square.Left, 0);
        const Coord last = std::min<Coord>(c - square.Left + square.Side - 1, width - 1);
        const Coord upper = row - square.Left, lower = row - square.Left + square.Side - 1;
        for (Coord band = first / kWidth; first <= last && band <= last / kWidth; ++band) {
            mark(std::max(first, band * kWidth), upper, lower);
            mark(std::min(last, band * kWidth + kWidth - 1), upper, lower);
        }
    }
}

void FrameDrawer::Bands::Report(const FrameMemo& previous, Picture& picture) const
{
    for (std::size_t b = 0; b < top.size(); ++b) {
        int t = top[b], btm = bottom[b];
        if (b < previous.bandTop.size()) {
            t = std::min(t, previous.bandTop[b]);
            btm = std::max(btm, previous.bandBottom[b]);
        }
        if (t <= btm)
            picture.AddDamage(QRect(static_cast<int>(b) * kWidth, t, kWidth, btm - t + 1));
    }
}

std::string ClockText(Extended t)
{
    Separators plain = CurrentSeparators();
    plain.thousands.clear();
    return FloatToStrF(t, FloatFormat::Number, 10, 3, plain);
}

// What one tick reads, each at its first use and once: the fields hold still during a tick.
class FrameDrawer::Inputs {
public:
    Inputs(const FormFields& f, const TWave& w1, const TWave& w2) : f_(f), w1_(w1), w2_(w2) {}

    Extended T() { return Read(t_, hasT_, Field::CLOCK); }
    Extended X1() { return Read(x1_, hasX1_, Field::X1); }
    Extended X2() { return Read(x2_, hasX2_, Field::X2); }
    Extended XScale() { return Read(xs_, hasXs_, Field::XSCALE); }
    Extended W() const { return f_.PictureWidth(); }

    // (d*i)/W + X1 with d = X2 - X1.
    Extended Lx(std::int64_t i)
    {
        const Extended x2 = X2();
        const Extended x1 = X1();
        return Add(Div(Mul(Sub(x2, x1), static_cast<Extended>(i)), W()), x1);
    }
    // Round(((x - X1)*W)/(X2 - X1)).
    Coord Sx(Extended x)
    {
        const Extended x1 = X1();
        const Extended x2 = X2();
        return ClipCoord(Round(Div(Mul(Sub(x, x1), W()), Sub(x2, x1))));
    }
    // Round(((S - y)*H)/(S*2)), S = Wave1.Amp + Wave2.Amp.
    Coord Sy(Extended y)
    {
        if (!hasS_) {
            S_ = Add(w1_.Amp, w2_.Amp);
            H_ = f_.PictureHeight();
            hasS_ = true;
        }
        const Extended numerator = Mul(Sub(S_, y), H_);
        if (!hasS2_) {
            S2_ = Mul(S_, 2);
            hasS2_ = true;
        }
        return ClipCoord(Round(Div(numerator, S2_)));
    }

private:
    Extended Read(Extended& v, bool& has, Field field)
    {
        if (!has) {
            v = StrToFloat(f_.Text(field));
            has = true;
        }
        return v;
    }

    const FormFields& f_;
    const TWave& w1_;
    const TWave& w2_;
    Extended t_ = 0, x1_ = 0, x2_ = 0, xs_ = 0, S_ = 0, H_ = 0, S2_ = 0;
    bool hasT_ = false, hasX1_ = false, hasX2_ = false, hasXs_ = false, hasS_ = false,
         hasS2_ = false;
};

namespace {

enum Sampling { kNoSample, kStoreSample, kAddSample };

// The marker's height with the product x*WaveNum formed as d*(j*WaveNum).
Extended MarkerValue(const TWave& w, Extended t, Extended d, std::int64_t j)
{
    const Extended p = Mul(t, w.Omega);
    const Extended q = Mul(d, Mul(static_cast<Extended>(j), w.WaveNum));
    return Mul(Sin(Add(Sub(p, q), w.Phase)), w.Amp);
}

// The same with the product formed as (d*j)*WaveNum, as the superposition does.
Extended PlaceValue(const TWave& w, Extended t, Extended x)
{
    const Extended p = Mul(t, w.Omega);
    const Extended q = Mul(x, w.WaveNum);
    return Mul(Sin(Add(Sub(p, q), w.Phase)), w.Amp);
}

} // namespace

FrameDrawer::FrameDrawer()
{
    frame_.PenColor = kWhite;
}

namespace {

// The row of height y by the quick mapping, unless it lies within error of a half (or y is
// NaN), where only the exact computation can tell.
inline bool QuickRow(double S, double scale, double error, double y, Coord& row)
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

// A quick sine where one is good enough, NaN where the argument is too large for it.
double QuickSin(Extended a)
{
    return a < kApproxSinRange && a > -kApproxSinRange ? ApproxSin(a) : std::nan("");
}

} // namespace

// The error bound of a quick row for heights that are sums of amplitudes times sines: the
// exact row rounds ((S - y)*H)/(S*2) computed in extended steps, the quick one the same in
// double from quick sines within kApproxSinError of the exact ones.
double FrameDrawer::QuickError(double amplitudes) const
{
    const double yError = amplitudes * (kApproxSinError + 3e-15);
    const double qMax = (std::fabs(quickS_) + amplitudes) * std::fabs(quickScale_);
    return (yError + (std::fabs(quickS_) + amplitudes) * 1e-15) * std::fabs(quickScale_) + qMax * 1e-15 + 1e-9;
}

Coord FrameDrawer::Row(Inputs& in, const Extended* args, const double* sines, const TWave* const* waves,
                       int terms)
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


std::size_t FrameDrawer::Places(Inputs& in, int width)
{
    // The places of the columns only change with X1, X2 and the width; compute them once,
    // up to the first that fails, which the caller computes (and fails) at its turn. X2 is
    // read before X1, as Lx reads them.
    const Extended x2 = in.X2();
    const Extended x1 = in.X1();
    const Extended W = in.W();
    const std::size_t columns = static_cast<std::size_t>(width) + 1;
    if (x1 != placesX1_ || x2 != placesX2_ || W != placesW_ || places_.size() < columns) {
        places_.clear();
        placesX1_ = x1;
        placesX2_ = x2;
        placesW_ = W;
        try {
            for (std::size_t i = 0; i < columns; ++i)
                places_.push_back(in.Lx(static_cast<std::int64_t>(i)));
        } catch (const Exception&) {
        }
    }
    return std::min(places_.size(), columns);
}

void FrameDrawer::CurveRows(Inputs& in, const TWave& w, int width, int sample, Shape& shape)
{
    shape.curve = true;
    shape.rows.resize(static_cast<std::size_t>(width) + 1);

    const std::size_t known = Places(in, width);
    const Extended t = in.T();
    const int slot = sample == kAddSample ? 1 : 0;
    const std::size_t columns = shape.rows.size();
    Extended p = 0;
    if (quick_) {
        // Nothing after the argument of the sine can fail here, so all arguments come first,
        // then the rows from quick sines, then the exact rows the quick ones could not tell.
        args_.resize(columns);
        for (std::size_t i = 0; i < columns; ++i) {
            const Extended x = i < known ? places_[i] : in.Lx(static_cast<std::int64_t>(i));
            if (i == 0)
                p = Mul(t, w.Omega);   // the same at every column
            args_[i] = Add(Sub(p, Mul(x, w.WaveNum)), w.Phase);
        }
        const double A = static_cast<double>(w.Amp);
        const double error = QuickError(std::fabs(A));
        pending_.clear();
        for (std::size_t i = 0; i < columns; ++i) {
            const double sine = QuickSin(args_[i]);
            if (!QuickRow(quickS_, quickScale_, error, sine * A, shape.rows[i]))
                pending_.push_back(i);
            if (sample != kNoSample) {
                sampleArgs_[slot][i] = args_[i];
                sampleSines_[slot][i] = sine;
            }
        }
        for (const std::size_t i : pending_)
            shape.rows[i] = in.Sy(Mul(Sin(args_[i]), w.Amp));
        return;
    }
    for (std::size_t i = 0; i < columns; ++i) {
        const Extended x = i < known ? places_[i] : in.Lx(static_cast<std::int64_t>(i));
        if (i == 0)
            p = Mul(t, w.Omega);
        const Extended y = Mul(Sin(Add(Sub(p, Mul(x, w.WaveNum)), w.Phase)), w.Amp);
        shape.rows[i] = in.Sy(y);
        if (sample == kStoreSample)
            sampleBuf_[i] = y;
        else if (sample == kAddSample)
            sampleBuf_[i] = Add(sampleBuf_[i], y);
    }
}

void FrameDrawer::CollectMarkers(Inputs& in, const MarkerFn& marker, Shape& shape)
{
    // N := Ceil(X2/XSCALE), then for j = 0..N the marker at x = d*j, d read from XSCALE.
    const Extended x2 = in.X2();
    const std::int64_t N = GridCount(x2, in.XScale());
    const Extended d = in.XScale();
    const Extended t = in.T();
    Coord row = 0;
    auto column = [&](std::int64_t j) { return marker(j, d, t, row); };
    const Coord W = static_cast<Coord>(in.W());
    ForShownIndices(
        N, [&] { return (d > 0) == (in.X2() - in.X1() > 0); }, -Scaled(4), W + Scaled(4), column,
        [&](std::int64_t j) {
            const Coord c = column(j);
            shape.markers.emplace_back(c, row);
        });
}

void FrameDrawer::Markers(Inputs& in, const TWave& w, Shape& shape)
{
    CollectMarkers(
        in,
        [&](std::int64_t j, Extended d, Extended t, Coord& row) {
            if (quick_) {
                // The argument exactly as MarkerValue forms it; nothing after it can fail.
                const Extended arg =
                    Add(Sub(Mul(t, w.Omega), Mul(d, Mul(static_cast<Extended>(j), w.WaveNum))), w.Phase);
                const Coord c = in.Sx(Mul(d, static_cast<Extended>(j)));
                const double sine = QuickSin(arg);
                const TWave* waves[] = {&w};
                row = Row(in, &arg, &sine, waves, 1);
                return c;
            }
            const Extended y = MarkerValue(w, t, d, j);
            const Coord c = in.Sx(Mul(d, static_cast<Extended>(j)));
            row = in.Sy(y);
            return c;
        },
        shape);
}

void FrameDrawer::SumCurve(Inputs& in, const TWave& w1, const TWave& w2, bool buffered, int width,
                           Shape& shape)
{
    shape.curve = true;
    shape.rows.resize(static_cast<std::size_t>(width) + 1);
    const TWave* waves[] = {&w1, &w2};
    if (buffered) {
        for (std::int64_t i = 0; i <= width; ++i) {
            if (i >= sampled_)
                shape.rows[i] = in.Sy(0);   // no sample there: the buffer's 0
            else if (quick_) {
                const Extended args[] = {sampleArgs_[0][i], sampleArgs_[1][i]};
                const double sines[] = {sampleSines_[0][i], sampleSines_[1][i]};
                shape.rows[i] = Row(in, args, sines, waves, 2);
            } else
                shape.rows[i] = in.Sy(sampleBuf_[i]);
        }
        return;
    }
    const std::size_t known = Places(in, width);
    const Extended t = in.T();
    for (std::int64_t i = 0; i <= width; ++i) {
        // WaveValue of each wave at Lx(i), in the order of their products and sums.
        const Extended x = static_cast<std::size_t>(i) < known ? places_[i] : in.Lx(i);
        const Extended a1 = Add(Sub(Mul(t, w1.Omega), Mul(x, w1.WaveNum)), w1.Phase);
        if (quick_) {
            const Extended a2 = Add(Sub(Mul(t, w2.Omega), Mul(x, w2.WaveNum)), w2.Phase);
            const Extended args[] = {a1, a2};
            const double sines[] = {QuickSin(a1), QuickSin(a2)};
            shape.rows[i] = Row(in, args, sines, waves, 2);
            continue;
        }
        const Extended y1 = Mul(Sin(a1), w1.Amp);
        const Extended a2 = Add(Sub(Mul(t, w2.Omega), Mul(x, w2.WaveNum)), w2.Phase);
        const Extended y2 = Mul(Sin(a2), w2.Amp);
        shape.rows[i] = in.Sy(Add(y1, y2));
    }
}

void FrameDrawer::SumMarkers(Inputs& in, const TWave& w1, const TWave& w2, bool buffered,
                             Shape& shape)
{
    CollectMarkers(
        in,
        [&](std::int64_t j, Extended d, Extended t, Coord& row) {
            const Extended x = Mul(d, static_cast<Extended>(j));
            Coord c;
            Extended v;
            if (buffered) {
                c = in.Sx(x);
                if (c >= 0 && c < sampled_ && quick_) {
                    const Extended args[] = {sampleArgs_[0][c], sampleArgs_[1][c]};
                    const double sines[] = {sampleSines_[0][c], sampleSines_[1][c]};
                    const TWave* waves[] = {&w1, &w2};
                    row = Row(in, args, sines, waves, 2);
                    return c;
                }
                if (c >= 0 && c < sampled_) {
                    v = sampleBuf_[c];
                } else {
                    // No superposed value at this column: the exact sum at the marker's place.
                    const Extended y1 = PlaceValue(w1, t, x);
                    const Extended y2 = PlaceValue(w2, t, x);
                    v = Add(y1, y2);
                }
            } else {
                const Extended y1 = PlaceValue(w1, t, x);
                const Extended y2 = PlaceValue(w2, t, x);
                c = in.Sx(x);
                v = Add(y1, y2);
            }
            row = in.Sy(v);
            return c;
        },
        shape);
}

void FrameDrawer::DrawShape(Canvas& c, const Shape& shape)
{
    c.PenColor = kWhite;
    c.BrushColor = kWhite;
    if (shape.curve)
        c.Polyline(shape.rows.data(), shape.rows.size());
    // Markers are white squares over the white curve: one square drawn again over itself
    // changes nothing, and tiny spacings put runs of markers on the same pixel.
    const MarkerSquare square = Marker();
    for (std::size_t k = 0; k < shape.markers.size(); ++k) {
        const auto [col, row] = shape.markers[k];
        if (k == 0 || shape.markers[k - 1] != shape.markers[k])
            c.Rectangle(col - square.Left, row - square.Left, col - square.Left + square.Side,
                        row - square.Left + square.Side);
    }
}

void FrameDrawer::Compose(Picture& picture, const Canvas& background, const Shape& shape)
{
    Canvas& surface = picture.Surface();
    FrameMemo& memo = picture.Memo();
    const int W = background.Width();
    const int H = background.Height();
    if (surface.Width() != W || surface.Height() != H) {
        // Compose whole in the work picture and copy it, clipped or partly covering.
        if (frame_.Width() != W || frame_.Height() != H)
            frame_.SetSize(W, H);
        frame_.Draw(0, 0, background);
        DrawShape(frame_, shape);
        surface.Draw(0, 0, frame_);
        memo.surfaceSerial = 0;
        picture.AddDamage(QRect(0, 0, surface.Width(), surface.Height()));
        return;
    }
    const bool undo = memo.surfaceSerial != 0 && memo.surfaceSerial == surface.Serial() &&
                      memo.backgroundSerial == background.Serial();
    bands_.Compute(shape, W, H);
    if (undo) {
        surface.Undo(memo.undo);   // back to the background
        bands_.Report(memo, picture);
    } else {
        surface.Draw(0, 0, background);
        picture.AddDamage(QRect(0, 0, W, H));
    }
    memo.bandTop.swap(bands_.top);
    memo.bandBottom.swap(bands_.bottom);
    memo.undo.clear();
    surface.SetUndoLog(&memo.undo);
    DrawShape(surface, shape);
    surface.SetUndoLog(nullptr);
    // A frame that covers much of the picture is cheaper to replace whole next time.
    const bool worthKeeping = memo.undo.size() < static_cast<std::size_t>(W) * static_cast<std::size_t>(H) / 8;
    memo.surfaceSerial = worthKeeping ? surface.Serial() : 0;
    memo.backgroundSerial = background.Serial();
    if (!worthKeeping)
        memo.undo.clear();
}

void FrameDrawer::DrawWaves(FormFields& f, PictureSet& pictures, const TWave& wave1,
                            const TWave& wave2, const Canvas& background, std::int32_t clockStep)
{
    // 1. The clock; every evaluation below uses the value of the text written here.
    const Extended t0 = StrToFloat(f.Text(Field::CLOCK));
    const Extended t = Add(t0, Div(static_cast<Extended>(clockStep), 1000));
    f.SetText(Field::CLOCK, ClockText(t));

    Inputs in(f, wave1, wave2);
    const bool sum = f.Checked(Check::cbSUPER) || f.Checked(Check::cbSuperN);
    const int width1 = pictures.IM1().Width();
    const int width2 = pictures.IM2().Width();
    sampled_ = 0;

    // Quick rows need amplitudes and a height of ordinary size, and S not 0; otherwise every
    // height goes through the exact arithmetic with its errors.
    const Extended S = wave1.Amp + wave2.Amp;
    const Extended H = f.PictureHeight();
    // And no row may come near the 64-bit limit of the rounding, so that nothing after the
    // argument of a sine can fail.
    quick_ = std::isfinite(S) && std::fabs(S) > 1e-100L && std::fabs(S) < 1e100L &&
             std::fabs(wave1.Amp) < 1e100L && std::fabs(wave2.Amp) < 1e100L && H >= 0 && H < 1e7L &&
             (std::fabs(S) + std::fabs(wave1.Amp) + std::fabs(wave2.Amp)) * H / std::fabs(2 * S) < 1e15L;
    if (quick_) {
        quickS_ = static_cast<double>(S);
        quickScale_ = static_cast<double>(H) / (2 * quickS_);
    }
    if (sum) {
        const std::size_t columns = static_cast<std::size_t>(std::max(width1, width2)) + 1;
        if (quick_) {
            for (int k = 0; k < 2; ++k) {
                sampleArgs_[k].resize(columns);
                sampleSines_[k].resize(columns);
            }
        } else {
            sampleBuf_.assign(columns, 0);
        }
    }

    // 2. Wave 1.
    if (wave1.Show || wave1.Points) {
        shape_.Clear();
        if (wave1.Show)
            CurveRows(in, wave1, width1, sum && wave2.Show ? kStoreSample : kNoSample, shape_);
        if (wave1.Points)
            Markers(in, wave1, shape_);
        Compose(pictures.IM1(), background, shape_);
    }
    // 3. Wave 2.
    if (wave2.Show || wave2.Points) {
        shape_.Clear();
        if (wave2.Show)
            CurveRows(in, wave2, width2, sum && wave1.Show ? kAddSample : kNoSample, shape_);
        if (wave2.Points)
            Markers(in, wave2, shape_);
        Compose(pictures.IM2(), background, shape_);
    }
    // 4. The superposition.
    if (f.Checked(Check::cbSUPER) || f.Checked(Check::cbSuperN)) {
        const bool buffered = wave1.Show && wave2.Show;
        if (buffered)
            sampled_ = std::min(width1, width2) + 1;
        shape_.Clear();
        Picture& im3 = pictures.IM3();
        if (f.Checked(Check::cbSUPER))
            SumCurve(in, wave1, wave2, buffered, im3.Width(), shape_);
        if (f.Checked(Check::cbSuperN))
            SumMarkers(in, wave1, wave2, buffered, shape_);
        Compose(pictures.IM3(), background, shape_);
    }
}

} // namespace krusora
