// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas: which pixels a line, a rectangle, a fill and a text touch.

#include "draw/canvas.h"
#include "draw/font.h"
#include "reference.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <set>
#include <utility>
#include <vector>

namespace krusora {
namespace {

using Pixels = std::set<std::pair<int, int>>;

Pixels WhitePixels(const Canvas& c)
{
    Pixels out;
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x)
            if (c.Pixel(x, y) == kWhite)
                out.insert({x, y});
    return out;
}

Canvas Black(int w, int h)
{
    Canvas c(w, h);
    c.BrushColor = kBlack;
    c.FillRect(0, 0, w, h);
    c.PenColor = kWhite;
    c.BrushColor = kWhite;
    return c;
}

struct LineRow {
    const char* name;
    Coord x0, y0, x1, y1;
    Pixels pixels;
};
void PrintTo(const LineRow& row, std::ostream* os) { *os << row.name; }

const LineRow kLines[] = {
    {"horizontal_end_excluded", 1, 2, 5, 2, {{1, 2}, {2, 2}, {3, 2}, {4, 2}}},
    {"vertical_up", 3, 5, 3, 2, {{3, 5}, {3, 4}, {3, 3}}},
    {"zero_length", 4, 4, 4, 4, {}},
    {"one_column_flat", 2, 3, 3, 3, {{2, 3}}},
    {"one_column_one_row", 2, 3, 3, 4, {{2, 3}}},
    {"one_column_steep_down", 2, 1, 3, 5, {{2, 1}, {2, 2}, {3, 3}, {3, 4}}},
    {"one_column_steep_up", 2, 5, 3, 2, {{2, 5}, {2, 4}, {3, 3}}},
    {"one_column_odd", 2, 1, 3, 4, {{2, 1}, {2, 2}, {3, 3}}},
    {"diagonal", 0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}}},
    {"shallow", 0, 0, 4, 1, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
    {"shallow_reversed", 4, 1, 0, 0, {{4, 1}, {3, 1}, {2, 0}, {1, 0}}},
    {"clipped_left", -3, 2, 2, 2, {{0, 2}, {1, 2}}},
};

class LineTo : public ::testing::TestWithParam<LineRow> {};

TEST_P(LineTo, DrawsExactlyTheseSortedPixels)
{
    Canvas c = Black(8, 8);
    c.MoveTo(GetParam().x0, GetParam().y0);
    c.LineTo(GetParam().x1, GetParam().y1);
    EXPECT_EQ(WhitePixels(c), GetParam().pixels);
}

INSTANTIATE_TEST_SUITE_P(Table, LineTo, ::testing::ValuesIn(kLines),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(LineToFar, LinesToFarAwayPointsAreClippedWithoutWalkingThem)
{
    Canvas c = Black(10, 10);
    const Coord far = Coord{1} << 61;
    c.MoveTo(4, 5);
    c.LineTo(5, far);   // runs down column 4 to the bottom edge, in no measurable time
    Pixels expected;
    for (int y = 5; y < 10; ++y)
        expected.insert({4, y});
    EXPECT_EQ(WhitePixels(c), expected);
    c.MoveTo(-far, -far);
    c.LineTo(far, far);   // the main diagonal
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(c.Pixel(i, i), kWhite) << i;
}

TEST(Rectangle, OutlinesWithThePenFillsWithTheBrushEndsExclusive)
{
    Canvas c = Black(10, 10);
    c.PenColor = kGrid;
    c.Rectangle(2, 3, 6, 6);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            const bool inside = x >= 2 && x < 6 && y >= 3 && y < 6;
            const bool border = inside && (x == 2 || x == 5 || y == 3 || y == 5);
            const QRgb want = border ? kGrid : inside ? kWhite : kBlack;
            EXPECT_EQ(c.Pixel(x, y), want) << x << "," << y;
        }
}

// Corners anywhere in 64 bits, their span wider than 64 bits holds: a rectangle over the
// whole picture fills it, one wholly outside leaves it (the sanitizer build traps an overflow).
TEST(Rectangle, CornersAtTheExtremesOfSixtyFourBits)
{
    constexpr Coord lo = std::numeric_limits<Coord>::min(), hi = std::numeric_limits<Coord>::max();
    const struct {
        Coord x1, y1, x2, y2;
        bool covers;
    } cases[] = {
        {lo, lo, hi, hi, true},
        {hi, hi, lo, lo, true},
        {-(Coord{1} << 62) - 5, -(Coord{1} << 62), Coord{1} << 62, (Coord{1} << 62) + 7, true},
        {lo, lo, -1, hi, false},
        {hi - 1, lo, hi, hi, false},
        {lo, lo, lo + 1, lo + 1, false},
    };
    for (const auto& k : cases) {
        Canvas c = Black(5, 4);
        c.PenColor = kGrid;
        c.Rectangle(k.x1, k.y1, k.x2, k.y2);
        EXPECT_EQ(WhitePixels(c).size(), k.covers ? 20U : 0U) << k.x1 << "," << k.y1;
    }
}

TEST(FillRect, RightAndBottomEdgesAreExclusiveAndItClips)
{
    Canvas c = Black(6, 6);
    c.FillRect(-10, 4, 2, 100);
    EXPECT_EQ(WhitePixels(c), (Pixels{{0, 4}, {1, 4}, {0, 5}, {1, 5}}));
}

TEST(Draw, CopiesClippedAtAnyOffset)
{
    Canvas src = Black(3, 3);
    src.FillRect(0, 0, 3, 3);
    Canvas dst = Black(5, 5);
    dst.Draw(3, -1, src);
    EXPECT_EQ(WhitePixels(dst), (Pixels{{3, 0}, {4, 0}, {3, 1}, {4, 1}}));
}

TEST(Serial, ChangesWithEveryDrawingAndSurvivesCopiesOfTheImage)
{
    Canvas c = Black(4, 4);
    const QImage before = c.Image();
    const auto s = c.Serial();
    c.MoveTo(0, 0);
    c.LineTo(3, 0);
    EXPECT_NE(c.Serial(), s);
    EXPECT_EQ(before.pixel(0, 0), kBlack);   // the earlier copy did not change with it
    EXPECT_EQ(c.Pixel(0, 0), kWhite);
}

TEST(Font, TahomaAtElevenPixelsHasTheDesignCellHeight)
{
    Canvas c(10, 10);
    EXPECT_EQ(c.TextHeight("Text"), 13);
    EXPECT_EQ(c.TextHeight("0.8"), 13);
    EXPECT_GT(c.TextWidth("50"), c.TextWidth("5"));
}

TEST(TextOut, FillsTheCellWithTheBrushAndDrawsGlyphsInTheFontColour)
{
    Canvas c = Black(60, 30);
    c.BrushColor = kBlack;
    c.PenColor = kGrid;
    c.FillRect(0, 0, 60, 30);
    c.BrushColor = kBlack;
    c.FontColor = kWhite;
    c.TextOut(5, 7, "40");
    const int w = c.TextWidth("40");
    const int h = c.TextHeight("40");
    int white = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 60; ++x) {
            const bool inCell = x >= 5 && x < 5 + w && y >= 7 && y < 7 + h;
            const QRgb p = c.Pixel(x, y);
            if (!inCell)
                EXPECT_EQ(p, kBlack) << x << "," << y;
            else
                EXPECT_TRUE(p == kBlack || p == kWhite) << x << "," << y;   // no antialiasing
            white += p == kWhite;
        }
    EXPECT_GT(white, 10);
    c.TextOut(-(Coord{1} << 61), 0, "far away");   // nothing, and no overflow
}

// Texts are set once and their pixels reused: they must be the pixels that Qt's font engine
// draws straight into the picture, clipped at any edge, and the same at the second use.
TEST(TextOut, GivesThePixelsOfTheFontEngineDrawingStraightIntoThePicture)
{
    const FontFace& face = Face(QStringLiteral("Tahoma"));
    const std::pair<int, int> places[] = {{5, 7}, {-6, 3}, {50, -4}, {70, 24}};
    for (const char* text : {"0", "-10", "1E-017", "KRUSORA 1.0.0.0", "uppstått åtgärden", "jfÅÄÖ,;"}) {
        for (const auto& [x, y] : places) {
            for (int use = 0; use < 2; ++use) {
                Canvas c = Black(80, 30);
                c.BrushColor = kGrid;   // the cell shows against the black
                c.FontColor = kWhite;
                c.TextOut(x, y, text);

                QImage expected(80, 30, QImage::Format_RGB32);
                expected.fill(kBlack);
                const QString s = QString::fromUtf8(text);
                const int w = face.metrics.horizontalAdvance(s);
                QPainter p(&expected);
                p.fillRect(QRect(x, y, w, face.height), QColor::fromRgb(kGrid));
                p.setFont(face.font);
                p.setPen(QColor::fromRgb(kWhite));
                p.drawText(QPoint(x, y + face.ascent), s);
                p.end();
                EXPECT_TRUE(c.Image().convertToFormat(QImage::Format_RGB32) == expected) << text << " at " << x << "," << y << ", use " << use;
            }
        }
    }
}

} // namespace
} // namespace krusora

namespace krusora {
namespace {

// Up to 45 rows around a small picture, one in ten as far out as the program clips them.
std::vector<Coord> RandomRows(std::mt19937& rng)
{
    std::vector<Coord> rows(1 + rng() % 45);
    for (auto& r : rows)
        r = rng() % 10 == 0 ? ClipCoord((rng() % 2 ? 1 : -1) * (Coord{1} << 62)) : static_cast<Coord>(rng() % 60) - 10;
    return rows;
}

TEST(Polyline, DrawsWhatMoveToAndLineToDrawAndItsUndoLogPutsEverythingBack)
{
    std::mt19937 rng(99);
    for (int round = 0; round < 300; ++round) {
        const int w = 1 + static_cast<int>(rng() % 40), h = 1 + static_cast<int>(rng() % 40);
        const std::vector<Coord> rows = RandomRows(rng);
        Canvas a = Black(w, h), b = Black(w, h);
        for (int k = 0; k < 20; ++k) {   // something under the curve to put back
            a.BrushColor = b.BrushColor = 0xFF000000u | static_cast<QRgb>(rng());
            const Coord x = rng() % w, y = rng() % h;
            a.FillRect(x, y, x + 3, y + 2);
            b.FillRect(x, y, x + 3, y + 2);
        }
        const QImage before = a.Image().copy();
        std::vector<PixelUndo> log;
        a.SetUndoLog(&log);
        a.Polyline(rows.data(), rows.size());
        a.Rectangle(3, 3, 9, 9);   // over the curve: put back in reverse order
        a.SetUndoLog(nullptr);
        for (std::size_t i = 1; i < rows.size(); ++i) {
            b.MoveTo(static_cast<Coord>(i) - 1, rows[i - 1]);
            b.LineTo(static_cast<Coord>(i), rows[i]);
        }
        b.Rectangle(3, 3, 9, 9);
        ASSERT_TRUE(a.Image() == b.Image()) << "round " << round;
        a.Undo(log);
        ASSERT_TRUE(a.Image() == before) << "round " << round;
    }
}

// A wide curve is the one-pixel curve with every pixel grown to a square, centred on it for
// width 3: against the plain drawing of ReferenceWideLines, on pictures with something under
// the curve, rows far outside included; the undo log puts everything back.
TEST(WidePolyline, IsTheThinCurveWithEveryPixelGrownToASquare)
{
    std::mt19937 rng(7);
    for (int round = 0; round < 600; ++round) {
        const int width = 1 + round % 3;
        const int w = 1 + static_cast<int>(rng() % 40), h = 1 + static_cast<int>(rng() % 40);
        const std::vector<Coord> rows = RandomRows(rng);
        Canvas a = Black(w, h), b = Black(w, h);
        for (int k = 0; k < 20; ++k) {   // some of it white already, as the curve
            a.BrushColor = b.BrushColor = k % 4 == 0 ? kWhite : 0xFF000000u | static_cast<QRgb>(rng());
            const Coord x = rng() % w, y = rng() % h;
            a.FillRect(x, y, x + 3, y + 2);
            b.FillRect(x, y, x + 3, y + 2);
        }
        a.PenColor = b.PenColor = kWhite;
        const QImage before = a.Image().copy();
        std::vector<PixelUndo> log;
        a.SetUndoLog(&log);
        a.WidePolyline(rows.data(), rows.size(), width);
        a.SetUndoLog(nullptr);
        test::ReferenceWideLines(b, rows, width);
        ASSERT_TRUE(a.Image() == b.Image()) << "round " << round << ", width " << width;
        // An entry for every pixel changed and for no other: each is drawn once.
        std::size_t changed = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                changed += before.pixel(x, y) != a.Pixel(x, y);
        ASSERT_EQ(log.size(), changed) << "round " << round;
        a.Undo(log);
        ASSERT_TRUE(a.Image() == before) << "round " << round;
    }
}

TEST(WidePolyline, AtWidthThreeCoversTheRowsAboveAndBelowAndTheColumnsBeside)
{
    Canvas c = Black(9, 7);
    c.PenColor = kWhite;
    const std::vector<Coord> rows = {3, 3, 3, 3, 3, 3};   // one flat line: columns 0..4, row 3
    c.WidePolyline(rows.data(), rows.size(), 3);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 9; ++x)
            EXPECT_EQ(c.Pixel(x, y) == kWhite, x <= 5 && y >= 2 && y <= 4) << x << "," << y;
}

} // namespace
} // namespace krusora
