// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The part of a picture a frame draws in, as tiles of a fixed grid, and the region a display
// must repaint when one frame replaces another: the tiles of both.
//
// Every rectangle of a region costs a display a request of its own (to the X server, to the
// compositor) besides its pixels: a curve's pixels in rectangles of their own would be
// thousands of requests a tick, a band of columns from top to bottom of the curve would be
// hundreds of thousands of pixels. Tiles on one grid are the middle way: the rows of tiles
// become the bands of the region as they are, and the runs of tiles in a row its rectangles.

#include "canvas.h"

#include <QRegion>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace krusora {

class DamageTiles {
public:
    static constexpr int kWidth = 16;    // columns of a tile
    static constexpr int kHeight = 16;   // rows of a tile

    // No tiles, on a picture of this size.
    void Clear(int width, int height);
    // The rows lo..hi of column x, clipped to the picture.
    void MarkColumn(Coord x, Coord lo, Coord hi);
    // The columns left..right and rows top..bottom (inclusive), clipped to the picture.
    void MarkRect(Coord left, Coord top, Coord right, Coord bottom);
    // A curve: its line i lies in the columns i - 1 and i, between the rows r[i - 1] and r[i];
    // drawn wide, it reaches `before` pixels further up and left, `after` down and right.
    void MarkCurve(const Coord* r, std::size_t count, int before = 0, int after = 0);

    // The tiles of this frame and of the other, one picture's size, as a region clipped to
    // the picture: one rectangle per run of tiles in a row, rows of equal runs joined.
    QRegion Region(const DamageTiles& other) const;

private:
    int width_ = 0, height_ = 0;
    int columns_ = 0, rows_ = 0;        // of tiles
    std::vector<std::uint8_t> tiles_;   // rows_ x columns_, 1 where drawn
    mutable std::vector<QRect> rects_;  // Region's work list, kept for its capacity
};

} // namespace krusora
