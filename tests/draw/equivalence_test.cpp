// The real tick against the straightforward composition: many ticks with random waves,
// flags, scales, picture sizes, message screens and restarts, every pixel compared.

#include "draw/background.h"
#include "draw/frame.h"
#include "draw/screens.h"
#include "reference.h"
#include "support/separators.h"
#include "test_window.h"
#include "wave/errors.h"
#include "wave/numtext.h"

#include <gtest/gtest.h>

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
    const std::pair<int, int> sizes[] = {{931, 268}, {120, 60}, {37, 91}, {300, 1}, {1, 40}, {640, 201}};
    const char* x1s[] = {"0", "-50", "20", "-3.5", "49.99"};
    const char* x2s[] = {"50", "10", "100", "-10"};
    const char* scales[] = {"10", "5", "3.3", "0.7", "25", "-10", "0.01", "0", "x"};
    const char* yscales[] = {"1", "0.5", "2", "0.01"};

    int ticks = 0, errors = 0;
    for (int scenario = 0; scenario < 120; ++scenario) {
        const auto [w, h] = pick(sizes);
        Pair p(w, h);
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
        for (int tick = 0; tick < 12; ++tick) {
            const std::int32_t step = chance(0.9) ? 50 : static_cast<std::int32_t>(rng() % 2000) - 1000;
            const auto a = Outcome([&] { drawer.DrawWaves(p.fast, p.fast, p.fast.Wave1, p.fast.Wave2, bgFast, step); });
            const auto b = Outcome([&] {
                test::ReferenceTick(p.slow, p.slow, p.slow.Wave1, p.slow.Wave2, bgSlow, step, frame);
            });
            ++ticks;
            errors += a.has_value();
            ASSERT_EQ(a, b) << "scenario " << scenario << " tick " << tick;
            ASSERT_EQ(p.fast.Text(Field::CLOCK), p.slow.Text(Field::CLOCK));
            ASSERT_TRUE(p.fast.Shot(p.fast.im1) == p.slow.Shot(p.slow.im1)) << scenario << "/" << tick;
            ASSERT_TRUE(p.fast.Shot(p.fast.im2) == p.slow.Shot(p.slow.im2)) << scenario << "/" << tick;
            ASSERT_TRUE(p.fast.Shot(p.fast.im3) == p.slow.Shot(p.slow.im3)) << scenario << "/" << tick;

            // Between ticks, what a user or the program may change.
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
            if (chance(0.08))
                p.Both([](TestWindow& win) { PaintError(win, "EConvertError", "between ticks"); });
            if (chance(0.08) && !start())
                break;
        }
    }
    EXPECT_GT(ticks, 800);
    EXPECT_GT(errors, 0) << "the scenarios should meet some failures too";
}

} // namespace
} // namespace krusora
