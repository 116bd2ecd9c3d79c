// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// The wave formula, the screen mapping, the grid positions and the checked arithmetic.

#include "support/fake_fields.h"
#include "support/separators.h"
#include "wave/errors.h"
#include "wave/approx.h"
#include "wave/mapping.h"
#include "wave/numtext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <string>

namespace krusora {
namespace {

using test::FakeFields;
using test::SeparatorGuard;

// Checks how places and heights become pixel columns and rows and back, then the wave formula, the
// sine behind it, the grid counts and the arithmetic errors. The mapping tests share this fixture.
// GoogleTest builds a new one for each test, so a test may overwrite fields, sizes and amplitudes
// without disturbing the next. The remaining tests pass plain numbers, and the last one measures
// ApproxSin against Sin.
struct MappingFixture : ::testing::Test {
    SeparatorGuard guard;
    FakeFields f;   // X1 0, X2 50, 931 x 268
    TWave w1 = DefaultWave1();
    TWave w2 = DefaultWave2();
};

TEST_F(MappingFixture, LxMapsTheEndColumnsToTheEndsOfTheInterval)
{
    // Columns run from 0 to 930, so column 931 is one past the last, and it is this one that lands
    // exactly on X2.
    EXPECT_EQ(Lx(f, 0), 0);
    EXPECT_EQ(Lx(f, 1), 50.0L / 931);
    EXPECT_EQ(Lx(f, 931), 50);
}

TEST_F(MappingFixture, SxMapsPlacesToTheDesignColumns)
{
    // Place 10 gives 10 / 50 * 931 = 186.2, hence 186, and 30 gives 558.6, hence 559. The places
    // 60 and -10 lie outside the interval and are not clamped.
    const std::pair<Extended, std::int64_t> rows[] = {
        {10, 186}, {20, 372}, {30, 559}, {40, 745}, {50, 931}, {60, 1117}, {-10, -186}};
    for (auto [x, c] : rows)
        EXPECT_EQ(Sx(f, x), c) << static_cast<double>(x);
}

TEST_F(MappingFixture, SyMapsHeightsToTheDesignRows)
{
    // The amplitudes 3 and 2 add up to 5, which spans half the height. Height 1 is 134 - 134 / 5 =
    // 107.2, hence row 107; rows grow downwards.
    const std::pair<Extended, std::int64_t> rows[] = {
        {5, 0}, {1, 107}, {0, 134}, {-1, 161}, {-3, 214}, {-5, 268}};
    for (auto [y, r] : rows)
        EXPECT_EQ(Sy(f, w1, w2, y), r) << static_cast<double>(y);
}

TEST_F(MappingFixture, TiesRoundToEven)
{
    f.Put(Field::X2, "4");
    f.width = 10;
    EXPECT_EQ(Sx(f, 1), 2);   // 2.5
    EXPECT_EQ(Sx(f, 3), 8);   // 7.5
    // Height 0 falls on half the pixel height, here 5 / 2, so an odd height yields the tie.
    f.height = 5;
    w1.Amp = 0.5L;
    w2.Amp = 0.5L;
    EXPECT_EQ(Sy(f, w1, w2, 0), 2);   // 2.5
    const std::pair<Extended, std::int64_t> rounds[] = {
        {2.5L, 2}, {3.5L, 4}, {-2.5L, -2}, {186.2L, 186}, {558.6L, 559}};
    for (auto [v, r] : rounds)
        EXPECT_EQ(Round(v), r);
}

TEST_F(MappingFixture, MappingReadsTheFieldsAfreshAtEveryCall)
{
    EXPECT_EQ(Sx(f, 10), 186);
    f.Put(Field::X1, "10");
    EXPECT_EQ(Sx(f, 10), 0);
    f.width = 400;
    EXPECT_EQ(Lx(f, 400), 50);
}

TEST_F(MappingFixture, EqualEndsFailOnlyInSx)
{
    // The interval has no length, so Lx adds nothing to X1 for any column, while Sx divides by X2
    // - X1 = 0. Place 10 leaves -40 / 0, place 50 leaves 0 / 0, and the two raise different
    // errors.
    f.Put(Field::X1, "50");
    EXPECT_EQ(Lx(f, 17), 50);
    EXPECT_THROW(Sx(f, 10), EZeroDivide);
    EXPECT_THROW(Sx(f, 50), EInvalidOp);
}

TEST_F(MappingFixture, AmplitudesThatCancelFailInSy)
{
    // The sum 3 + (-3) is the divisor in Sy: height 0 becomes 0 / 0 and height 1 becomes 1 / 0.
    w2.Amp = -3;
    EXPECT_THROW(Sy(f, w1, w2, 0), EInvalidOp);
    EXPECT_THROW(Sy(f, w1, w2, 1), EZeroDivide);
}

TEST_F(MappingFixture, UnreadableEndsRaiseTheConversionError)
{
    f.Put(Field::X1, "");
    EXPECT_THROW(Lx(f, 3), EConvertError);
    EXPECT_THROW(Sx(f, 3), EConvertError);
}

TEST_F(MappingFixture, ColumnsBeyondSixtyFourBitsAreInvalid)
{
    f.Put(Field::X2, "1E-18");   // an interval tiny against the places
    // 1e4 / 1e-18 * 931 is about 9.3e24. Extended holds that, but a 64-bit column ends near
    // 9.2e18. The next place, 1e4930, already exceeds Extended itself.
    EXPECT_THROW(Sx(f, 1e4L), EInvalidOp);
    EXPECT_THROW(Sx(f, 1e4930L), EOverflow);
}

TEST(WaveValue, FollowsTheFormulaAndIsZeroBeyondTwoToSixtyThree)
{
    const TWave w1 = DefaultWave1();
    EXPECT_EQ(WaveValue(w1, 0, 0), 0);
    // The phase is -pi / 2 here and +pi / 2 at time 0.45 below, so the values are the extremes -3
    // and 3.
    EXPECT_NEAR(static_cast<double>(WaveValue(w1, 5, 0)), 3 * std::sin(static_cast<double>(-kTwoPi / 20 * 5)), 1e-15);
    EXPECT_NEAR(static_cast<double>(WaveValue(w1, 0, 0.45L)), 3 * std::sin(static_cast<double>(kTwoPi / 1.8 * 0.45)),
                1e-15);
    TWave fast = w1;
    // At time 1 the phase is about 1e19, past 2^63 (about 9.22e18), and the wave reads as zero
    // instead of raising an error.
    fast.Omega = 1e19L;
    for (Extended x : {0.0L, 1.0L, 33.3L})
        EXPECT_EQ(WaveValue(fast, x, 1), 0);
    TWave huge = w1;
    huge.Omega = 1e4932L;
    EXPECT_THROW(WaveValue(huge, 0, 100), EOverflow);
}

TEST(Sine, MatchesTheLibrarySineWhereTheUnitReducesExactly)
{
    for (Extended a = -10; a <= 10; a += 0.01L)
        EXPECT_LT(Abs(Sin(a) - sinl(static_cast<long double>(a))), 1e-18L) << static_cast<double>(a);
    // The limit 2^63 itself already gives zero, with either sign; 9.2e18 lies just under it and
    // still has a sine.
    EXPECT_EQ(Sin(9.223372036854775808e18L), 0);
    EXPECT_EQ(Sin(-9.223372036854775808e18L), 0);
    EXPECT_NE(Sin(9.2e18L), 0);
}

TEST(GridCount, CountsFromZeroToTheFirstMultipleAtOrBeyondX2)
{
    EXPECT_EQ(GridCount(50, 10), 5);
    // 50 / 15 = 3.33 is rounded up to 4, so the last multiple, 60, lies beyond X2.
    EXPECT_EQ(GridCount(50, 15), 4);
    EXPECT_EQ(GridCount(-10, 10), -1);
    EXPECT_EQ(GridCount(0, 10), 0);
    EXPECT_THROW(GridCount(50, 0), EZeroDivide);
    EXPECT_THROW(GridCount(0, 0), EInvalidOp);
    EXPECT_THROW(GridCount(1e30L, 1e-30L), EInvalidOp);
}

TEST(Ceil, IsTheLeastIntegerNotBelow)
{
    const std::pair<Extended, std::int64_t> rows[] = {
        {5, 5}, {50.0L / 15, 4}, {-1, -1}, {-2.5L, -2}, {0.0001L, 1}, {-0.0L, 0}};
    for (auto [v, c] : rows)
        EXPECT_EQ(Ceil(v), c) << static_cast<double>(v);
    EXPECT_EQ(Ceil(9.2233720368547758e18L), 9223372036854775800LL);
    EXPECT_EQ(Ceil(-9.223372036854775808e18L), std::numeric_limits<std::int64_t>::min());
    // A 64-bit mantissa has no halves at this size, so the literal becomes -2^63. The ceiling
    // would be the same with the half kept.
    EXPECT_EQ(Ceil(-9223372036854775808.5L), std::numeric_limits<std::int64_t>::min());
    // 2^63 - 0.5: its truncation fits, the step up to 2^63 does not.
    EXPECT_EQ(Ceil(9223372036854775806.5L), 9223372036854775807LL);
    EXPECT_THROW(Ceil(9223372036854775807.5L), EInvalidOp);
    EXPECT_THROW(Ceil(9.223372036854775808e18L), EInvalidOp);
}

TEST(GridCount, OfAnIntervalEndJustBelowTwoToTheSixtyThreeIsRefused)
{
    // X2 typed as 9223372036854775807.5 with XSCALE 1: a count of 2^63 does not exist.
    EXPECT_THROW(GridCount(StrToFloat("9223372036854775807.5"), 1), EInvalidOp);
    // Here the quotient is whole, 2^63 - 1, and needs no step up, so the largest count still fits.
    EXPECT_EQ(GridCount(StrToFloat("9223372036854775807"), 1), std::numeric_limits<std::int64_t>::max());
}

TEST(CheckedArithmetic, RaisesEachErrorWithItsNameAndMessage)
{
    struct Row {
        // Wrapped in a function so that the error is raised inside the try below and not while the
        // table is built.
        std::function<void()> op;
        const char* name;
        const char* message;
    };
    const Row rows[] = {
        {[] { Div(1, 0); }, "EZeroDivide", "Floating point division by zero"},
        {[] { Div(0, 0); }, "EInvalidOp", "Invalid floating point operation"},
        {[] { Mul(1e4000L, 1e4000L); }, "EOverflow", "Floating point overflow"},
        {[] { Round(1e19L); }, "EInvalidOp", "Invalid floating point operation"},
    };
    for (const auto& row : rows) {
        try {
            row.op();
            // ADD_FAILURE, unlike FAIL, lets the remaining rows run.
            ADD_FAILURE() << row.name << " not raised";
        } catch (const EMathError& e) {
            EXPECT_EQ(e.ClassName(), row.name);
            EXPECT_EQ(e.Message(), row.message);
        }
    }
    EXPECT_EQ(Mul(1e-4000L, 1e-4000L), 0);   // underflow passes silently
    // 1e-4940 is below the smallest normal value, about 3.36e-4932, but must not be flushed to
    // zero.
    EXPECT_GT(Div(1e-4930L, 1e10L), 0);      // a denormal
}

} // namespace
} // namespace krusora

namespace krusora {
namespace {

TEST(ApproxSin, StaysWithinItsBoundOfTheX87SineOverItsRange)
{
    // The fixed seed repeats the same arguments in every run.
    std::mt19937_64 rng(7);
    double worst = 0;
    // Drawing per power of two, up to 2^24, gives small arguments as many samples as large ones; a
    // single uniform draw would hardly touch them.
    for (int scale = -20; scale <= 24; ++scale) {
        std::uniform_real_distribution<double> u(-1, 1);
        for (int n = 0; n < 4000; ++n) {
            const Extended a = static_cast<Extended>(u(rng)) * std::ldexp(1.0L, scale);
            worst = std::max(worst, static_cast<double>(Abs(ApproxSin(a) - Sin(a))));
        }
    }
    // Close to multiples of pi, where the x87 reduction is weakest.
    for (std::int64_t k = 1; k < 5000000; k += 997) {
        const Extended a = static_cast<Extended>(k) * kPi;
        worst = std::max(worst, static_cast<double>(Abs(ApproxSin(a) - Sin(a))));
    }
    EXPECT_LT(worst, kApproxSinError);
    EXPECT_EQ(ApproxSin(0), 0);
}

} // namespace
} // namespace krusora
