// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// The run on its own, over plain fields and three pictures: a start captures the wave shown
// and builds the background, ticks draw and advance the clock, a step is a start, one frame
// and a stop, and what fails reaches the error hook.

#include "support/test_window.h"
#include "ui/controls/timer.h"
#include "ui/errors/error_guard.h"
#include "ui/simulation/simulation.h"
#include "wave/errors.h"
#include "wave/numtext.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace krusora {
namespace {

struct SimulationTest : ::testing::Test {
    test::TestWindow win;
    int shown = 0;
    std::vector<std::string> errors;
    ErrorGuard guard{[this](const std::string& className, const Phrase&) { errors.push_back(className); }};
    Simulation sim{win, win, [this] { return shown; }, guard};
    QSignalSpy running{&sim, &Simulation::RunningChanged};
    QSignalSpy drawn{&sim, &Simulation::Drawn};

    SimulationTest()
    {
        sim.Record(0) = DefaultWave1();
        sim.Record(1) = DefaultWave2();
        sim.SetClockStep(50);
    }
    std::string clock() { return win.Text(Field::CLOCK); }
    bool white(Picture& p)
    {
        const Canvas* s = p.ExistingSurface();
        for (int y = 0; s && y < s->Height(); ++y)
            for (int x = 0; x < s->Width(); ++x)
                if (s->Pixel(x, y) == kWhite)
                    return true;
        return false;
    }
};

TEST_F(SimulationTest, AStartCapturesTheWaveShownAndTicksDrawAtTheClockStep)
{
    shown = 1;
    win.Put(Field::AMP, "2.5");
    const Extended amplitude = StrToFloat("2.5");
    const TWave before = sim.Record(0);
    sim.Toggle();
    ASSERT_TRUE(sim.Running());
    ASSERT_EQ(running.count(), 1);
    EXPECT_TRUE(running.at(0).at(0).toBool());
    EXPECT_EQ(sim.Record(1).Amp, amplitude) << "the fields show wave 2: its record takes them";
    EXPECT_EQ(sim.Record(0).Amp, before.Amp);
    EXPECT_EQ(sim.Timer()->Interval(), 50u);

    ASSERT_TRUE(QTest::qWaitFor([&] { return drawn.count() >= 2; }, 5000));
    EXPECT_TRUE(sim.ShowsWaves());
    EXPECT_TRUE(white(win.im1) && white(win.im2) && white(win.im3));
    sim.Toggle();
    EXPECT_FALSE(sim.Running());
    EXPECT_FALSE(running.last().at(0).toBool());
    const int ms = static_cast<int>(drawn.count()) * 50;
    char expected[16];
    std::snprintf(expected, sizeof expected, "%d.%03d", ms / 1000, ms % 1000);
    EXPECT_EQ(clock(), expected) << "every frame one clock step on";
    EXPECT_TRUE(errors.empty());
}

TEST_F(SimulationTest, AFailedStartStaysStoppedAndSaysNothingOfARun)
{
    win.Put(Field::XSCALE, "tio");
    EXPECT_THROW(sim.Toggle(), EConvertError);
    EXPECT_FALSE(sim.Running());
    EXPECT_EQ(running.count(), 0);
    win.Put(Field::XSCALE, "10");
    sim.Toggle();
    EXPECT_TRUE(sim.Running()) << "corrected, it starts";
}

TEST_F(SimulationTest, AStepIsOneFrameForwardOrBackWhileStopped)
{
    sim.Step(1);
    EXPECT_FALSE(sim.Running());
    EXPECT_EQ(clock(), "0.050");
    EXPECT_EQ(drawn.count(), 1);
    EXPECT_EQ(running.count(), 2) << "a start and a stop";
    sim.Step(-1);
    sim.Step(-1);
    EXPECT_EQ(clock(), "-0.050");
    const qsizetype changes = running.count();
    sim.Redraw();
    EXPECT_EQ(clock(), "-0.050") << "a redraw keeps the clock shown";
    EXPECT_EQ(drawn.count(), 4);
    EXPECT_EQ(running.count(), changes) << "a redraw is no run: the fields stay open";
    EXPECT_FALSE(sim.Running());

    sim.Toggle();
    sim.Step(1);
    EXPECT_TRUE(sim.Running());
    EXPECT_EQ(drawn.count(), 4) << "a running simulation takes no step";
}

TEST_F(SimulationTest, ATicksErrorReachesTheHookAndInterruptsTheFrame)
{
    QSignalSpy interrupted(&sim, &Simulation::Interrupted);
    sim.Toggle();
    win.Put(Field::CLOCK, "klocka");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !errors.empty(); }, 5000));
    EXPECT_EQ(errors.front(), "EConvertError");
    EXPECT_GE(interrupted.count(), 1);
    EXPECT_EQ(drawn.count(), 0);
    EXPECT_EQ(clock(), "klocka") << "the field keeps what was typed";
}

} // namespace
} // namespace krusora
