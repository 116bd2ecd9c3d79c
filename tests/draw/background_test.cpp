// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// The background: axis, grid lines, labels, and where each failure stops it.

#include "draw/background.h"
#include "draw/frame.h"
#include "reference.h"
#include "support/separators.h"
#include "support/test_window.h"
#include "wave/errors.h"

#include <gtest/gtest.h>

#include <vector>

namespace krusora {
namespace {

using test::SeparatorGuard;
using test::TestWindow;

struct BackgroundTest : ::testing::Test {
    SeparatorGuard guard;
    TestWindow win;
    Canvas bg;

    void Build(Extended xs = 10, Extended ys = 1)
    {
        BuildBackground(bg, win, win.Wave1, win.Wave2, xs, ys);
    }
    // Grey pixels of a column, counted away from the axis and the labels.
    bool GreyColumn(int x) const { return bg.Pixel(x, 20) == kGrid && bg.Pixel(x, 200) == kGrid; }
    bool GreyRow(int y) const { return bg.Pixel(300, y) == kGrid && bg.Pixel(900, y) == kGrid; }
    std::vector<int> GreyColumns() const
    {
        std::vector<int> out;
        for (int x = 0; x < bg.Width(); ++x)
            if (GreyColumn(x))
                out.push_back(x);
        return out;
    }
    std::vector<int> GreyRows() const
    {
        std::vector<int> out;
        for (int y = 0; y < bg.Height(); ++y)
            if (GreyRow(y))
                out.push_back(y);
        return out;
    }
    // The rows and columns of the white pixels in a box.
    QRect WhiteBox(QRect box) const
    {
        QRect found;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                if (x >= 0 && y >= 0 && x < bg.Width() && y < bg.Height() && bg.Pixel(x, y) == kWhite)
                    found |= QRect(x, y, 1, 1);
        return found;
    }
};

TEST_F(BackgroundTest, DesignValuesPutTheAxisGridAndLabelsInTheirPlaces)
{
    Build();
    ASSERT_EQ(bg.Width(), 931);
    ASSERT_EQ(bg.Height(), 268);
    for (int x = 40; x < 931; ++x)   // left of 40 the label "0" covers it; grid lines cross it
        ASSERT_EQ(bg.Pixel(x, 134), x == 186 || x == 372 || x == 559 || x == 745 ? kGrid : kWhite) << x;
    EXPECT_EQ(GreyColumns(), (std::vector<int>{186, 372, 559, 745}));
    EXPECT_EQ(GreyRows(), (std::vector<int>{0, 27, 54, 80, 107, 161, 188, 214, 241}));
    EXPECT_EQ(bg.Pixel(0, 20), kBlack);   // no line for x = 0

    // "10" to "40" centred on their lines, tops on row 138, 13 rows high.
    for (int c : {186, 372, 559, 745}) {
        const std::string label = std::to_string((c == 186 ? 1 : c == 372 ? 2 : c == 559 ? 3 : 4) * 10);
        const int w = bg.TextWidth(label);
        const QRect cell(c - w / 2, 138, w, 13);
        const QRect ink = WhiteBox(cell.adjusted(-3, -3, 3, 3));
        EXPECT_TRUE(cell.contains(ink)) << label;
        EXPECT_GE(ink.height(), 7) << label;
        EXPECT_EQ(bg.Pixel(c, 137), kGrid) << "the line shows above the label cell";
    }
    // "1" above the axis at the left edge, its cell 6 rows above its line.
    const QRect one = WhiteBox(QRect(0, 95, 30, 11));
    EXPECT_TRUE(QRect(4, 101, bg.TextWidth("1"), 13).contains(one));
    EXPECT_FALSE(one.isEmpty());
    // "-5" is partly visible at the bottom edge (its line is row 268, outside).
    EXPECT_FALSE(WhiteBox(QRect(4, 262, 20, 6)).isEmpty());
}

TEST_F(BackgroundTest, OddHeightPutsTheAxisOnRow133AndMirrorsTheGridAboutIt)
{
    win.height = 267;
    Build();
    EXPECT_EQ(bg.Pixel(500, 133), kWhite);
    EXPECT_TRUE(GreyRow(106));
    EXPECT_TRUE(GreyRow(160));
    EXPECT_FALSE(GreyRow(107));
}

TEST_F(BackgroundTest, WiderSpacingAndTallerScaleMoveTheLines)
{
    Build(15, 2);
    EXPECT_EQ(GreyColumns(), (std::vector<int>{279, 559, 838}));
    EXPECT_EQ(GreyRows(), (std::vector<int>{27, 80, 188, 241}));
}

TEST_F(BackgroundTest, ASymmetricIntervalHasNoGridLeftOfZero)
{
    win.Put(Field::X1, "-50");
    Build();
    EXPECT_EQ(GreyColumns(), (std::vector<int>{559, 652, 745, 838}));
    const QRect zero = WhiteBox(QRect(450, 136, 30, 16));
    EXPECT_FALSE(zero.isEmpty());
    EXPECT_LE(std::abs((zero.left() + zero.right()) / 2 - 466), 2);
    EXPECT_TRUE(WhiteBox(QRect(40, 136, 400, 16)).isEmpty());   // right of the y labels
}

struct FailureRow {
    const char* name;
    Field field;
    const char* text;
    Extended xs, ys, amp2;
    const char* kind;
    bool verticalLines;   // drawn before the failure
};
void PrintTo(const FailureRow& row, std::ostream* os) { *os << row.name; }

const FailureRow kFailures[] = {
    {"unreadable_x2", Field::X2, "5O", 10, 1, 2, "EConvertError", false},
    {"unreadable_x1", Field::X1, "", 10, 1, 2, "EConvertError", false},
    {"equal_ends", Field::X1, "50", 10, 1, 2, "EZeroDivide", false},
    {"zero_xscale", Field::X1, "0", 0, 1, 2, "EZeroDivide", false},
    {"zero_yscale", Field::X1, "0", 10, 0, 2, "EZeroDivide", true},
    {"amplitudes_cancel", Field::X1, "0", 10, 1, -3, "EInvalidOp", true},
};

class BackgroundFailure : public BackgroundTest, public ::testing::WithParamInterface<FailureRow> {};

TEST_P(BackgroundFailure, StopsAtItsStepKeepingWhatWasDrawn)
{
    const auto& row = GetParam();
    win.Put(row.field, row.text);
    win.Wave2.Amp = row.amp2;
    try {
        Build(row.xs, row.ys);
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.ClassName(), row.kind);
    }
    EXPECT_EQ(bg.Pixel(500, 134), kWhite) << "the axis comes before any failure";
    EXPECT_EQ(GreyColumn(186), row.verticalLines);
    EXPECT_TRUE(GreyRows().empty());
}

INSTANTIATE_TEST_SUITE_P(Table, BackgroundFailure, ::testing::ValuesIn(kFailures),
                         [](const auto& row) { return std::string(row.param.name); });

// The largest grid count there is: X2 = 2^63 - 1 with a spacing of 1. Every index up to it
// exists, the last line stands at column W, and nothing overflows on the way.
TEST_F(BackgroundTest, TheLargestGridCountDrawsWithoutOverflow)
{
    win.Put(Field::X2, "9223372036854775807");
    Canvas fast;
    BuildBackground(fast, win, win.Wave1, win.Wave2, 1, 1);
    FrameDrawer drawer;
    drawer.DrawWaves(win, win, win.Wave1, win.Wave2, fast, 50);
    EXPECT_EQ(win.Text(Field::CLOCK), "0.050");
}

TEST_F(BackgroundTest, EqualEndsAtZeroAreAnInvalidOperation)
{
    win.Put(Field::X2, "0");
    EXPECT_THROW(Build(), EInvalidOp);
}

TEST_F(BackgroundTest, NegativeCountsLeaveThatFamilyOut)
{
    win.Put(Field::X2, "-10");
    win.Put(Field::X1, "-60");
    Build();
    EXPECT_TRUE(GreyColumns().empty());
    EXPECT_FALSE(GreyRows().empty());
}

TEST_F(BackgroundTest, LongGridLoopsGiveThePlainLoopsPixels)
{
    // 11667 grid positions and 10000 rows: past the plain loop, still quick to check.
    win.Put(Field::X1, "-3");
    win.Put(Field::X2, "7");
    win.Wave1.Amp = 1;
    win.Wave2.Amp = 0.5L;
    Canvas reference;
    test::ReferenceBackground(reference, win, win.Wave1, win.Wave2, 0.0006L, 0.00015L);
    Build(0.0006L, 0.00015L);
    EXPECT_TRUE(bg.Image() == reference.Image());
}

TEST_F(BackgroundTest, HugeGridCountsEndWithASolidGrid)
{
    Build(1e-15L, 1e-15L);   // 5e16 columns and 5e15 rows of grid positions: must not hang
    EXPECT_EQ(bg.Pixel(500, 20), kGrid);
    EXPECT_EQ(bg.Pixel(501, 21), kGrid);
}

} // namespace
} // namespace krusora
