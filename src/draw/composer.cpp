// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#include "composer.h"

#include "scale.h"

#include <algorithm>
#include <climits>

namespace krusora {

Composer::Composer() { frame_.PenColor = kWhite; }

void DrawShape(Canvas& c, const FrameShape& shape)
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

void Composer::Bands::Compute(const FrameShape& shape, int width, int height)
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

void Composer::Bands::Report(const Memo& previous, Picture& picture) const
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

void Composer::Compose(int slot, Picture& picture, const Canvas& background, const FrameShape& shape)
{
    Canvas& surface = picture.Surface();
    Memo& memo = memos_[slot];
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

} // namespace krusora
