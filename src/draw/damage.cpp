// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#include "damage.h"

#include <algorithm>

namespace krusora {

void DamageTiles::Clear(int width, int height)
{
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    columns_ = (width_ + kWidth - 1) / kWidth;
    rows_ = (height_ + kHeight - 1) / kHeight;
    tiles_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), 0);
}

void DamageTiles::MarkColumn(Coord x, Coord lo, Coord hi)
{
    if (x < 0 || x >= width_)
        return;
    lo = std::max<Coord>(lo, 0);
    hi = std::min<Coord>(hi, height_ - 1);
    if (lo > hi)
        return;
    const std::size_t column = static_cast<std::size_t>(x) / kWidth;
    for (Coord row = lo / kHeight; row <= hi / kHeight; ++row)
        tiles_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) + column] = 1;
}

void DamageTiles::MarkRect(Coord left, Coord top, Coord right, Coord bottom)
{
    left = std::max<Coord>(left, 0);
    right = std::min<Coord>(right, width_ - 1);
    for (Coord column = left / kWidth; left <= right && column <= right / kWidth; ++column)
        MarkColumn(std::max(column * kWidth, left), top, bottom);
}

void DamageTiles::MarkCurve(const Coord* r, std::size_t count, int before, int after)
{
    // The rows a run of columns draws in are one interval, since each column's rows include
    // r[column] and so does the next column's: a tile column needs only the least and the
    // greatest row of the lines that reach it.
    if (count < 2 || width_ == 0 || height_ == 0)   // a picture without a column or a row has no tile
        return;
    const std::size_t lastColumn = std::min(count + static_cast<std::size_t>(after), static_cast<std::size_t>(width_)) - 1;
    for (std::size_t first = 0; first <= lastColumn; first += kWidth) {
        const std::size_t last = std::min(first + kWidth - 1, lastColumn);
        // The one-pixel columns whose squares reach these, their lines, and so the rows
        // from one before.
        const std::size_t u = first - std::min(first, static_cast<std::size_t>(after));
        const std::size_t v = last + static_cast<std::size_t>(before);
        const std::size_t from = std::max<std::size_t>(1, u) - 1, to = std::min(count - 1, v + 1);
        if (from > to)
            continue;
        Coord lo = r[from], hi = r[from];
        for (std::size_t j = from + 1; j <= to; ++j) {
            lo = std::min(lo, r[j]);
            hi = std::max(hi, r[j]);
        }
        MarkColumn(static_cast<Coord>(first), lo - before, hi + after);
    }
}

QRegion DamageTiles::Region(const DamageTiles& other) const
{
    const bool both = other.tiles_.size() == tiles_.size() && other.columns_ == columns_;
    std::vector<QRect>& rects = rects_;
    rects.clear();
    std::size_t bandStart = 0, bandEnd = 0;   // the rectangles of the row of tiles above
    for (int row = 0; row < rows_; ++row) {
        const std::uint8_t* mine = tiles_.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_);
        const std::uint8_t* theirs = both ? other.tiles_.data() + (mine - tiles_.data()) : nullptr;
        const int top = row * kHeight;
        const int bottom = std::min(top + kHeight, height_);
        const std::size_t start = rects.size();
        for (int column = 0; column < columns_;) {
            auto marked = [&](int c) { return mine[c] != 0 || (theirs && theirs[c] != 0); };
            if (!marked(column)) {
                ++column;
                continue;
            }
            const int first = column;
            while (column < columns_ && marked(column))
                ++column;
            const int left = first * kWidth;
            rects.emplace_back(left, top, std::min(column * kWidth, width_) - left, bottom - top);
        }
        // A row with the runs of the row above extends its rectangles instead.
        const std::size_t count = rects.size() - start;
        const bool same = count != 0 && count == bandEnd - bandStart &&
                          rects[bandEnd - 1].bottom() + 1 == top &&
                          std::equal(rects.begin() + static_cast<std::ptrdiff_t>(start), rects.end(),
                                     rects.begin() + static_cast<std::ptrdiff_t>(bandStart),
                                     [](const QRect& a, const QRect& b) { return a.left() == b.left() && a.right() == b.right(); });
        if (same) {
            for (std::size_t k = bandStart; k < bandEnd; ++k)
                rects[k].setBottom(bottom - 1);
            rects.resize(start);
        } else if (count != 0) {
            bandStart = start;
            bandEnd = rects.size();
        }
    }
    QRegion region;
    region.setRects(rects.data(), static_cast<int>(rects.size()));
    return region;
}

} // namespace krusora
