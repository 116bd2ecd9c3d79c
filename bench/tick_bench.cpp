// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// A whole tick at the design size, full screen on 1920 x 1080 and on a 4K projector: the clock,
// three frames with curves and markers, the superposition from the buffer, the pictures
// holding their new frames. Default waves and fields.
// Then starts and ticks at extreme grid counts on a 4K projector, where the grid and the
// markers reach their bound of shown positions. Goals: a start under 50 ms and a tick under
// 5 ms for every case, release build.

#include "draw/background.h"
#include "draw/frame.h"
#include "draw/picture.h"
#include "support/test_window.h"
#include "wave/fields.h"
#include "wave/numtext.h"
#include "wave/wave.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace krusora;

// What a display repaints per tick, against what changed: the pixels of the reported
// damage, its rectangles, the changed pixels reported one by one, and the pixels that
// differ from the frame before, over 20 ticks.
void DamageCounters(benchmark::State& state, FrameDrawer& drawer, test::TestWindow& win, const TWave& w1,
                    const TWave& w2, const Canvas& bg)
{
    constexpr int kTicks = 20;
    double damaged = 0, rects = 0, changed = 0, reported = 0;
    for (int tick = 0; tick < kTicks + 1; ++tick) {
        QImage before[3];
        Picture* pictures[] = {&win.im1, &win.im2, &win.im3};
        for (int k = 0; k < 3; ++k)
            before[k] = win.Shot(*pictures[k]);
        drawer.DrawWaves(win, win, w1, w2, bg, 50);
        for (int k = 0; k < 3; ++k) {
            const QRegion damage = pictures[k]->TakeDamage();
            Picture::Changes changes;
            pictures[k]->TakeChanges(changes);
            if (tick == 0)   // the first frame replaces the white start whole
                continue;
            reported += static_cast<double>(changes.pixels.size());
            for (const QRect& r : damage)
                damaged += static_cast<double>(r.width()) * r.height();
            rects += damage.rectCount();
            const QImage& after = pictures[k]->Surface().Image();   // a byte a pixel
            for (int y = 0; y < after.height(); ++y) {
                const uchar* was = before[k].constScanLine(y);
                const uchar* is = after.constScanLine(y);
                for (int x = 0; x < after.width(); ++x)
                    changed += was[x] != is[x];
            }
        }
    }
    state.counters["damage_px"] = damaged / kTicks;
    state.counters["damage_rects"] = rects / kTicks;
    state.counters["changed_px"] = changed / kTicks;
    state.counters["reported_px"] = reported / kTicks;
}

// The window repaints what changed after every tick, and so takes it from the pictures into
// changes its controls keep from paint to paint.
struct Shown {
    Picture::Changes changes[3];
    void Take(test::TestWindow& win)
    {
        Picture* pictures[] = {&win.im1, &win.im2, &win.im3};
        for (int k = 0; k < 3; ++k) {
            benchmark::DoNotOptimize(pictures[k]->TakeDamage());
            pictures[k]->TakeChanges(changes[k]);
            benchmark::DoNotOptimize(changes[k].pixels.data());
            changes[k].Clear();
        }
    }
};

// A window of the default waves and fields, its background built, ticking as the window does.
struct DefaultTicks {
    test::TestWindow win;
    const TWave w1 = DefaultWave1();
    const TWave w2 = DefaultWave2();
    Canvas bg;
    FrameDrawer drawer;
    Shown shown;
    DefaultTicks(int w, int h) : win(w, h) { BuildBackground(bg, win, w1, w2, 10, 1); }
    void Tick()
    {
        drawer.DrawWaves(win, win, w1, w2, bg, 50);
        shown.Take(win);
    }
};

void BM_Tick(benchmark::State& state)
{
    DefaultTicks t(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    DamageCounters(state, t.drawer, t.win, t.w1, t.w2, t.bg);
    for (auto _ : state)
        t.Tick();
}
BENCHMARK(BM_Tick)->Args({931, 268})->Args({1920, 348})->Args({3840, 708})->Unit(benchmark::kMicrosecond);

// The projector's wide curves: a tick at 3840 x 708 with curves 1, 2 and 3 pixels wide. Goal:
// width 3 within 1.5 times width 1.
void BM_TickLineWidth(benchmark::State& state)
{
    DefaultTicks t(3840, 708);
    t.drawer.SetLineWidth(static_cast<int>(state.range(0)));
    DamageCounters(state, t.drawer, t.win, t.w1, t.w2, t.bg);
    for (auto _ : state)
        t.Tick();
}
BENCHMARK(BM_TickLineWidth)->DenseRange(1, 3)->Unit(benchmark::kMicrosecond);

struct Extreme {
    const char* xscale;
    const char* yscale;
    Extended amp1;
};
const Extreme kExtremes[] = {{"1e-17", "1", 3}, {"10", "1e-18", 3}, {"10", "1", 1e9L}};

// A 4K window with one extreme case: the scales in their fields, wave 1's amplitude.
struct ExtremeCase {
    test::TestWindow win{3840, 708};
    TWave w1 = DefaultWave1();
    TWave w2 = DefaultWave2();
    Extended xs, ys;
    Canvas bg;
    explicit ExtremeCase(benchmark::State& state)
    {
        const Extreme& c = kExtremes[state.range(0)];
        win.Put(Field::XSCALE, c.xscale);
        win.Put(Field::YSCALE, c.yscale);
        w1.Amp = c.amp1;
        xs = StrToFloat(c.xscale);
        ys = StrToFloat(c.yscale);
        state.SetLabel(std::string("xscale ") + c.xscale + ", yscale " + c.yscale + ", amplitude " + FloatToStr(c.amp1));
    }
};

void BM_ExtremeStart(benchmark::State& state)
{
    ExtremeCase c(state);
    for (auto _ : state)
        BuildBackground(c.bg, c.win, c.w1, c.w2, c.xs, c.ys);
}
BENCHMARK(BM_ExtremeStart)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_ExtremeTick(benchmark::State& state)
{
    ExtremeCase c(state);
    BuildBackground(c.bg, c.win, c.w1, c.w2, c.xs, c.ys);
    FrameDrawer drawer;
    Shown shown;
    for (auto _ : state) {
        drawer.DrawWaves(c.win, c.win, c.w1, c.w2, c.bg, 50);
        shown.Take(c.win);
    }
}
BENCHMARK(BM_ExtremeTick)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace

// KRUSORA_TICKS=N: N ticks at WIDTHxHEIGHT (the first argument) and nothing else, for
// counting instructions under callgrind, where timings mean nothing; KRUSORA_LINE_WIDTH=W
// draws the curves W pixels wide.
int CountedTicks(int ticks, const char* size)
{
    int w = 0, h = 0;
    if (std::sscanf(size, "%dx%d", &w, &h) != 2)
        return 2;
    DefaultTicks t(w, h);
    t.drawer.SetLineWidth(std::max(1, qEnvironmentVariableIntValue("KRUSORA_LINE_WIDTH")));
    for (int i = 0; i < ticks; ++i)
        t.Tick();
    return 0;
}

// KRUSORA_WIDTH_ROUNDS=N: the projector's widths in turns within one process, so that a busy
// moment of a shared machine falls on all of them alike: N rounds of a burst of ticks at each
// line width 1, 2, 3, each in its own 3840 x 708 window. Prints each width's least and median
// tick in microseconds, and the median of the rounds' ratios to width 1 (goal: width 3 within
// 1.5) and the ratio of the least ticks.
int WidthRounds(int rounds)
{
    constexpr int kWidths = 3, kBurst = 100;
    std::vector<std::unique_ptr<DefaultTicks>> ticks;
    for (int w = 1; w <= kWidths; ++w) {
        ticks.push_back(std::make_unique<DefaultTicks>(3840, 708));
        ticks.back()->drawer.SetLineWidth(w);
        ticks.back()->Tick();   // the first frame replaces the white start whole
    }
    std::vector<double> times[kWidths], ratios[kWidths];
    for (int r = 0; r < rounds; ++r) {
        double us[kWidths];
        for (int w = 0; w < kWidths; ++w) {
            const auto start = std::chrono::steady_clock::now();
            for (int i = 0; i < kBurst; ++i)
                ticks[w]->Tick();
            us[w] = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / kBurst;
            times[w].push_back(us[w]);
            ratios[w].push_back(us[w] / us[0]);
        }
    }
    auto median = [](std::vector<double> v) {
        std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    std::printf("%-6s %10s %10s %13s %12s\n", "width", "least_us", "median_us", "median_ratio", "least_ratio");
    const double least1 = *std::min_element(times[0].begin(), times[0].end());
    for (int w = 0; w < kWidths; ++w) {
        const double least = *std::min_element(times[w].begin(), times[w].end());
        std::printf("%-6d %10.0f %10.0f %13.2f %12.2f\n", w + 1, least, median(times[w]), median(ratios[w]), least / least1);
    }
    return 0;
}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);   // the background's labels need the font engine
    if (const int ticks = qEnvironmentVariableIntValue("KRUSORA_TICKS"); ticks > 0)
        return CountedTicks(ticks, argc > 1 ? argv[1] : "931x268");
    if (const int rounds = qEnvironmentVariableIntValue("KRUSORA_WIDTH_ROUNDS"); rounds > 0)
        return WidthRounds(rounds);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
