// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// The damage tiles: the region handed to the display must be exactly the union of the tiles
// of both frames, clipped to the picture, whatever shapes the tiles make.

#include "draw/damage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace krusora {
namespace {

constexpr int kW = DamageTiles::kWidth;
constexpr int kH = DamageTiles::kHeight;

// The same tiles the plain way: a rectangle per tile, united one by one.
QRegion TileUnion(const std::vector<QPoint>& tiles, int width, int height)
{
    QRegion r;
    for (const QPoint& t : tiles)
        r += QRect(t.x() * kW, t.y() * kH, kW, kH) & QRect(0, 0, width, height);
    return r;
}

TEST(DamageTiles, RegionIsTheUnionOfTheTilesOfBothFrames)
{
    std::mt19937 rng(7);
    const std::pair<int, int> sizes[] = {{931, 268}, {3840, 708}, {5, 3}, {kW * 4, kH * 4}, {kW * 4 + 1, kH * 3 - 1}};
    for (int round = 0; round < 200; ++round) {
        const auto [width, height] = sizes[round % std::size(sizes)];
        const int columns = (width + kW - 1) / kW, rows = (height + kH - 1) / kH;
        DamageTiles now, before;
        now.Clear(width, height);
        before.Clear(width, height);
        std::vector<QPoint> marked;
        // Few tiles, many tiles, or whole rows repeated below each other (joined rows).
        const int count = static_cast<int>(rng() % (round % 3 == 0 ? 8 : 200));
        for (int k = 0; k < count; ++k) {
            const int c = static_cast<int>(rng() % columns), r = static_cast<int>(rng() % rows);
            const int tall = round % 4 == 1 ? static_cast<int>(rng() % 5) : 0;
            DamageTiles& into = rng() % 2 ? now : before;
            for (int dr = 0; dr <= tall && r + dr < rows; ++dr) {
                into.MarkColumn(std::min(c * kW + static_cast<int>(rng() % kW), width - 1), (r + dr) * kH, (r + dr) * kH);
                marked.emplace_back(c, r + dr);
            }
        }
        const QRegion region = now.Region(before);
        const QRegion expected = TileUnion(marked, width, height);
        ASSERT_TRUE(region.xored(expected).isEmpty()) << "round " << round;
        // The same rectangles as Qt's own form of it, so that every operation on it holds.
        ASSERT_EQ(std::vector<QRect>(region.begin(), region.end()), std::vector<QRect>(expected.begin(), expected.end()))
            << "round " << round;
        ASSERT_EQ(region.boundingRect() & QRect(0, 0, width, height), region.boundingRect());
    }
}

TEST(DamageTiles, MarksClipToThePictureAndReachEveryTileTheyCover)
{
    struct Case {
        const char* what;
        Coord left, top, right, bottom;   // MarkRect, inclusive
        QRegion expected;
    };
    const int W = kW * 5, H = kH * 4;
    const Case cases[] = {
        {"inside one tile", 1, 1, 2, 2, QRegion(0, 0, kW, kH)},
        {"across a tile corner", kW - 1, kH - 1, kW, kH, QRegion(0, 0, 2 * kW, 2 * kH)},
        {"far outside every edge", -(Coord{1} << 61), -(Coord{1} << 61), Coord{1} << 61, Coord{1} << 61, QRegion(0, 0, W, H)},
        {"left of the picture", -10, 0, -1, kH, QRegion()},
        {"below the picture", 0, H, W, H + 5, QRegion()},
        {"empty, right before left", 5 * kW - 1, 0, kW, 0, QRegion()},
    };
    for (const Case& c : cases) {
        DamageTiles tiles, none;
        tiles.Clear(W, H);
        none.Clear(W, H);
        tiles.MarkRect(c.left, c.top, c.right, c.bottom);
        EXPECT_EQ(tiles.Region(none), c.expected) << c.what;
    }
}

TEST(DamageTiles, ACurveMarksTheTilesOfEachOfItsLinesInBothTheirColumns)
{
    std::mt19937 rng(11);
    const Coord far = Coord{1} << 61;
    for (int round = 0; round < 300; ++round) {
        const int width = 1 + static_cast<int>(rng() % 200), height = 1 + static_cast<int>(rng() % 120);
        // Up to two columns more than the picture, or fewer; rows near, outside and far outside.
        const std::size_t count = static_cast<std::size_t>(std::max(0, width + 1 + static_cast<int>(rng() % 5) - 3));
        std::vector<Coord> rows(count);
        Coord y = static_cast<Coord>(rng() % height);
        for (Coord& r : rows) {
            const int kind = static_cast<int>(rng() % 20);
            y = kind == 0 ? -far : kind == 1 ? far : kind < 5 ? static_cast<Coord>(rng() % (3 * height)) - height
                                                                   : y + static_cast<Coord>(rng() % 9) - 4;
            r = y;
        }
        DamageTiles curve, columns, none;
        for (DamageTiles* t : {&curve, &columns, &none})
            t->Clear(width, height);
        curve.MarkCurve(rows.data(), rows.size());
        for (std::size_t i = 1; i < rows.size(); ++i) {
            const Coord lo = std::min(rows[i - 1], rows[i]), hi = std::max(rows[i - 1], rows[i]);
            columns.MarkColumn(static_cast<Coord>(i) - 1, lo, hi);
            columns.MarkColumn(static_cast<Coord>(i), lo, hi);
        }
        ASSERT_TRUE(curve.Region(none).xored(columns.Region(none)).isEmpty()) << "round " << round;
    }
}

TEST(DamageTiles, TilesOfAnotherSizeAreIgnored)
{
    DamageTiles now, old;
    now.Clear(100, 50);
    old.Clear(300, 50);
    old.MarkColumn(250, 0, 40);
    now.MarkColumn(3, 0, 0);
    EXPECT_EQ(now.Region(old), QRegion(0, 0, kW, kH));
}

} // namespace
} // namespace krusora
