// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// One tick: the clock, the three frames, which picture is left alone, and the failures.

#include "draw/background.h"
#include "draw/frame.h"
#include "draw/screens.h"
#include "support/separators.h"
#include "support/test_window.h"
#include "wave/errors.h"
#include "wave/mapping.h"
#include "wave/numtext.h"

#include <gtest/gtest.h>

#include <vector>

namespace krusora {
namespace {

using test::SeparatorGuard;
using test::TestWindow;

// Checks single ticks of the wave animation against values worked out separately with the mapping
// and wave functions. The fixture holds a window of fields and pictures, a background and a
// drawer. A test sets fields, has Start build the background from them, then lets Tick advance the
// clock field and draw wave 1 into im1, wave 2 into im2 and their sum into im3. Start has to come
// before the first Tick, and fields changed after it reach the ticks but not the grid already
// drawn. The later tests feed in unreadable or degenerate fields and check what was already
// written when the tick failed.
struct TickTest : ::testing::Test {
    SeparatorGuard guard;
    TestWindow win;
    Canvas bg;
    FrameDrawer drawer;

    void Start()
    {
        BuildBackground(bg, win, win.Wave1, win.Wave2, StrToFloat(win.Text(Field::XSCALE)),
                        StrToFloat(win.Text(Field::YSCALE)));
    }
    // The step is in milliseconds: 50 moves a clock of 0 to 0.050.
    void Tick(std::int32_t step = 50) { drawer.DrawWaves(win, win, win.Wave1, win.Wave2, bg, step); }

    Extended Clock() { return StrToFloat(win.Text(Field::CLOCK)); }
    // Holds only for the interval 0 to 50 and a picture of 931 x 268; tests with other ends or
    // sizes build their own map. The half height is the sum of both amplitudes, so all three
    // pictures share one vertical scale.
    ScreenMap Map() { return {0, 50, 931, 268, Add(win.Wave1.Amp, win.Wave2.Amp)}; }

    // Columns whose 6 x 6 marker square, centred as drawn, is all white in a picture.
    static bool SquareAt(const QImage& img, Coord c, Coord r)
    {
        // Six pixels each way, from two before the centre to three after it. Pixels outside the
        // picture are skipped: for column 931 only columns 929 and 930 are looked at, and a square
        // wholly outside passes.
        for (Coord y = r - 2; y <= r + 3; ++y)
            for (Coord x = c - 2; x <= c + 3; ++x)
                if (x >= 0 && y >= 0 && x < img.width() && y < img.height() &&
                    img.pixel(static_cast<int>(x), static_cast<int>(y)) != kWhite)
                    return false;
        return true;
    }
};

TEST_F(TickTest, FirstTickAdvancesTheClockToFiftyMilliseconds)
{
    Start();
    Tick();
    EXPECT_EQ(win.Text(Field::CLOCK), "0.050");
}

TEST_F(TickTest, DesignSettingsDrawCurveAndMarkersAtTheClockOfTheField)
{
    Start();
    Tick();
    // The frame shows the time after the step, not the time the field held before the tick.
    const Extended t = 0.05L;
    const ScreenMap m = Map();
    const QImage im1 = win.Shot(win.im1);
    // Every column's own row is white: each line starts there.
    for (std::int64_t i = 0; i < 931; ++i) {
        const Coord r = m.Sy(WaveValue(win.Wave1, m.Lx(i), t));
        ASSERT_EQ(im1.pixel(static_cast<int>(i), static_cast<int>(r)), kWhite) << i;
    }
    // Markers at x = 0, 10, ... 50: columns 0, 186, 372, 559, 745, 931 (half outside).
    const std::int64_t columns[] = {0, 186, 372, 559, 745, 931};
    for (int j = 0; j <= 5; ++j) {
        // The phase is t * Omega - 10 * j * WaveNum + Phase, where 10 is the marker distance from
        // XSCALE.
        const Extended y = Mul(Sin(Add(Sub(Mul(t, win.Wave1.Omega), Mul(10, Mul(j, win.Wave1.WaveNum))),
                                       win.Wave1.Phase)),
                               win.Wave1.Amp);
        // Places round to the nearest column: x = 10 gives 186.2 and so 186, x = 30 gives 558.6
        // and so 559.
        EXPECT_EQ(m.Sx(10 * j), columns[j]);
        EXPECT_TRUE(SquareAt(im1, columns[j], m.Sy(y))) << j;
    }
    // The superposition is the sum of the two, from the buffer.
    const QImage im3 = win.Shot(win.im3);
    for (std::int64_t i = 0; i < 931; i += 7) {
        const Extended x = m.Lx(i);
        // The heights are added before Sy rounds to a row; adding two rounded rows could land a
        // pixel off.
        const Coord r = m.Sy(Add(WaveValue(win.Wave1, x, t), WaveValue(win.Wave2, x, t)));
        ASSERT_EQ(im3.pixel(static_cast<int>(i), static_cast<int>(r)), kWhite) << i;
    }
    // What is not curve or marker is background.
    EXPECT_EQ(im1.pixel(100, 3), bg.Pixel(100, 3));
}

TEST_F(TickTest, PicturesWhoseConditionsAreFalseKeepTheirContent)
{
    Start();
    // The message screen serves as known content: a tick that copied even the bare background into
    // im1 or im3 would show up in the comparison.
    PaintAbout(win);
    const QImage aboutIm1 = win.Shot(win.im1);
    const QImage aboutIm3 = win.Shot(win.im3);
    // Both flags must be off for the picture to be left alone; a curve or markers by themselves
    // still cause a redraw.
    win.Wave1.Show = win.Wave1.Points = false;
    win.SetChecked(Check::cbSUPER, false);
    win.SetChecked(Check::cbSuperN, false);
    Tick();
    Tick();
    EXPECT_TRUE(win.Shot(win.im1) == aboutIm1);
    EXPECT_TRUE(win.Shot(win.im3) == aboutIm3);
    EXPECT_FALSE(win.Shot(win.im2) == aboutIm1);
}

TEST_F(TickTest, SuperpositionMarkersAloneOverTheBackground)
{
    Start();
    win.SetChecked(Check::cbSUPER, false);
    Tick();
    const QImage im3 = win.Shot(win.im3);
    int differing = 0;
    for (int y = 0; y < 268; ++y)
        for (int x = 0; x < 931; ++x)
            differing += im3.pixel(x, y) != bg.Pixel(x, y);
    // Six squares of 36 pixels at most, the last one half outside.
    EXPECT_GT(differing, 0);
    // A curve would whiten a pixel in each of the 931 columns, so staying within 216 shows that
    // only markers were added.
    EXPECT_LE(differing, 6 * 36);
}

TEST_F(TickTest, AHiddenSecondWaveKeepsItsMarkersAndTheSumIsEvaluatedDirectly)
{
    Start();
    // Hiding wave 2 takes its curve out of im2 only; its height still counts in the sum in im3.
    win.Wave2.Show = false;
    Tick();
    const ScreenMap m = Map();
    const Extended t = 0.05L;
    const QImage im2 = win.Shot(win.im2);
    int differing = 0;
    for (int y = 0; y < 268; ++y)
        for (int x = 0; x < 931; ++x)
            differing += im2.pixel(x, y) != bg.Pixel(x, y);
    EXPECT_LE(differing, 6 * 36);
    const QImage im3 = win.Shot(win.im3);
    for (std::int64_t i = 0; i < 931; i += 5) {
        const Extended x = m.Lx(i);
        const Coord r = m.Sy(Add(WaveValue(win.Wave1, x, t), WaveValue(win.Wave2, x, t)));
        ASSERT_EQ(im3.pixel(static_cast<int>(i), static_cast<int>(r)), kWhite) << i;
    }
}

TEST_F(TickTest, AnXscaleChangeMovesTheMarkersButNotTheGrid)
{
    Start();
    // Without the curve, white squares can only come from the markers.
    win.Wave1.Show = false;
    win.Put(Field::XSCALE, "5");
    Tick();
    const QImage im1 = win.Shot(win.im1);
    const ScreenMap m = Map();
    for (int j = 0; j <= 10; ++j) {
        const Extended y = Mul(Sin(Add(Sub(Mul(0.05L, win.Wave1.Omega), Mul(5, Mul(j, win.Wave1.WaveNum))),
                                       win.Wave1.Phase)),
                               win.Wave1.Amp);
        EXPECT_TRUE(SquareAt(im1, m.Sx(5 * j), m.Sy(y))) << j;
    }
    // Column 93 is where x = 5 falls (5 / 50 * 931 = 93.1), so a grid that had followed the new
    // XSCALE would have a line here.
    EXPECT_EQ(im1.pixel(93, 20), kBlack);   // x = 2.5: no grid line there
}

TEST_F(TickTest, MarkersLeftOfTheIntervalFallOutside)
{
    // Set before Start, so that grid and ticks use the same interval.
    win.Put(Field::X1, "20");
    Start();
    win.Wave1.Show = false;
    Tick();
    const QImage im1 = win.Shot(win.im1);
    const ScreenMap m{20, 50, 931, 268, 5};
    // (10 - 20) / 30 * 931 is about -310.3: places left of the interval stay negative and are not
    // pulled to column 0.
    EXPECT_EQ(m.Sx(10), -310);
    // Markers are counted from x = 0, not from X1, so the first one inside is j = 2, at column 0.
    for (int j = 2; j <= 5; ++j) {
        const Extended y = Mul(Sin(Add(Sub(Mul(0.05L, win.Wave1.Omega), Mul(10, Mul(j, win.Wave1.WaveNum))),
                                       win.Wave1.Phase)),
                               win.Wave1.Amp);
        EXPECT_TRUE(SquareAt(im1, m.Sx(10 * j), m.Sy(y))) << j;
    }
    int differing = 0;
    for (int y = 0; y < 268; ++y)
        for (int x = 0; x < 931; ++x)
            differing += im1.pixel(x, y) != bg.Pixel(x, y);
    EXPECT_LE(differing, 36 * 4);   // 20, 30, 40 and half of 50; 0 and 10 outside
}

TEST_F(TickTest, TheClockReadsBackPastOneThousandSeconds)
{
    Start();
    win.Put(Field::CLOCK, "999.990");
    Tick();
    // Each tick starts from the text the last one wrote, so that text must stay readable as a
    // number past 1000.
    EXPECT_EQ(win.Text(Field::CLOCK), "1000.040");
    Tick();
    EXPECT_EQ(win.Text(Field::CLOCK), "1000.090");
    win.Put(Field::CLOCK, "9999999.990");
    Tick();
    EXPECT_EQ(win.Text(Field::CLOCK), "10000000.040");
    win.Put(Field::CLOCK, "9999999999.5");
    Tick();
    EXPECT_EQ(win.Text(Field::CLOCK), "1E010");   // past ten digits: the exponent form
    Tick();
    // The 0.05 added to 1E010 is lost again when the text is written, so the clock stands still
    // from here.
    EXPECT_EQ(StrToFloat(win.Text(Field::CLOCK)), 1e10L);
}

TEST_F(TickTest, AnUnreadableClockFailsBeforeAnythingIsDrawn)
{
    Start();
    PaintAbout(win);
    const QImage before = win.Shot(win.im1);
    win.Put(Field::CLOCK, "1:30");
    // The clock is read first, so a failure there leaves both the field and the pictures
    // untouched.
    EXPECT_THROW(Tick(), EConvertError);
    EXPECT_EQ(win.Text(Field::CLOCK), "1:30");
    EXPECT_TRUE(win.Shot(win.im1) == before);
}

TEST_F(TickTest, AnUnreadableXscaleFailsAtTheFirstMarkerLoop)
{
    Start();
    Tick();
    const QImage im1 = win.Shot(win.im1);
    const QImage im2 = win.Shot(win.im2);
    win.Put(Field::XSCALE, "");
    win.writes.clear();
    try {
        Tick();
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "'' is not a valid floating point value");
    }
    // The clock is written before the markers need XSCALE, so it has moved on although the tick
    // failed.
    EXPECT_EQ(win.Text(Field::CLOCK), "0.100");
    EXPECT_TRUE(win.Shot(win.im1) == im1);   // its frame was not finished
    EXPECT_TRUE(win.Shot(win.im2) == im2);

    // Without markers of wave 1, the curve of wave 1 is finished first.
    win.Wave1.Points = false;
    EXPECT_THROW(Tick(), EConvertError);
    EXPECT_FALSE(win.Shot(win.im1) == im1);
    EXPECT_TRUE(win.Shot(win.im2) == im2);
}

TEST_F(TickTest, ZeroXscaleAndEqualEndsRaiseTheirErrors)
{
    Start();
    win.Put(Field::XSCALE, "0");
    EXPECT_THROW(Tick(), EZeroDivide);
    // With both ends at 0 the division becomes 0 / 0, an invalid operation rather than a division
    // by zero.
    win.Put(Field::X2, "0");
    EXPECT_THROW(Tick(), EInvalidOp);
    win.Put(Field::XSCALE, "10");
    win.Put(Field::X1, "0");
    win.Put(Field::X2, "0");   // flat curves, then the first marker fails in Sx
    EXPECT_THROW(Tick(), EInvalidOp);
}

TEST_F(TickTest, TinyXscaleGivesABoundedTick)
{
    Start();
    // A loop over every marker would not end in reasonable time; what counts here is that the tick
    // returns.
    win.Put(Field::XSCALE, "1E-15");   // 5e16 markers per picture
    Tick();
    EXPECT_EQ(win.Text(Field::CLOCK), "0.050");
}

TEST_F(TickTest, PicturesWiderThanTenThousandColumnsAreDrawnWhole)
{
    TestWindow wide(12000, 40);
    wide.Put(Field::X2, "600");
    Canvas background;
    BuildBackground(background, wide, wide.Wave1, wide.Wave2, 10, 1);
    FrameDrawer d;
    d.DrawWaves(wide, wide, wide.Wave1, wide.Wave2, background, 50);
    const ScreenMap m{0, 600, 12000, 40, 5};
    const QImage im3 = wide.Shot(wide.im3);
    // Samples only columns past 10000, which would lack the curve if the drawing stopped there.
    for (std::int64_t i = 11000; i < 12000; i += 97) {
        const Extended x = m.Lx(i);
        const Coord r = m.Sy(Add(WaveValue(wide.Wave1, x, 0.05L), WaveValue(wide.Wave2, x, 0.05L)));
        ASSERT_EQ(im3.pixel(static_cast<int>(i), static_cast<int>(r)), kWhite) << i;
    }
}

// Pictures without a row or without a column: nothing read or written outside them (the
// sanitizer build catches a stray read). Without a row the ticks go on; without a column a
// place has no column to come from, and the tick fails with the arithmetic's own error.
TEST_F(TickTest, PicturesWithoutRowsOrColumnsTickSafely)
{
    const struct {
        int w, h;
        bool ticks;
    } cases[] = {{1, 0, true}, {931, 0, true}, {1, 1, true}, {17, 1, true}, {0, 268, false}, {0, 0, false}};
    for (const auto& k : cases) {
        // A new window, background and drawer for each size, so that no buffer from a larger case
        // can hide a wrong access.
        TestWindow empty(k.w, k.h);
        Canvas background;
        BuildBackground(background, empty, empty.Wave1, empty.Wave2, 10, 1);
        FrameDrawer d;
        auto tick = [&] { d.DrawWaves(empty, empty, empty.Wave1, empty.Wave2, background, 50); };
        if (!k.ticks) {
            EXPECT_THROW(tick(), EInvalidOp) << k.w << "x" << k.h;
            continue;
        }
        for (int n = 0; n < 3; ++n)
            tick();
        EXPECT_EQ(empty.Text(Field::CLOCK), "0.150") << k.w << "x" << k.h;
    }
}

} // namespace
} // namespace krusora
