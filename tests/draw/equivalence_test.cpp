// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// The real tick against the straightforward composition: many ticks with random waves,
// flags, scales, picture sizes, line widths, message screens and restarts, every pixel
// compared.

#include "draw/background.h"
#include "draw/frame.h"
#include "draw/screens.h"
#include "reference.h"
#include "support/extended_steps.h"
#include "support/separators.h"
#include "support/test_window.h"
#include "wave/errors.h"
#include "wave/numtext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>

namespace krusora {
namespace {

using test::SeparatorGuard;
using test::TestWindow;

struct Pair {
    TestWindow fast, slow;
    Pair(int w, int h) : fast(w, h), slow(w, h) {}
    template <class F>
    void Both(F f)
    {
        f(fast);
        f(slow);
    }
};

// A display that repaints only what the pictures report as changed, as the window does after
// a tick; a message screen or a new picture repaints it whole. It keeps two copies: one
// repainted by the reported rectangles, one by the reported pixels, as the window's short way
// writes them.
struct Display {
    QImage shown[3];
    QImage pixels[3];
    std::uint64_t serial[3] = {};
    Picture::Changes changes[3];
    void RepaintWhole(TestWindow& win)
    {
        Picture* pictures[] = {&win.im1, &win.im2, &win.im3};
        for (int k = 0; k < 3; ++k) {
            pictures[k]->TakeDamage();
            pictures[k]->TakeChanges(changes[k]);
            changes[k].Clear();
            shown[k] = pictures[k]->Surface().Image().copy();
            pixels[k] = shown[k].copy();
            serial[k] = pictures[k]->Surface().Serial();
        }
    }
    // After a tick: copies the reported rectangles, and writes the reported pixels where they
    // chain from what it holds; true when both copies equal the pictures.
    bool RepaintDamage(TestWindow& win)
    {
        Picture* pictures[] = {&win.im1, &win.im2, &win.im3};
        bool same = true;
        for (int k = 0; k < 3; ++k) {
            const QImage& now = pictures[k]->Surface().Image();
            for (const QRect& r : pictures[k]->TakeDamage())
                for (int y = std::max(r.top(), 0); y <= std::min(r.bottom(), now.height() - 1); ++y)
                    for (int x = std::max(r.left(), 0); x <= std::min(r.right(), now.width() - 1); ++x)
                        shown[k].setPixel(x, y, now.pixel(x, y));
            same = same && shown[k] == now;
            pictures[k]->TakeChanges(changes[k]);
            const Picture::Changes& c = changes[k];
            if (c.whole || pixels[k].size() != now.size() || (!c.Empty() && c.from != serial[k])) {
                pixels[k] = now.copy();
            } else {
                for (const Picture::Change& change : c.pixels)
                    pixels[k].bits()[change.offset] = change.grey;
            }
            changes[k].Clear();   // its buffer goes back to the picture at the next call
            serial[k] = pictures[k]->Surface().Serial();
            same = same && pixels[k] == now;
        }
        return same;
    }
};

std::optional<std::string> Outcome(const std::function<void()>& f)
{
    try {
        f();
        return std::nullopt;
    } catch (const Exception& e) {
        return e.ClassName() + ": " + e.Message();
    }
}

TEST(Equivalence, FastTicksGiveThePixelsOfTheStraightforwardComposition)
{
    SeparatorGuard guard;
    std::mt19937 rng(4711);
    auto pick = [&](auto const& options) { return options[rng() % std::size(options)]; };
    auto chance = [&](double p) { return std::uniform_real_distribution<double>(0, 1)(rng) < p; };
    auto real = [&](double lo, double hi) {
        return static_cast<Extended>(std::uniform_real_distribution<double>(lo, hi)(rng));
    };
    const std::pair<int, int> sizes[] = {{931, 268}, {120, 60}, {37, 91}, {300, 1}, {1, 40}, {640, 201}, {1, 0}, {0, 17}};
    const char* x1s[] = {"0", "-50", "20", "-3.5", "49.99"};
    const char* x2s[] = {"50", "10", "100", "-10"};
    const char* scales[] = {"10", "5", "3.3", "0.7", "25", "-10", "0.01", "0", "x"};
    const char* yscales[] = {"1", "0.5", "2", "0.01"};
    const std::pair<const char*, const char*> ranges[] = {{"0", "50"}, {"-50", "50"}, {"10", "11"}, {"20", "-5"}, {"3", "3"}};

    int ticks = 0, errors = 0, ticksAtWidth[3] = {};
    for (int scenario = 0; scenario < 120; ++scenario) {
        const auto [w, h] = pick(sizes);
        Pair p(w, h);
        Display display;
        FrameDrawer drawer;
        Canvas bgFast, bgSlow, frame;
        auto randomWave = [&](TWave& wave) {
            wave.Amp = chance(0.05) ? 0 : real(-6, 6);
            wave.Omega = real(-12, 12);
            wave.WaveNum = real(-3, 3);
            wave.Phase = real(-4, 4);
            wave.Show = chance(0.8);
            wave.Points = chance(0.6);
        };
        TWave w1, w2;
        randomWave(w1);
        randomWave(w2);
        const std::string x1 = pick(x1s), x2 = pick(x2s), xs = pick(scales), ys = pick(yscales);
        const std::string clock = FloatToStr(real(0, 100));
        const bool superCurve = chance(0.7), superMarkers = chance(0.6);
        int lineWidth = 1 + static_cast<int>(rng() % 3);   // the projector's wide curves too
        drawer.SetLineWidth(lineWidth);
        p.Both([&](TestWindow& win) {
            win.Wave1 = w1;
            win.Wave2 = w2;
            win.Put(Field::X1, x1);
            win.Put(Field::X2, x2);
            win.Put(Field::XSCALE, xs);
            win.Put(Field::CLOCK, clock);
            win.SetChecked(Check::cbSUPER, superCurve);
            win.SetChecked(Check::cbSuperN, superMarkers);
        });
        auto start = [&] {
            auto scale = [&](TestWindow& win) { return StrToFloat(win.Text(Field::XSCALE)); };
            const Extended sy = StrToFloat(ys);
            const auto a = Outcome([&] { BuildBackground(bgFast, p.fast, p.fast.Wave1, p.fast.Wave2, scale(p.fast), sy); });
            const auto b = Outcome([&] {
                test::ReferenceBackground(bgSlow, p.slow, p.slow.Wave1, p.slow.Wave2, scale(p.slow), sy);
            });
            EXPECT_EQ(a, b);
            EXPECT_TRUE(bgFast.Image() == bgSlow.Image()) << "background, scenario " << scenario;
            return !a.has_value();
        };
        if (!start())
            continue;
        if (chance(0.5))
            p.Both([](TestWindow& win) { PaintAbout(win); });
        display.RepaintWhole(p.fast);
        for (int tick = 0; tick < 12; ++tick) {
            const std::int32_t step = chance(0.9) ? 50 : static_cast<std::int32_t>(rng() % 2000) - 1000;
            const auto a = Outcome([&] { drawer.DrawWaves(p.fast, p.fast, p.fast.Wave1, p.fast.Wave2, bgFast, step); });
            const auto b = Outcome([&] {
                test::ReferenceTick(p.slow, p.slow, p.slow.Wave1, p.slow.Wave2, bgSlow, step, frame, lineWidth);
            });
            ++ticks;
            ++ticksAtWidth[lineWidth - 1];
            errors += a.has_value();
            ASSERT_EQ(a, b) << "scenario " << scenario << " tick " << tick;
            ASSERT_EQ(p.fast.Text(Field::CLOCK), p.slow.Text(Field::CLOCK));
            ASSERT_TRUE(p.fast.Shot(p.fast.im1) == p.slow.Shot(p.slow.im1)) << scenario << "/" << tick;
            ASSERT_TRUE(p.fast.Shot(p.fast.im2) == p.slow.Shot(p.slow.im2)) << scenario << "/" << tick;
            ASSERT_TRUE(p.fast.Shot(p.fast.im3) == p.slow.Shot(p.slow.im3)) << scenario << "/" << tick;
            if (a)   // a failed tick: the window repaints its pictures whole
                display.RepaintWhole(p.fast);
            ASSERT_TRUE(display.RepaintDamage(p.fast)) << "what changed was reported, " << scenario << "/" << tick;

            // Between ticks, what a user or the program may change.
            if (chance(0.1)) {
                lineWidth = 1 + static_cast<int>(rng() % 3);
                drawer.SetLineWidth(lineWidth);
            }
            if (chance(0.15)) {
                const std::string s = pick(scales);
                p.Both([&](TestWindow& win) { win.Put(Field::XSCALE, s); });
            }
            if (chance(0.1)) {
                const bool v = chance(0.5);
                p.Both([&](TestWindow& win) { win.Wave1.Show = v; });
            }
            if (chance(0.1)) {
                const bool v = chance(0.5);
                p.Both([&](TestWindow& win) { win.Wave2.Points = v; });
            }
            if (chance(0.1)) {
                const bool v = chance(0.5);
                p.Both([&](TestWindow& win) { win.SetChecked(Check::cbSUPER, v); });
            }
            if (chance(0.1)) {   // a new space interval: the column places change
                const auto range = pick(ranges);   // (clang 14 captures no structured binding)
                p.Both([&](TestWindow& win) {
                    win.Put(Field::X1, range.first);
                    win.Put(Field::X2, range.second);
                });
            }
            if (chance(0.05)) {   // a mode switch: new pictures of another size
                const auto size = pick(sizes);
                const int nw = size.first, nh = size.second;
                p.Both([&](TestWindow& win) {
                    win.width = nw;
                    win.height = nh;
                    win.im1 = Picture(nw, nh);
                    win.im2 = Picture(nw, nh);
                    win.im3 = Picture(nw, nh);
                });
                display.RepaintWhole(p.fast);
            }
            if (chance(0.08)) {
                p.Both([](TestWindow& win) { PaintError(win, "EConvertError", "between ticks"); });
                display.RepaintWhole(p.fast);
            }
            if (chance(0.08) && !start())
                break;
        }
    }
    EXPECT_GT(ticks, 800);
    for (int width = 1; width <= 3; ++width)
        EXPECT_GT(ticksAtWidth[width - 1], 150) << "curves " << width << " pixels wide";
    EXPECT_GT(errors, 0) << "the scenarios should meet some failures too";
}

// Dense grids: thousands of lines and labels on the same columns and rows, and markers
// stacked on the same pixels, against the plain loops of the straightforward composition.
TEST(Equivalence, DenseGridsAndStackedMarkersGiveThePlainLoopsPixels)
{
    SeparatorGuard guard;
    struct Row {
        const char *x1, *x2, *xs, *ys;
        int width, height;
    };
    const Row rows[] = {
        {"0", "50", "0.004", "1", 931, 268},       // 12 501 x lines, ~13 a column
        {"0", "50", "10", "0.0005", 931, 268},     // 10 001 y lines a side, ~75 a row
        {"-20", "30", "0.005", "0.002", 300, 91},  // both, and a narrow picture
        {"30", "-20", "-0.005", "0.002", 120, 60}, // a reversed interval
    };
    for (const Row& row : rows) {
        Pair p(row.width, row.height);
        p.Both([&](TestWindow& win) {
            win.Put(Field::X1, row.x1);
            win.Put(Field::X2, row.x2);
            win.Put(Field::XSCALE, row.xs);
            win.Put(Field::CLOCK, "1.25");
        });
        Canvas bgFast, bgSlow, frame;
        const Extended xs = StrToFloat(row.xs), ys = StrToFloat(row.ys);
        BuildBackground(bgFast, p.fast, p.fast.Wave1, p.fast.Wave2, xs, ys);
        test::ReferenceBackground(bgSlow, p.slow, p.slow.Wave1, p.slow.Wave2, xs, ys);
        EXPECT_TRUE(bgFast.Image() == bgSlow.Image()) << "background " << row.xs << " " << row.ys;
        FrameDrawer drawer;
        for (int tick = 0; tick < 2; ++tick) {
            drawer.DrawWaves(p.fast, p.fast, p.fast.Wave1, p.fast.Wave2, bgFast, 50);
            test::ReferenceTick(p.slow, p.slow, p.slow.Wave1, p.slow.Wave2, bgSlow, 50, frame);
            EXPECT_TRUE(p.fast.Shot(p.fast.im1) == p.slow.Shot(p.slow.im1)) << row.xs << " tick " << tick;
            EXPECT_TRUE(p.fast.Shot(p.fast.im3) == p.slow.Shot(p.slow.im3)) << row.xs << " tick " << tick;
        }
    }
}

// Heights whose exact row lies within a hair of a half pixel: there a quick row could round
// the other way, and only its error bound sends the column to the exact arithmetic.
TEST(Equivalence, RowsWithinAHairOfAHalfPixelRoundAsTheExactArithmetic)
{
    SeparatorGuard guard;
    const int H = 268;
    const Extended S = 5;   // amplitudes 3 and 2
    int nearHalf = 0;
    for (int m : {54, 60, 99, 133, 134, 171, 200, 213}) {   // wave 1 alone reaches rows 54 to 214
        // The phase that puts column 0 of wave 1 (x = 0, t = 0) on row m + 1/2, then its
        // neighbours a few units in the last place either side.
        const Extended yHalf = S - (m + 0.5L) * 2 * S / H;
        Extended phase = std::asin(static_cast<long double>(yHalf / 3));
        for (int k = 0; k < 3; ++k)
            phase = test::NextDown(phase);
        for (int ulp = -3; ulp <= 3; ++ulp, phase = test::NextUp(phase)) {
            const Extended q = Div(Mul(Sub(S, Mul(Sin(phase), 3)), H), Mul(S, 2));
            const Extended fraction = q - Trunc(q);   // q > 0
            nearHalf += Abs(fraction - 0.5L) < 1e-13L;

            Pair p(40, H);
            FrameDrawer drawer;
            Canvas bgFast, bgSlow, frame;
            p.Both([&](TestWindow& win) {
                win.Wave1 = {3, 1, 1, phase, true, true};
                win.Wave2 = {2, 1, 1, 0, true, false};   // 0 at column 0: the sum is wave 1's height
                win.Put(Field::X2, "4");
                win.Put(Field::XSCALE, "1");
            });
            BuildBackground(bgFast, p.fast, p.fast.Wave1, p.fast.Wave2, 1, 1);
            test::ReferenceBackground(bgSlow, p.slow, p.slow.Wave1, p.slow.Wave2, 1, 1);
            drawer.DrawWaves(p.fast, p.fast, p.fast.Wave1, p.fast.Wave2, bgFast, 0);
            test::ReferenceTick(p.slow, p.slow, p.slow.Wave1, p.slow.Wave2, bgSlow, 0, frame);
            EXPECT_TRUE(p.fast.Shot(p.fast.im1) == p.slow.Shot(p.slow.im1)) << "row " << m << ", ulp " << ulp;
            EXPECT_TRUE(p.fast.Shot(p.fast.im3) == p.slow.Shot(p.slow.im3)) << "row " << m << ", ulp " << ulp;
        }
    }
    EXPECT_GT(nearHalf, 30) << "the table must hold heights within a hair of a half pixel";
}

} // namespace
} // namespace krusora
