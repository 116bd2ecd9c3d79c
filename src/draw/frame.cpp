#include "frame.h"

#include "shown_indices.h"
#include "wave/mapping.h"
#include "wave/numtext.h"

#include <algorithm>
#include <climits>

namespace krusora {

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

void FrameDrawer::CurveRows(Inputs& in, const TWave& w, int width, int sample, Shape& shape)
{
    shape.curve = true;
    shape.rows.resize(static_cast<std::size_t>(width) + 1);

    // The places of the columns only change with X1, X2 and the width; compute them once,
    // up to the first that fails, which is then computed (and fails) at its turn below.
    const Extended x2 = in.X2();
    const Extended x1 = in.X1();
    const Extended W = in.W();
    if (x1 != placesX1_ || x2 != placesX2_ || W != placesW_ ||
        places_.size() < shape.rows.size()) {
        places_.clear();
        placesX1_ = x1;
        placesX2_ = x2;
        placesW_ = W;
        try {
            for (std::int64_t i = 0; i <= width; ++i)
                places_.push_back(in.Lx(i));
        } catch (const Exception&) {
        }
    }

    const Extended t = in.T();
    const std::size_t known = places_.size();
    Extended p = 0;
    for (std::int64_t i = 0; i <= width; ++i) {
        const Extended x = static_cast<std::size_t>(i) < known ? places_[i] : in.Lx(i);
        if (i == 0)
            p = Mul(t, w.Omega);   // the same at every column
        const Extended q = Mul(x, w.WaveNum);
        const Extended y = Mul(Sin(Add(Sub(p, q), w.Phase)), w.Amp);
        shape.rows[i] = in.Sy(y);
        if (sample == kStoreSample)
            sampleBuf_[i] = y;
        else if (sample == kAddSample)
            sampleBuf_[i] = Add(sampleBuf_[i], y);
    }
}

void FrameDrawer::Markers(Inputs& in, const TWave& w, Shape& shape)
{
    const Extended x2 = in.X2();
    const std::int64_t N = GridCount(x2, in.XScale());
    const Extended d = in.XScale();
    const Extended t = in.T();
    Coord row = 0;
    auto marker = [&](std::int64_t j) {
        const Extended y = MarkerValue(w, t, d, j);
        const Coord c = in.Sx(Mul(d, static_cast<Extended>(j)));
        row = in.Sy(y);
        return c;
    };
    const Coord W = static_cast<Coord>(in.W());
    ForShownIndices(
        N, [&] { return (d > 0) == (in.X2() - in.X1() > 0); }, -4, W + 4, marker,
        [&](std::int64_t j) {
            const Coord c = marker(j);
            shape.markers.emplace_back(c, row);
        });
}

void FrameDrawer::SumCurve(Inputs& in, const TWave& w1, const TWave& w2, bool buffered, int width,
                           Shape& shape)
{
    shape.curve = true;
    shape.rows.resize(static_cast<std::size_t>(width) + 1);
    if (buffered) {
        for (std::int64_t i = 0; i <= width; ++i)
            shape.rows[i] = in.Sy(static_cast<std::size_t>(i) < sampleBuf_.size() ? sampleBuf_[i] : 0);
        return;
    }
    for (std::int64_t i = 0; i <= width; ++i) {
        const Extended y1 = WaveValue(w1, in.Lx(i), in.T());
        const Extended y2 = WaveValue(w2, in.Lx(i), in.T());
        shape.rows[i] = in.Sy(Add(y1, y2));
    }
}

void FrameDrawer::SumMarkers(Inputs& in, const TWave& w1, const TWave& w2, bool buffered,
                             Shape& shape)
{
    const Extended x2 = in.X2();
    const std::int64_t N = GridCount(x2, in.XScale());
    const Extended d = in.XScale();
    const Extended t = in.T();
    Coord row = 0;
    auto marker = [&](std::int64_t j) {
        const Extended x = Mul(d, static_cast<Extended>(j));
        Coord c;
        Extended v;
        if (buffered) {
            c = in.Sx(x);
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
    };
    const Coord W = static_cast<Coord>(in.W());
    ForShownIndices(
        N, [&] { return (d > 0) == (in.X2() - in.X1() > 0); }, -4, W + 4, marker,
        [&](std::int64_t j) {
            const Coord c = marker(j);
            shape.markers.emplace_back(c, row);
        });
}

void FrameDrawer::DrawShape(Canvas& c, const Shape& shape, FrameMemo* damage)
{
    c.PenColor = kWhite;
    c.BrushColor = kWhite;
    const Coord W = c.Width();
    const Coord H = c.Height();
    auto mark = [&](Coord col, Coord lo, Coord hi) {
        if (col < 0 || col >= W)
            return;
        lo = std::max<Coord>(lo, 0);
        hi = std::min<Coord>(hi, H - 1);
        if (lo > hi)
            return;
        int& top = damage->top[col];
        int& bottom = damage->bottom[col];
        top = std::min(top, static_cast<int>(lo));
        bottom = std::max(bottom, static_cast<int>(hi));
    };
    if (shape.curve) {
        const auto& r = shape.rows;
        for (std::size_t i = 1; i < r.size(); ++i) {
            const Coord x = static_cast<Coord>(i);
            c.MoveTo(x - 1, r[i - 1]);
            c.LineTo(x, r[i]);
            if (damage) {
                const Coord lo = std::min(r[i - 1], r[i]);
                const Coord hi = std::max(r[i - 1], r[i]);
                mark(x - 1, lo, hi);
                mark(x, lo, hi);
            }
        }
    }
    for (const auto& [col, row] : shape.markers) {
        c.Rectangle(col - 2, row - 2, col + 4, row + 4);
        if (damage)
            for (Coord x = col - 2; x <= col + 3; ++x)
                mark(x, row - 2, row + 3);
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
        DrawShape(frame_, shape, nullptr);
        surface.Draw(0, 0, frame_);
        memo.surfaceSerial = 0;
        return;
    }
    const bool onlyLastFrame = memo.surfaceSerial == surface.Serial() &&
                               memo.backgroundSerial == background.Serial() &&
                               memo.top.size() == static_cast<std::size_t>(W);
    if (onlyLastFrame)
        surface.RestoreSpans(background, memo.top, memo.bottom);
    else
        surface.Draw(0, 0, background);
    memo.top.assign(W, INT_MAX);
    memo.bottom.assign(W, INT_MIN);
    DrawShape(surface, shape, &memo);
    memo.surfaceSerial = surface.Serial();
    memo.backgroundSerial = background.Serial();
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
    if (sum) {
        const std::size_t columns = static_cast<std::size_t>(std::max(width1, width2)) + 1;
        sampleBuf_.assign(columns, 0);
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
