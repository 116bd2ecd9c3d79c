// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas.h"

#include "font.h"

#include <QPainter>

#include <algorithm>
#include <limits>
#include <map>
#include <unordered_map>
#include <utility>

namespace krusora {

namespace {

std::uint64_t NextSerial()
{
    static std::uint64_t next = 1;   // pictures are drawn on the user-interface thread only
    return next++;
}

__extension__ using Wide = __int128;   // products of two 64-bit coordinates

// round(a / n) for n > 0, halves rounded away from zero (away from the line's start).
Wide RoundAway(Wide a, Wide n)
{
    return a >= 0 ? (2 * a + n) / (2 * n) : -((-2 * a + n) / (2 * n));
}

Coord Clamp(Coord v, Coord lo, Coord hi) { return std::min(std::max(v, lo), hi); }

// A curve moves into rows the cache has not held since the last tick, one column at a time,
// and a miss costs more than drawing the column: the pixels of a column further on are asked
// for early: kRows of them from row top down, where all lie inside a picture of H rows (a
// hint, left out at the edges).
constexpr std::size_t kPrefetchAhead = 16;   // columns

template <int kRows>
[[gnu::always_inline]] inline void PrefetchColumn(const Grey* bits, Coord stride, Coord H, Coord column, Coord top)
{
    if (top < 0 || top > H - kRows)
        return;
    const Grey* p = bits + top * stride + column;
#pragma GCC unroll 4
    for (int k = 0; k < kRows; ++k, p += stride)
        __builtin_prefetch(p, 1);
}

// A text as its face sets it without antialiasing: the advance and the pixels of ink,
// relative to the top left corner of its cell. Rendered once by Qt's font engine and then
// reused, since a background repeats its labels thousands of times at extreme scales and a
// painter for each would cost more than the grid itself.
struct Ink {
    int width = 0;
    std::vector<std::pair<int, int>> pixels;   // dx, dy
};

const Ink& InkOf(const FontFace& face, const std::string& text)
{
    static std::map<const FontFace*, std::unordered_map<std::string, Ink>> cache;
    auto& inks = cache[&face];
    if (auto it = inks.find(text); it != inks.end())
        return it->second;
    if (inks.size() >= 4096)   // labels of many scales over a long lesson: start afresh
        inks.clear();
    Ink ink;
    const QString s = QString::fromStdString(text);
    ink.width = face.metrics.horizontalAdvance(s);
    // Glyphs may reach outside their cell (overhangs, accents): a margin of a cell height.
    const int pad = face.height;
    QImage img(ink.width + 2 * pad, face.height + 2 * pad, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        p.setFont(face.font);
        p.setPen(QColor(Qt::black));
        p.drawText(QPoint(pad, pad + face.ascent), s);
    }
    for (int y = 0; y < img.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(line[x]) != 0)
                ink.pixels.emplace_back(x - pad, y - pad);
    }
    return inks.emplace(text, std::move(ink)).first->second;
}

} // namespace

// Every drawing operation starts here: a new serial, and the pixels made this canvas's own
// again should a copy of the image share them.
void Canvas::Touch()
{
    serial_ = NextSerial();
    bits_ = image_.bits();
}

void Canvas::SetSize(int width, int height)
{
    image_ = QImage(std::max(width, 0), std::max(height, 0), QImage::Format_Grayscale8);
    image_.fill(GreyOf(kWhite));
    stride_ = image_.bytesPerLine();
    width_ = image_.width();
    height_ = image_.height();
    Touch();
}

void Canvas::FillClipped(Coord left, Coord top, Coord right, Coord bottom, Grey color)
{
    const int l = static_cast<int>(Clamp(left, 0, Width()));
    const int r = static_cast<int>(Clamp(right, 0, Width()));
    const int t = static_cast<int>(Clamp(top, 0, Height()));
    const int b = static_cast<int>(Clamp(bottom, 0, Height()));
    for (int y = t; y < b; ++y) {
        if (undo_)
            for (int x = l; x < r; ++x)
                Put(Row(y), x, color);
        else
            std::fill(Row(y) + l, Row(y) + r, color);
    }
}

void Canvas::FillRect(Coord left, Coord top, Coord right, Coord bottom)
{
    Touch();
    FillClipped(left, top, right, bottom, GreyOf(BrushColor));
}

void Canvas::LineTo(Coord x1, Coord y1)
{
    const Coord x0 = penX_;
    const Coord y0 = penY_;
    penX_ = x1;
    penY_ = y1;
    Touch();
    const Wide dx = static_cast<Wide>(x1) - x0;
    const Wide dy = static_cast<Wide>(y1) - y0;
    const Wide adx = dx < 0 ? -dx : dx;
    const Wide ady = dy < 0 ? -dy : dy;
    const Wide n = std::max(adx, ady);
    if (n == 0 || Width() == 0 || Height() == 0)
        return;
    const int W = Width();
    const int H = Height();
    const Grey pen = GreyOf(PenColor);
    // The major coordinate moves by exactly one per step: clip the steps on it directly.
    const bool yMajor = ady >= adx;
    const Wide start = yMajor ? y0 : x0;
    const Wide step = (yMajor ? dy : dx) < 0 ? -1 : 1;
    const Wide limit = yMajor ? H : W;
    // Steps s in [0, n) with 0 <= start + step*s < limit.
    Wide sLo = step > 0 ? -start : start - (limit - 1);
    Wide sHi = step > 0 ? limit - 1 - start : start;
    sLo = std::max<Wide>(sLo, 0);
    sHi = std::min<Wide>(sHi, n - 1);
    const Wide minorDelta = yMajor ? dx : dy;
    const Coord minorStart = yMajor ? x0 : y0;
    const int minorLimit = yMajor ? W : H;
    if (sLo > sHi)
        return;
    if (minorDelta == 0) {   // a grid line: one straight run, no rounding to do
        if (minorStart < 0 || minorStart >= minorLimit)
            return;
        const int minor = static_cast<int>(minorStart);
        const int a = static_cast<int>(start + step * sLo);
        const int b = static_cast<int>(start + step * sHi);
        const int lo = std::min(a, b), hi = std::max(a, b);
        if (!yMajor && !undo_) {
            std::fill(Row(minor) + lo, Row(minor) + hi + 1, pen);
        } else {
            // The pixels in the order of the steps, as the undo log must hold them.
            for (Wide s = sLo; s <= sHi; ++s) {
                const int major = static_cast<int>(start + step * s);
                if (yMajor)
                    Put(Row(major), minor, pen);
                else
                    Put(Row(minor), major, pen);
            }
        }
        return;
    }
    for (Wide s = sLo; s <= sHi; ++s) {
        const Wide minor = minorStart + RoundAway(s * minorDelta, n);
        if (minor < 0 || minor >= minorLimit)
            continue;
        const int major = static_cast<int>(start + step * s);
        if (yMajor)
            Put(Row(major), static_cast<int>(minor), pen);
        else
            Put(Row(static_cast<int>(minor)), major, pen);
    }
}

void Canvas::Polyline(const Coord* rows, std::size_t count)
{
    Touch();
    const Grey pen = GreyOf(PenColor);
    if (undo_)
        PolylineRuns<true>(rows, count, pen);
    else
        PolylineRuns<false>(rows, count, pen);
}

template <bool kLog>
void Canvas::PolylineRuns(const Coord* rows, std::size_t count, Grey pen)
{
    const Coord W = Width();
    const Coord H = Height();
    // Rows lo..hi (both inside) of one column from p, the pixel of row lo: a run down the column.
    auto run = [&](Grey* p, Coord lo, Coord hi) __attribute__((always_inline)) {
        for (Coord y = lo; y <= hi; ++y, p += stride_) {
            if (*p == pen)
                continue;
            if constexpr (kLog)
                undo_->push_back({static_cast<std::uint32_t>(p - bits_), *p});
            *p = pen;
        }
    };
    // The same, clipped to the picture first.
    auto clipped = [&](Coord column, Coord lo, Coord hi) {
        lo = std::max<Coord>(lo, 0);
        hi = std::min<Coord>(hi, H - 1);
        if (column >= 0 && column < W && lo <= hi)
            run(Row(static_cast<int>(lo)) + column, lo, hi);
    };
    for (std::size_t i = 1; i < count; ++i) {
        if (const std::size_t a = i + kPrefetchAhead; a < count && static_cast<Coord>(a) < W)
            PrefetchColumn<1>(bits_, stride_, H, static_cast<Coord>(a), rows[a]);
        // One column across: n = max(1, |dy|) pixels r0 + sign*s, s = 0..n-1, the first
        // ceil(n/2) of them in the first column, the rest in the second.
        const Coord r0 = rows[i - 1];
        const Coord r1 = rows[i];
        const Coord dy = r1 - r0;
        const Coord n = std::max<Coord>(1, dy < 0 ? -dy : dy);
        const Coord half = (n + 1) / 2;
        const Coord x0 = static_cast<Coord>(i) - 1;
        if (r0 >= 0 && r0 < H && r1 >= 0 && r1 < H && static_cast<Coord>(i) < W) {
            // Both columns and every row inside: most lines of a curve.
            Grey* p = Row(static_cast<int>(r0)) + x0;
            if (dy >= 0) {
                run(p, r0, r0 + half - 1);
                run(p + half * stride_ + 1, r0 + half, r0 + n - 1);
            } else {
                run(p - (half - 1) * stride_, r0 - half + 1, r0);
                run(p - (n - 1) * stride_ + 1, r0 - n + 1, r0 - half);
            }
            continue;
        }
        if (dy >= 0) {
            clipped(x0, r0, r0 + half - 1);
            clipped(x0 + 1, r0 + half, r0 + n - 1);
        } else {
            clipped(x0, r0 - half + 1, r0);
            clipped(x0 + 1, r0 - n + 1, r0 - half);
        }
    }
}

template <bool kLog>
void Canvas::WidePolylineOf(const Coord* rows, std::size_t count, int width, Grey pen)
{
    switch (width) {   // each width its own loop: the ring of thin runs unrolled
    case 1:
        return WidePolylineRuns<kLog, 1>(rows, count, pen);
    case 2:
        return WidePolylineRuns<kLog, 2>(rows, count, pen);
    case 3:
        return WidePolylineRuns<kLog, 3>(rows, count, pen);
    default:
        return;
    }
}

void Canvas::WidePolyline(const Coord* rows, std::size_t count, int width)
{
    static_assert(kMaxLineWidth == 3, "a loop for each width");
    Touch();
    const Grey pen = GreyOf(PenColor);
    if (undo_)
        WidePolylineOf<true>(rows, count, width, pen);
    else
        WidePolylineOf<false>(rows, count, width, pen);
}

namespace {

// The rows lo..hi of one column; empty where lo > hi.
struct ColumnRun {
    Coord lo, hi;
};

constexpr ColumnRun kNoRun{std::numeric_limits<Coord>::max(), std::numeric_limits<Coord>::min()};

[[gnu::always_inline]] inline ColumnRun Union(ColumnRun a, ColumnRun b)
{
    return {std::min(a.lo, b.lo), std::max(a.hi, b.hi)};
}

// Line i of a curve as PolylineRuns splits it: n = max(1, |dy|) pixels, the first ceil(n/2)
// of them in column i - 1, the rest (maybe none) in column i.
struct LineHalves {
    ColumnRun first, second;
};

[[gnu::always_inline]] inline LineHalves Halves(const Coord* rows, std::size_t i)
{
    const Coord r0 = rows[i - 1], dy = rows[i] - r0;
    const Coord n = std::max<Coord>(1, dy < 0 ? -dy : dy), half = (n + 1) / 2;
    if (dy >= 0)
        return {{r0, r0 + half - 1}, n > half ? ColumnRun{r0 + half, r0 + n - 1} : kNoRun};
    return {{r0 - half + 1, r0}, n > half ? ColumnRun{r0 - n + 1, r0 - half} : kNoRun};
}

// The one-pixel lines hold one run of rows in each column, and the runs of neighbouring
// columns touch: grown to squares, a column of the wide line is one run too, from the least
// row of the thin columns whose squares reach it to the greatest, widened. The thin runs of
// those columns are kept in a ring as the column moves right; a thin column is the second
// half of the line ending in it and the first half of the line starting there, each line's
// halves computed once. Calls f(column, run) for the columns 0..last that have one.
template <int kWidth, class F>
[[gnu::always_inline]] inline void ForWideColumns(const Coord* rows, std::size_t count, Coord last, F&& f)
{
    if (count < 2)
        return;
    constexpr Coord before = (kWidth - 1) / 2, after = kWidth - 1 - before;
    const Coord n = static_cast<Coord>(count);
    ColumnRun carried = kNoRun;   // the second half of the line ending in the next thin column
    // The thin columns from -after on, one at a time.
    auto nextThin = [&](Coord x) {
        ColumnRun run = std::exchange(carried, kNoRun);
        if (x >= 0 && x + 1 < n) {
            const LineHalves line = Halves(rows, static_cast<std::size_t>(x) + 1);
            run = Union(run, line.first);
            carried = line.second;
        }
        return run;
    };
    ColumnRun ring[kWidth];
    int slot = 0;   // where the next thin run goes: over the one that left the window
    for (Coord x = -after; x < before; ++x, slot = (slot + 1) % kWidth)
        ring[slot] = nextThin(x);
    last = std::min<Coord>(last, n - 1 + after);
    for (Coord c = 0; c <= last; ++c, slot = (slot + 1) % kWidth) {
        ring[slot] = nextThin(c + before);
        ColumnRun run = ring[0];
        for (int k = 1; k < kWidth; ++k)
            run = Union(run, ring[k]);
        if (run.lo <= run.hi)
            f(c, ColumnRun{run.lo - before, run.hi + after});
    }
}

} // namespace

template <bool kLog, int kWidth>
void Canvas::WidePolylineRuns(const Coord* rows, std::size_t count, Grey pen)
{
    const Coord H = Height();
    const Coord last = static_cast<Coord>(Width()) - 1;
    // Locals, not members: a write through a byte pointer could change any member.
    Grey* const bits = bits_;
    const auto stride = static_cast<std::uint32_t>(stride_);
    if constexpr (!kLog) {
        ForWideColumns<kWidth>(rows, count, last, [&](Coord c, ColumnRun run) {
            const Coord lo = std::max<Coord>(run.lo, 0), hi = std::min<Coord>(run.hi, H - 1);
            for (Coord y = lo; y <= hi; ++y)
                bits[y * stride + c] = pen;
        });
        return;
    }
    // The log grows by whole runs, ahead of the entries: out is the next entry, room the end
    // of what it has grown to.
    std::vector<PixelUndo>& log = *undo_;
    std::size_t used = log.size();
    // About kWidth + 1 pixels a column for a curve of a few pixels a column; left unset.
    log.resize(used + (kWidth + 1) * static_cast<std::size_t>(std::max(Width(), 1)));
    PixelUndo* out = log.data() + used;
    PixelUndo* room = log.data() + log.size();
    ForWideColumns<kWidth>(rows, count, last, [&](Coord c, ColumnRun run) {
        if (const Coord a = c + static_cast<Coord>(kPrefetchAhead); a < static_cast<Coord>(count) && a <= last)
            PrefetchColumn<kWidth>(bits, stride, H, a, rows[a] - (kWidth - 1) / 2);
        const Coord lo = std::max<Coord>(run.lo, 0), hi = std::min<Coord>(run.hi, H - 1);
        if (lo > hi)
            return;
        const auto length = static_cast<std::size_t>(hi - lo + 1);
        if (static_cast<std::size_t>(room - out) < length) {
            used = static_cast<std::size_t>(out - log.data());
            log.resize(used + std::max(length, log.size()));
            out = log.data() + used;
            room = log.data() + log.size();
        }
        auto offset = static_cast<std::uint32_t>(lo * stride + c);
        for (std::size_t k = 0; k < length; ++k, offset += stride) {
            // Every pixel gets an entry, kept only if the pixel changes: no branch to mispredict.
            const Grey old = bits[offset];
            *out = {offset, old};
            out += old != pen;
            bits[offset] = pen;
        }
    });
    log.resize(static_cast<std::size_t>(out - log.data()));
}

void Canvas::Rectangle(Coord x1, Coord y1, Coord x2, Coord y2)
{
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    Touch();
    if (x2 <= x1 || y2 <= y1)   // compared, not subtracted: the corners may be 2^63 apart
        return;
    FillClipped(x1, y1, x2, y2, GreyOf(PenColor));
    if (GreyOf(BrushColor) != GreyOf(PenColor))   // a marker is white on white: the outline fill did it all
        FillClipped(x1 + 1, y1 + 1, x2 - 1, y2 - 1, GreyOf(BrushColor));
}

int Canvas::TextWidth(const std::string& text) const { return InkOf(Face(FontName), text).width; }

int Canvas::TextHeight(const std::string&) const { return Face(FontName).height; }

void Canvas::TextOut(Coord x, Coord y, const std::string& text)
{
    Touch();
    const FontFace& face = Face(FontName);
    const Ink& ink = InkOf(face, text);
    // A cell wholly outside leaves nothing; what is left fits in int.
    if (x >= Width() || y >= Height() || x + ink.width <= 0 || y + face.height <= 0)
        return;
    FillClipped(x, y, x + ink.width, y + face.height, GreyOf(BrushColor));
    const Grey font = GreyOf(FontColor);
    for (const auto& [dx, dy] : ink.pixels) {
        const Coord px = x + dx, py = y + dy;
        if (px >= 0 && px < Width() && py >= 0 && py < Height())
            Put(Row(static_cast<int>(py)), static_cast<int>(px), font);
    }
}

void Canvas::Draw(Coord x, Coord y, const Canvas& src)
{
    Touch();
    const Coord l = std::max<Coord>(x, 0), r = std::min<Coord>(x + src.Width(), Width());
    const Coord t = std::max<Coord>(y, 0), b = std::min<Coord>(y + src.Height(), Height());
    if (l >= r || t >= b)
        return;
    for (Coord row = t; row < b; ++row)
        std::copy_n(src.Row(static_cast<int>(row - y)) + (l - x), r - l, Row(static_cast<int>(row)) + l);
}

void Canvas::Undo(const std::vector<PixelUndo>& log)
{
    Touch();
    Grey* const bits = bits_;
    const PixelUndo* const first = log.data();
    for (const PixelUndo* it = first + log.size(); it != first;) {
        --it;
        bits[it->offset] = it->grey;
    }
}

} // namespace krusora
