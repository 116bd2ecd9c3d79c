// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame.h"

#include "scale.h"
#include "shown_indices.h"
#include "wave/mapping.h"
#include "wave/numtext.h"

#include <algorithm>

namespace krusora {

std::string ClockText(Extended t)
{
    // A copy is edited, so the separators in force for other texts keep their thousands sign.
    Separators plain = CurrentSeparators();
    plain.thousands.clear();
    return FloatToStrF(t, FloatFormat::Number, 10, 3, plain);
}

// The waves go before the superposition because their curves fill the samples it is drawn from.
// One shape is reused for all three pictures, so each stage clears it first and composes it before
// the next begins.
void FrameDrawer::DrawWaves(FormFields& f, PictureSet& pictures, const TWave& wave1,
                            const TWave& wave2, const Canvas& background, std::int32_t clockStep)
{
    // 1. The clock; every evaluation below uses the value of the text written here.
    const Extended t0 = StrToFloat(f.Text(Field::CLOCK));
    // A step of 40 takes a clock of 1.250 to 1.290. The field is written before anything is drawn,
    // so an error later in the tick leaves the clock advanced.
    const Extended t = Add(t0, Div(static_cast<Extended>(clockStep), 1000));
    f.SetText(Field::CLOCK, ClockText(t));

    TickInputs in(f, wave1, wave2);
    const bool sum = f.Checked(Check::cbSUPER) || f.Checked(Check::cbSuperN);
    const int width1 = pictures.IM1().Width();
    const int width2 = pictures.IM2().Width();
    rows_.Begin(wave1, wave2, f.PictureHeight());
    if (sum)   // SampleBuf, for the superposition of the two curves
        rows_.ClearSamples(static_cast<std::size_t>(std::max(width1, width2)) + 1);
    using Sampling = Rows::Sampling;

    // 2. Wave 1: its curve (its heights stored for the sum), its markers.
    if (wave1.Show || wave1.Points) {
        shape_.Clear();
        if (wave1.Show) {
            shape_.curve = true;
            // Heights are stored only if the other wave is shown too, since the sum reads samples
            // only when both curves were drawn. Wave 2 then adds to what was stored here.
            rows_.Curve(in, places_, wave1, width1, sum && wave2.Show ? Sampling::Store : Sampling::None,
                        shape_.rows);
        }
        if (wave1.Points)
            Markers(in, wave1);
        shape_.lineWidth = lineWidth_;
        // Reached only when the whole shape has been computed: an error in the curve or the
        // markers leaves before the picture is touched.
        composer_.Compose(0, pictures.IM1(), background, shape_);
    }
    // 3. Wave 2: the same, its heights added to the sum.
    if (wave2.Show || wave2.Points) {
        shape_.Clear();
        if (wave2.Show) {
            shape_.curve = true;
            rows_.Curve(in, places_, wave2, width2, sum && wave1.Show ? Sampling::Add : Sampling::None,
                        shape_.rows);
        }
        if (wave2.Points)
            Markers(in, wave2);
        shape_.lineWidth = lineWidth_;
        composer_.Compose(1, pictures.IM2(), background, shape_);
    }
    // 4. The superposition: from the sums of the curves where both were drawn, else computed.
    if (f.Checked(Check::cbSUPER) || f.Checked(Check::cbSuperN)) {
        const bool buffered = wave1.Show && wave2.Show;
        // Only columns that both curves reached hold a full sum. Widths of 300 and 280 give 281
        // samples, for columns 0 to 280.
        if (buffered)
            rows_.SetSampled(std::min(width1, width2) + 1);
        shape_.Clear();
        Picture& im3 = pictures.IM3();
        if (f.Checked(Check::cbSUPER))
            SumCurve(in, wave1, wave2, buffered, im3.Width());
        if (f.Checked(Check::cbSuperN))
            SumMarkers(in, wave1, wave2, buffered);
        shape_.lineWidth = lineWidth_;
        composer_.Compose(2, pictures.IM3(), background, shape_);
    }
}

// The marker function returns the column and leaves the row in a local that both lambdas below
// share, so a row belongs to the latest call only.
template <class MarkerFn>
void FrameDrawer::CollectMarkers(TickInputs& in, const MarkerFn& marker)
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
            // Computed for this j even if its column was already asked for, because the row left
            // behind may be that of another index.
            const Coord c = column(j);
            shape_.markers.emplace_back(c, row);
        });
}

void FrameDrawer::Markers(TickInputs& in, const TWave& w)
{
    CollectMarkers(in, [&](std::int64_t j, Extended d, Extended t, Coord& row) {
        if (rows_.Quick()) {   // nothing after the argument can fail: the column may come first
            const Extended arg = WaveArgument(w, t, GridKx(w, d, j));
            const Coord c = in.Sx(Mul(d, static_cast<Extended>(j)));
            row = rows_.Row(in, arg, w);
            return c;
        }
        // The height comes before the column, so if both would fail, the height's error is the one
        // raised.
        const Extended y = GridValue(w, d, j, t);
        const Coord c = in.Sx(Mul(d, static_cast<Extended>(j)));
        row = in.Sy(y);
        return c;
    });
}

void FrameDrawer::SumCurve(TickInputs& in, const TWave& w1, const TWave& w2, bool buffered, int width)
{
    shape_.curve = true;
    shape_.rows.resize(static_cast<std::size_t>(width) + 1);
    if (buffered) {
        // IM3 has a width of its own, so the samples may outnumber its columns or run out before
        // them. With 281 samples and a width of 300, columns 281 to 300 lie on the row of height
        // 0.
        const std::size_t sampled = std::min(static_cast<std::size_t>(rows_.Sampled()), shape_.rows.size());
        rows_.SampleRows(in, w1, w2, sampled, shape_.rows.data());
        for (std::size_t i = sampled; i < shape_.rows.size(); ++i)
            shape_.rows[i] = in.Sy(0);   // no sample there: the buffer's 0
        return;
    }
    const std::size_t known = places_.Update(in, width);
    const Extended t = in.T();
    const TWave* waves[] = {&w1, &w2};
    for (std::size_t i = 0; i <= static_cast<std::size_t>(width); ++i) {
        // From the first failed place on, this computes the place again and raises its error here,
        // after the waves of the columns before it, whose own errors therefore come first.
        const Extended x = places_.At(in, i, known);
        if (rows_.Quick()) {
            const Extended args[] = {WaveArgument(w1, t, PlaceKx(w1, x)), WaveArgument(w2, t, PlaceKx(w2, x))};
            const double sines[] = {QuickSine(args[0]), QuickSine(args[1])};
            shape_.rows[i] = rows_.Row(in, args, sines, waves, 2);
            continue;
        }
        const Extended y1 = WaveValue(w1, x, t);
        const Extended y2 = WaveValue(w2, x, t);
        shape_.rows[i] = in.Sy(Add(y1, y2));
    }
}

void FrameDrawer::SumMarkers(TickInputs& in, const TWave& w1, const TWave& w2, bool buffered)
{
    CollectMarkers(in, [&](std::int64_t j, Extended d, Extended t, Coord& row) {
        const Extended x = Mul(d, static_cast<Extended>(j));
        if (buffered) {
            const Coord c = in.Sx(x);
            // Markers are also collected outside the picture, so the column can be negative; it
            // must be checked before the cast, which would turn it into a huge index. Inside, the
            // marker takes its row from the sample of its column, as the buffered curve does.
            if (c >= 0 && c < rows_.Sampled()) {
                row = rows_.SampleRow(in, static_cast<std::size_t>(c), w1, w2);
                return c;
            }
            // No superposed value at this column: the exact sum at the marker's place.
            const Extended y1 = WaveValue(w1, x, t);
            const Extended y2 = WaveValue(w2, x, t);
            row = in.Sy(Add(y1, y2));
            return c;
        }
        // Without samples the column selects nothing, so both heights are computed first and their
        // errors precede the column's.
        const Extended y1 = WaveValue(w1, x, t);
        const Extended y2 = WaveValue(w2, x, t);
        const Coord c = in.Sx(x);
        row = in.Sy(Add(y1, y2));
        return c;
    });
}

} // namespace krusora
