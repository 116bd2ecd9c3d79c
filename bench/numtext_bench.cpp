// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// Number texts on typical field texts, and the wave formula over one picture row.

#include "wave/mapping.h"
#include "wave/numtext.h"
#include "wave/wave.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace krusora;

const std::vector<std::string> kFieldTexts = {"0.050", "3.49065850398866", "50", "0.314159265358979",
                                              "10", "1.8", "-2.5E-7", "1234.567"};

void BM_StrToFloat(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(StrToFloat(kFieldTexts[i]));
        i = (i + 1) % kFieldTexts.size();
    }
}
BENCHMARK(BM_StrToFloat);

void BM_FloatToStr(benchmark::State& state)
{
    const Extended values[] = {kTwoPi / 1.8L, 0.05L, 1.0L / 3, 20, kTwoPi / 20, 1234567890123456.0L};
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FloatToStr(values[i]));
        i = (i + 1) % std::size(values);
    }
}
BENCHMARK(BM_FloatToStr);

void BM_FloatToStrF_Clock(benchmark::State& state)
{
    Extended t = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FloatToStrF(t, FloatFormat::Number, 10, 3));
        t += 0.05L;
    }
}
BENCHMARK(BM_FloatToStrF_Clock);

void BM_FloatToStrF_Label(benchmark::State& state)
{
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FloatToStrF(i * 10, FloatFormat::Number, 3, 0));
        i = (i + 1) % 6;
    }
}
BENCHMARK(BM_FloatToStrF_Label);

// 932 columns (0 to 931 inclusive) of one picture at the design width.
void BM_WaveValueRow(benchmark::State& state)
{
    const TWave w = DefaultWave1();
    ScreenMap m{0, 50, 931, 268, 5};
    Extended t = 0.05L;
    for (auto _ : state) {
        for (std::int64_t i = 0; i <= 931; ++i)
            benchmark::DoNotOptimize(m.Sy(WaveValue(w, m.Lx(i), t)));
        t += 0.05L;
    }
    state.SetItemsProcessed(state.iterations() * 932);
}
BENCHMARK(BM_WaveValueRow);

} // namespace
