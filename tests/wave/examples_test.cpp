// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// The ready-made examples, checked by their physics: what the sum of the two waves does over
// the space interval and over many ticks; and the fields they fill, read by a student.

#include "support/fake_fields.h"
#include "support/separators.h"
#include "wave/examples.h"
#include "wave/mapping.h"
#include "wave/numtext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace krusora {
namespace {

const WaveExample& Example(const char* words)
{
    for (const WaveExample& e : WaveExamples())
        if (std::string(e.caption).find(words) != std::string::npos)
            return e;
    throw std::runtime_error(std::string("no example: ") + words);
}

// The two records as a start captures them from the fields the example fills.
struct Records {
    explicit Records(const WaveExample& e) : wave1(ExampleRecord(e.wave1)), wave2(ExampleRecord(e.wave2)) {}
    TWave wave1, wave2;
};

Extended Sum(const Records& e, Extended x, Extended t)
{
    return WaveValue(e.wave1, x, t) + WaveValue(e.wave2, x, t);
}

constexpr Extended kTick = 0.05L;   // the default update interval's clock step, 50 ms

TEST(Examples, DestructiveInterferenceLeavesNothingAnywhereAtAnyTime)
{
    const Records e(Example("Destruktiv"));
    for (int tick = 0; tick < 400; ++tick)
        for (int i = 0; i <= 500; ++i) {
            const Extended x = 50.0L * i / 500;
            ASSERT_LT(Abs(Sum(e, x, tick * kTick)), 1e-12L) << "x " << static_cast<double>(x) << ", tick " << tick;
        }
    EXPECT_GT(Abs(WaveValue(e.wave1, 5, 0)), 0.5L) << "each wave alone is there";
}

TEST(Examples, ConstructiveInterferenceDoublesTheWave)
{
    const Records e(Example("Konstruktiv"));
    for (int tick = 0; tick < 100; ++tick)
        for (int i = 0; i <= 200; ++i) {
            const Extended x = 50.0L * i / 200, t = tick * kTick;
            ASSERT_NEAR(static_cast<double>(Sum(e, x, t)), static_cast<double>(2 * WaveValue(e.wave1, x, t)), 1e-12);
        }
}

// The nodes, where the sum stays zero, do not move over many ticks; between them the sum
// swings to twice the amplitude.
TEST(Examples, TheStandingWavesNodesStayWhereTheyAre)
{
    const Records e(Example("Stående"));
    const Extended wavelength = kTwoPi / Abs(e.wave1.WaveNum);
    int nodes = 0;
    for (Extended x = wavelength / 4; x <= 50; x += wavelength / 2, ++nodes)
        for (int tick = 0; tick < 2000; ++tick)
            ASSERT_LT(Abs(Sum(e, x, tick * kTick)), 1e-12L) << "node " << static_cast<double>(x) << ", tick " << tick;
    EXPECT_EQ(nodes, 5);
    for (Extended x = 0; x <= 50; x += wavelength / 2) {   // the antinodes
        Extended swing = 0;
        for (int tick = 0; tick < 40; ++tick)
            swing = std::max(swing, Abs(Sum(e, x, tick * kTick)));
        EXPECT_NEAR(static_cast<double>(swing), 2.0, 0.05) << "antinode " << static_cast<double>(x);
    }
}

// At one place the sum swells and fades: its envelope (the largest swing within one period of
// the mean frequency) repeats with the period 1/|f1 - f2|, and is not flat.
TEST(Examples, TheBeatsEnvelopeRepeatsWithTheDifferenceFrequency)
{
    const Records e(Example("vävning"));
    const Extended f1 = e.wave1.Omega / kTwoPi, f2 = e.wave2.Omega / kTwoPi;
    const Extended beat = 1 / Abs(f1 - f2);
    const Extended carrier = 2 / (f1 + f2);
    auto envelope = [&](Extended x, Extended t) {
        Extended most = 0;
        for (int k = 0; k <= 400; ++k)
            most = std::max(most, Abs(Sum(e, x, t + carrier * k / 400)));
        return most;
    };
    EXPECT_NEAR(static_cast<double>(beat), 2.0, 1e-12);
    for (Extended x : {0.0L, 13.0L, 40.0L}) {
        Extended least = 10, most = 0;
        for (int k = 0; k < 20; ++k) {
            const Extended t = beat * k / 20;
            const Extended now = envelope(x, t);
            EXPECT_NEAR(static_cast<double>(envelope(x, t + beat)), static_cast<double>(now), 1e-9);
            EXPECT_NEAR(static_cast<double>(envelope(x, t + 5 * beat)), static_cast<double>(now), 1e-9);
            least = std::min(least, now);
            most = std::max(most, now);
        }
        EXPECT_GT(most, 1.9L) << "it swells";
        EXPECT_LT(least, 1.0L) << "it fades to less than half";
    }
}

// Each wave repeats itself along x after its own wavelength, and the two differ.
TEST(Examples, DifferentWavelengthsRepeatAlongXAfterTheirOwnLength)
{
    const Records e(Example("våglängder"));
    const Extended l1 = kTwoPi / e.wave1.WaveNum, l2 = kTwoPi / e.wave2.WaveNum;
    EXPECT_GT(Abs(l1 - l2), 1);
    for (int i = 0; i < 50; ++i) {
        const Extended x = i * 0.7L, t = i * kTick;
        EXPECT_NEAR(static_cast<double>(WaveValue(e.wave1, x + l1, t)), static_cast<double>(WaveValue(e.wave1, x, t)), 1e-12);
        EXPECT_NEAR(static_cast<double>(WaveValue(e.wave2, x + l2, t)), static_cast<double>(WaveValue(e.wave2, x, t)), 1e-12);
    }
    EXPECT_GT(Abs(WaveValue(e.wave1, 5, 0) - WaveValue(e.wave1, 5 + l2, 0)), 0.1L) << "wave 1 does not repeat after l2";
}

// The fields show what a teacher would write on the board: the period, frequency and
// wavelength as round numbers; the wave travelling to smaller x has a negative wavelength.
TEST(Examples, FillTheFieldsWithNumbersAStudentCanRead)
{
    test::SeparatorGuard comma({",", "\u00A0"});
    struct Expected {
        const char* words;
        const char* time1;
        const char* freq1;
        const char* lambda1;
        const char* time2;
        const char* freq2;
        const char* lambda2;
    };
    const Expected table[] = {
        {"Stående", "2", "0,5", "20", "2", "0,5", "-20"},
        {"vävning", "0,5", "2", "10", "0,4", "2,5", "8"},
        {"Konstruktiv", "2", "0,5", "20", "2", "0,5", "20"},
        {"Destruktiv", "2", "0,5", "20", "2", "0,5", "20"},
        {"våglängder", "2", "0,5", "20", "2", "0,5", "10"},
    };
    EXPECT_EQ(std::size(table), WaveExamples().size());
    for (const Expected& row : table) {
        SCOPED_TRACE(row.words);
        const WaveExample& e = Example(row.words);
        for (int k = 0; k < 2; ++k) {
            test::FakeFields f;
            FillExample(f, k == 0 ? e.wave1 : e.wave2);
            EXPECT_EQ(f.Text(Field::TIME), k == 0 ? row.time1 : row.time2);
            EXPECT_EQ(f.Text(Field::FREQ), k == 0 ? row.freq1 : row.freq2);
            EXPECT_EQ(f.Text(Field::LAMBDA), k == 0 ? row.lambda1 : row.lambda2);
            EXPECT_EQ(f.Text(Field::AMP), "1");
            EXPECT_FALSE(f.Checked(Check::cbN));
            EXPECT_TRUE(f.Checked(Check::cbSHOW));
            TWave captured;
            CaptureWave(f, captured);
            const TWave record = ExampleRecord(k == 0 ? e.wave1 : e.wave2);
            EXPECT_EQ(captured.Omega, record.Omega);
            EXPECT_EQ(captured.WaveNum, record.WaveNum);
        }
    }
}

} // namespace
} // namespace krusora
