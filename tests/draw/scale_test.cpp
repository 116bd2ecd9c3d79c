// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// Scaled displays: the message screens, labels and markers grow with the device pixel ratio
// as the text does, lines stay one pixel thin, and at ratio 1 nothing changes.

#include "draw/background.h"
#include "draw/frame.h"
#include "draw/scale.h"
#include "draw/screens.h"
#include "reference.h"
#include "support/key_names.h"
#include "support/separators.h"
#include "support/test_window.h"

#include <gtest/gtest.h>

namespace krusora {
namespace {

using test::TestWindow;

struct RatioGuard {
    explicit RatioGuard(double ratio) { SetDeviceRatio(ratio); }
    ~RatioGuard() { SetDeviceRatio(1); }
};

class Ratio : public ::testing::TestWithParam<double> {};

// Each line of a message screen shows whole: inside its cell, the picture holds exactly
// what the line drawn alone would, so no later cell erased part of it.
TEST_P(Ratio, MessageLinesKeepClearOfEachOther)
{
    test::SeparatorGuard separators;
    RatioGuard ratio(GetParam());
    const int w = static_cast<int>(931 * GetParam()), h = static_cast<int>(268 * GetParam());
    for (const MessageLines& lines :
         {AboutLines(), ErrorLines("EConvertError", "'x' is not a valid floating point value"), KeysLines(test::EnglishKeyNames())}) {
        TestWindow win(w, h);
        PaintMessage(win, lines);
        const QImage shown = win.Shot(win.im2);
        Canvas& c = win.im2.Surface();
        const int n = static_cast<int>(lines.size()), cell = c.TextHeight("Text");
        for (int k = 0; k < n; ++k) {
            if (lines[k].empty())
                continue;
            Canvas alone(w, h);
            alone.BrushColor = kBlack;
            alone.FillRect(0, 0, w, h);
            alone.FontColor = kWhite;
            const Coord x = w / 2 - alone.TextWidth(lines[k]) / 2, y = h / 2 - cell / 2 + Scaled(15) * (k - (n - 1) / 2);
            ASSERT_GE(y, 0) << "line " << k + 1 << " inside the picture";
            ASSERT_LE(y + cell, h) << "line " << k + 1 << " inside the picture";
            alone.TextOut(x, y, lines[k]);
            int ink = 0;
            for (Coord row = y; row < y + cell; ++row)
                for (Coord col = std::max<Coord>(x, 0); col < std::min<Coord>(x + alone.TextWidth(lines[k]), w); ++col) {
                    ASSERT_EQ(shown.pixel(int(col), int(row)), alone.Pixel(int(col), int(row)))
                        << "ratio " << GetParam() << ", line " << k + 1 << " at " << col << "," << row;
                    ink += alone.Pixel(int(col), int(row)) == kWhite;
                }
            EXPECT_GT(ink, 20) << "line " << k + 1;
        }
    }
}

// Markers, labels and bands at the ratio: the straightforward composition at the same ratio
// gives the same pixels, and a marker is a square of 6 × ratio pixels.
TEST_P(Ratio, TicksAndBackgroundsScaleTheirFixedSizes)
{
    test::SeparatorGuard separators;
    RatioGuard ratio(GetParam());
    const int w = static_cast<int>(400 * GetParam()), h = static_cast<int>(120 * GetParam());
    TestWindow fast(w, h), slow(w, h);
    Canvas bgFast, bgSlow, frame;
    BuildBackground(bgFast, fast, fast.Wave1, fast.Wave2, 10, 1);
    test::ReferenceBackground(bgSlow, slow, slow.Wave1, slow.Wave2, 10, 1);
    EXPECT_TRUE(bgFast.Image() == bgSlow.Image());
    FrameDrawer drawer;
    for (int tick = 0; tick < 3; ++tick) {
        drawer.DrawWaves(fast, fast, fast.Wave1, fast.Wave2, bgFast, 50);
        test::ReferenceTick(slow, slow, slow.Wave1, slow.Wave2, bgSlow, 50, frame);
        for (Picture* p : {&fast.im1, &fast.im2, &fast.im3})
            p->TakeDamage();
        EXPECT_TRUE(fast.Shot(fast.im1) == slow.Shot(slow.im1)) << "tick " << tick;
        EXPECT_TRUE(fast.Shot(fast.im3) == slow.Shot(slow.im3)) << "tick " << tick;
    }
    // The axis stays one pixel thin; the marker at x = 0 is a white square of its side.
    const QImage im = fast.Shot(fast.im1);
    EXPECT_EQ(im.pixel(w / 2, h / 2), kWhite);
    EXPECT_NE(im.pixel(w / 2, h / 2 + 1), kWhite);
    const MarkerSquare m = Marker();
    EXPECT_EQ(m.Side, std::lround(6 * GetParam()));
    int longest = 0, run = 0;   // the white rows of column 1 hold the first marker's side
    for (int y = 0; y < h; ++y) {
        run = im.pixel(1, y) == kWhite ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    EXPECT_GE(longest, m.Side);
}

INSTANTIATE_TEST_SUITE_P(Displays, Ratio, ::testing::Values(1.0, 1.25, 1.5, 2.0),
                         [](const auto& row) { return "x" + std::to_string(int(row.param * 100)); });

TEST(Scale, AtRatioOneEveryFigureIsTheDesigns)
{
    RatioGuard ratio(1);
    EXPECT_EQ(Scaled(15), 15);
    EXPECT_EQ(Scaled(4), 4);
    EXPECT_EQ(Marker().Left, 2);
    EXPECT_EQ(Marker().Side, 6);
    TestWindow win;
    EXPECT_EQ(win.im1.Surface().TextHeight("Text"), 13);
}

} // namespace
} // namespace krusora
