// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reference.h"

#include "draw/frame.h"
#include "draw/scale.h"
#include "wave/mapping.h"
#include "wave/numtext.h"

#include <algorithm>
#include <vector>

namespace krusora::test {

namespace {

// Parses the field's text anew at each call, so a reader after SetText gets the value as the text
// holds it.
Extended Read(const FormFields& f, Field field) { return StrToFloat(f.Text(field)); }

std::string Label(Extended v) { return FloatToStrF(v, FloatFormat::Number, 3, 0); }

} // namespace

// The axis comes first, then the columns and the rows with their labels. Later drawing lies over
// earlier, so this order decides the pixels where lines and text cross.
void ReferenceBackground(Canvas& bg, const FormFields& f, const TWave& w1, const TWave& w2,
                         Extended xs, Extended ys)
{
    bg.SetSize(f.PictureWidth(), f.PictureHeight());
    const Coord W = bg.Width(), H = bg.Height();
    bg.BrushColor = kBlack;
    bg.FontName = "Tahoma";
    bg.FontColor = kWhite;
    bg.PenColor = kWhite;
    bg.FillRect(0, 0, W, H);
    bg.MoveTo(0, H / 2);
    bg.LineTo(W, H / 2);
    bg.PenColor = kGrid;
    // Rounded up so that the grid covers the whole range: X2 = 25 with xs = 10 gives N = 3, and
    // the last line stands for 30, past X2.
    const std::int64_t N = Ceil(Div(Read(f, Field::X2), xs));
    for (std::int64_t i = 0; i <= N; ++i) {
        const Coord c = ClipCoord(Sx(f, Mul(static_cast<Extended>(i), xs)));
        bg.MoveTo(c, 0);
        if (i != 0)
            bg.LineTo(c, H);
        const std::string L = Label(Mul(static_cast<Extended>(i), xs));
        bg.TextOut(c - bg.TextWidth(L) / 2, H / 2 + Scaled(4), L);
    }
    for (int sign : {1, -1}) {
        // The rows reach at least the sum of both amplitudes: 1.5 + 2 with ys = 1 gives M = 4.
        const std::int64_t M = Ceil(Div(Add(w1.Amp, w2.Amp), ys));
        for (std::int64_t i = 0; i <= M; ++i) {
            const Coord s0 = ClipCoord(Sy(f, w1, w2, 0));
            const Coord si = ClipCoord(Sy(f, w1, w2, Mul(static_cast<Extended>(i), ys)));
            // The lower half mirrors the upper by pixel distance instead of mapping negative
            // values. With H = 120, s0 = 60 and si = 45 the rows are 45 and 75.
            const Coord Y = H / 2 - sign * (s0 - si);
            bg.MoveTo(0, Y);
            if (i != 0)
                bg.LineTo(W, Y);
            // The sign multiplies the integer i, so both passes write a plain 0 on the axis, not a
            // negative zero.
            bg.TextOut(Scaled(4), Y - bg.TextHeight("0.8") / 2, Label(Mul(static_cast<Extended>(sign * i), ys)));
        }
    }
}

// Moves the clock, draws each wave into its own picture, then the sum into the third. The curves
// of the sum may reuse samples stored while the single waves were drawn, so the steps can't change
// places.
void ReferenceTick(FormFields& f, PictureSet& pictures, const TWave& w1, const TWave& w2,
                   const Canvas& bg, std::int32_t clockStep, Canvas& frame, int lineWidth)
{
    const Extended t0 = Read(f, Field::CLOCK);
    // The step is in thousandths: 50 adds 0.05. The new time goes through the field's text, and
    // t() reads it back, so the waves use the time as ClockText wrote it.
    f.SetText(Field::CLOCK, ClockText(Add(t0, Div(static_cast<Extended>(clockStep), 1000))));
    auto t = [&] { return Read(f, Field::CLOCK); };
    auto sy = [&](Extended y) { return ClipCoord(Sy(f, w1, w2, y)); };
    auto sx = [&](Extended x) { return ClipCoord(Sx(f, x)); };
    auto super = [&] { return f.Checked(Check::cbSUPER) || f.Checked(Check::cbSuperN); };
    // The sampling loops include i = Width, hence the + 1: a width of 400 needs entries 0 to 400.
    std::vector<Extended> sampleBuf(
        std::max<std::size_t>(10001, static_cast<std::size_t>(pictures.IM1().Width()) + 1), 0);
    frame.PenColor = kWhite;
    frame.BrushColor = kWhite;

    auto compose = [&] {
        frame.SetSize(bg.Width(), bg.Height());
        frame.Draw(0, 0, bg);
    };
    const MarkerSquare m = Marker();
    // With Left = 2 and Side = 6, a marker at column 10 has its corners at 8 and 14. Pen and brush
    // are both white, so it is solid.
    auto square = [&](Coord c, Coord r) {
        frame.Rectangle(c - m.Left, r - m.Left, c - m.Left + m.Side, r - m.Left + m.Side);
    };
    // With neither curve nor points to show it returns early and leaves the picture as it was.
    // `add` tells whether samples are stored or added to those already there.
    auto single = [&](const TWave& w, const TWave& other, Picture& picture, bool add) {
        if (!(w.Show || w.Points))
            return;
        compose();
        if (w.Show) {
            Coord previous = 0;
            std::vector<Coord> rows;
            for (std::int64_t i = 0; i <= picture.Width(); ++i) {
                const Extended y = WaveValue(w, Lx(f, i), t());
                const Coord r = sy(y);
                rows.push_back(r);
                if (i >= 1 && lineWidth == 1) {
                    frame.MoveTo(i - 1, previous);
                    frame.LineTo(i, r);
                }
                previous = r;
                // Both waves must be shown for the buffer to hold a sum, since each stores samples
                // only while drawing its own curve.
                if (super() && other.Show)
                    sampleBuf[static_cast<std::size_t>(i)] = add ? Add(sampleBuf[static_cast<std::size_t>(i)], y) : y;
            }
            if (lineWidth > 1)
                ReferenceWideLines(frame, rows, lineWidth);
        }
        if (w.Points) {
            const Extended x2 = Read(f, Field::X2);
            const std::int64_t N = Ceil(Div(x2, Read(f, Field::XSCALE)));
            for (std::int64_t j = 0; j <= N; ++j) {
                const Extended d = Read(f, Field::XSCALE);
                const Extended p = Mul(t(), w.Omega);
                // Multiplies j by WaveNum before d, while `exact` below multiplies the finished x
                // by WaveNum. Rounding can make the two differ in the last bits, so they are not
                // interchangeable.
                const Extended q = Mul(d, Mul(static_cast<Extended>(j), w.WaveNum));
                const Extended y = Mul(Sin(Add(Sub(p, q), w.Phase)), w.Amp);
                const Coord c = sx(Mul(d, static_cast<Extended>(j)));
                square(c, sy(y));
            }
        }
        picture.Surface().Draw(0, 0, frame);
    };
    // The first wave overwrites the buffer and the second adds to it; swapped, the second's
    // samples would be lost.
    single(w1, w2, pictures.IM1(), false);
    single(w2, w1, pictures.IM2(), true);

    if (!super())
        return;
    compose();
    const bool buffered = w1.Show && w2.Show;
    // Columns sampled by both waves: widths 400 and 380 give 381, so indexes 0 to 380 hold full
    // sums.
    const std::int64_t sampled = std::min(pictures.IM1().Width(), pictures.IM2().Width()) + 1;
    auto exact = [&](const TWave& w, Extended x) {
        const Extended p = Mul(t(), w.Omega);
        const Extended q = Mul(x, w.WaveNum);
        return Mul(Sin(Add(Sub(p, q), w.Phase)), w.Amp);
    };
    if (f.Checked(Check::cbSUPER)) {
        Coord previous = 0;
        std::vector<Coord> rows;
        for (std::int64_t i = 0; i <= pictures.IM3().Width(); ++i) {
            Extended v;
            if (buffered) {
                v = sampleBuf[static_cast<std::size_t>(i)];
            } else {
                const Extended y1 = WaveValue(w1, Lx(f, i), t());
                const Extended y2 = WaveValue(w2, Lx(f, i), t());
                v = Add(y1, y2);
            }
            const Coord r = sy(v);
            rows.push_back(r);
            if (i >= 1 && lineWidth == 1) {
                frame.MoveTo(i - 1, previous);
                frame.LineTo(i, r);
            }
            previous = r;
        }
        if (lineWidth > 1)
            ReferenceWideLines(frame, rows, lineWidth);
    }
    if (f.Checked(Check::cbSuperN)) {
        const Extended x2 = Read(f, Field::X2);
        const std::int64_t N = Ceil(Div(x2, Read(f, Field::XSCALE)));
        for (std::int64_t j = 0; j <= N; ++j) {
            const Extended d = Read(f, Field::XSCALE);
            const Extended x = Mul(d, static_cast<Extended>(j));
            Coord c;
            Extended v;
            if (buffered) {
                c = sx(x);
                // A marker within the sampled columns takes the curve's own value there, so it
                // sits on the drawn line. The last marker can lie past X2, as j rounds up, and
                // outside the samples is computed from its x.
                if (c >= 0 && c < sampled) {
                    v = sampleBuf[static_cast<std::size_t>(c)];
                } else {
                    const Extended y1 = exact(w1, x);
                    const Extended y2 = exact(w2, x);
                    v = Add(y1, y2);
                }
            } else {
                const Extended y1 = exact(w1, x);
                const Extended y2 = exact(w2, x);
                c = sx(x);
                v = Add(y1, y2);
            }
            square(c, sy(v));
        }
    }
    pictures.IM3().Surface().Draw(0, 0, frame);
}

void ReferenceWideLines(Canvas& c, const std::vector<Coord>& rows, int width)
{
    // A margin as wide as the line, so that pixels just outside the picture still grow in.
    const Coord margin = width;
    // A line pixel just outside the picture must survive here, since its square can reach inside.
    // Fewer than two rows give no line at all.
    Canvas thin(c.Width() + 2 * static_cast<int>(margin), c.Height() + 2 * static_cast<int>(margin));
    thin.BrushColor = kBlack;
    thin.FillRect(0, 0, thin.Width(), thin.Height());
    thin.PenColor = kWhite;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        thin.MoveTo(static_cast<Coord>(i) - 1 + margin, rows[i - 1] + margin);   // rows are within 2^61
        thin.LineTo(static_cast<Coord>(i) + margin, rows[i] + margin);
    }
    // Widths 3 and 4 both give 1: a pixel at column 10 becomes 9 to 11 or 9 to 12, the extra
    // column of an even width going right.
    const Coord before = (width - 1) / 2;
    const QRgb brush = c.BrushColor;
    c.BrushColor = c.PenColor;
    for (int y = 0; y < thin.Height(); ++y)
        for (int x = 0; x < thin.Width(); ++x)
            if (thin.Pixel(x, y) == kWhite) {
                // Taking off the margin returns to the coordinates of c. For width 3, x = 2 gives
                // left = -2, and the square still covers column 0.
                const Coord left = x - margin - before, top = y - margin - before;
                c.FillRect(left, top, left + width, top + width);
            }
    c.BrushColor = brush;
}

} // namespace krusora::test
