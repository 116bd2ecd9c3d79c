// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// A lesson in a link on the real window: copied from one program and opened in a fresh one, it
// gives every field and then the same pictures tick for tick; what a link cannot do is said in
// the middle picture.

#include "draw/screens.h"
#include "link/lesson_link.h"
#include "link/panel_model.h"
#include "support/separators.h"
#include "support/setup_state.h"
#include "support/shown_window.h"
#include "support/test_window.h"
#include "ui/controls/tabcontrol.h"
#include "ui/controls/timer.h"
#include "ui/window/mainWin.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace krusora {
namespace {

struct Window : test::ShownWindow {
    // Every field, box and tab of the panel, and what the tools hold.
    std::string panel() const
    {
        std::string s;
        for (const QLineEdit* e : std::initializer_list<const QLineEdit*>{
                 ui.AMP, ui.TIME, ui.FREQ, ui.OMEGA, ui.LAMBDA, ui.INVLAMBDA, ui.WAVENUM, ui.PHASE, ui.X1, ui.X2,
                 ui.CLOCK, ui.PERF, ui.XSCALE, ui.YSCALE})
            s += e->text().toStdString() + "|";
        for (const QCheckBox* b : {ui.cbSHOW, ui.cbN, ui.cbSUPER, ui.cbSuperN, ui.cbAutoHide})
            s += b->isChecked() ? "1" : "0";
        s += " tab " + std::to_string(w.Lesson().TabIndex()) + " step " + std::to_string(w.ClockStepValue()) + " width " +
             std::to_string(w.LineWidth()) + " light " + std::to_string(w.LightPictures());
        return s;
    }
};

class LinkTest : public ::testing::Test {
protected:
    test::SeparatorGuard guard{{",", "\xC2\xA0"}};   // Swedish fields; the link has full stops
};

// What a teacher does before copying: typed values converted by Enter, the other wave edited on
// its tab, an example, the tools; each copied with Ctrl+Shift+L (a field has no use for it),
// opened in a fresh program, and both stepped on through the same ticks.
TEST_F(LinkTest, ACopiedLinkOpensAsItWasTickForTick)
{
    const struct {
        const char* what;
        std::function<void(Window&)> make;
    } cases[] = {
        {"typed and converted, wave 2 edited on its tab, light wide curves",
         [](Window& a) {
             a.type(a.ui.AMP, "2,5");
             a.type(a.ui.TIME, "0,8", true);
             a.type(a.ui.INVLAMBDA, "0,04", true);
             a.w.Lesson().SelectTab(1);
             a.type(a.ui.FREQ, "1,5", true);
             a.ui.cbN->setChecked(false);
             a.w.Lesson().SelectTab(0);
             a.type(a.ui.PHASE, "0,3333333333333333333333");   // more digits than 18
             a.type(a.ui.X1, "-12,5");
             a.type(a.ui.PERF, "20");
             a.ui.cbSuperN->setChecked(false);
             a.key(Qt::Key_3, Qt::ControlModifier);
             a.key(Qt::Key_L, Qt::ControlModifier);
             a.key(Qt::Key_F8);
             a.key(Qt::Key_F8);
         }},
        {"an example run and stopped on tab 2, a value changed back to the start's",
         [](Window& a) {
             a.w.Lesson().SelectTab(1);
             a.key(Qt::Key_F9);
             a.key(Qt::Key_F9);
             ASSERT_TRUE(QTest::qWaitFor([&] { return a.ui.CLOCK->text() != "0"; }, 5000));
             a.ui.btnStartSim->click();
             a.type(a.ui.AMP, "2");   // wave 2's start-up amplitude
         }},
    };
    for (const auto& c : cases) {
        Window a;
        c.make(a);
        ASSERT_FALSE(a.w.Running()) << c.what;
        a.ui.IM1->setFocus();
        a.key(Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
        const std::string link = QGuiApplication::clipboard()->text().toStdString();
        EXPECT_EQ(link, a.w.LinkText()) << c.what;
        EXPECT_EQ(link.find(','), std::string::npos) << "full stops only: " << link;

        Window b;
        b.w.OpenLink(link);
        EXPECT_EQ(b.panel(), a.panel()) << c.what << ": " << link;
        EXPECT_EQ(b.w.Lesson().Example(), a.w.Lesson().Example()) << c.what;
        for (int tick = 0; tick < 25; ++tick) {
            a.w.StepForward();
            b.w.StepForward();
        }
        EXPECT_EQ(b.ui.CLOCK->text(), a.ui.CLOCK->text()) << c.what;
        for (int k = 1; k <= 3; ++k)
            EXPECT_EQ(b.shot(k), a.shot(k)) << c.what << ": picture " << k << " after 25 ticks; " << link;
    }
}

TEST_F(LinkTest, ALinkThatAsksForItStartsTheSimulation)
{
    Window b;
    b.w.OpenLink("https://skolan.se/krusora/#exempel=staende&klocka=1.5");
    EXPECT_TRUE(b.w.Running());
    EXPECT_FALSE(b.ui.AMP->isEnabled()) << "locked as at any start";
    EXPECT_EQ(b.ui.CLOCK->text(), "1,5");
    ASSERT_TRUE(QTest::qWaitFor([&] { return b.ui.CLOCK->text() != "1,5"; }, 5000));
}

// A refused value and unknown names: a message screen in the middle picture, announced as every
// message is; nothing starts; the rest of the link is in the fields.
TEST_F(LinkTest, WhatALinkCannotDoIsShownAndTheRestIsTaken)
{
    Window b;
    QSignalSpy announced(&b.w, &TmainFrm::MessageShown);
    const std::string link = "#amp1=tre&per1=2&kula=1&start=1";
    b.w.OpenLink(link);
    EXPECT_FALSE(b.w.Running());
    EXPECT_EQ(b.ui.AMP->text(), "3") << "the refused amplitude left out";
    EXPECT_EQ(b.ui.FREQ->text(), "0,5") << "the period taken";
    LinkReport report;
    {
        TmainFrm scratch;
        report = ReadSetup(scratch.Lesson(), link);
    }
    const auto lines = ReportLines(report);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[2], "Beskrivning: 'tre' is not a valid floating point value");
    EXPECT_EQ(lines[3], "I länken: amp1=tre (Amplitud, våg 1)");
    EXPECT_EQ(lines[4], "Okända namn i länken: kula");
    test::TestWindow expected(b.w.PictureOf(2).Width(), b.w.PictureOf(2).Height());
    PaintMessage(expected, lines);
    EXPECT_EQ(b.shot(2), expected.Shot(expected.im2));
    ASSERT_EQ(announced.count(), 1);
    EXPECT_TRUE(announced.at(0).at(0).toString().contains(QStringLiteral("amp1=tre")));
    b.ui.btnStartSim->click();   // the user's start replaces the screen
    EXPECT_TRUE(b.w.Running());
}

// A link is written against the window's start in plain values: that model starts as the
// window starts, and a link takes both to the same setup.
TEST_F(LinkTest, TheWindowAndItsStartInPlainValuesTakeALinkAlike)
{
    for (const char* link : {"", "amp1=2&per2=0.5&vl1=-8&x2=80&klocka=1.5&intervall=20&linje=3&ljus=1&dolj=0",
                             "flik=2&frek2=0.25&ivl1=0.04&punkt2=0&super=0", "exempel=olika&flik=2&amp1=4",
                             "exempel=2&per1=0&amp2=x&vfrek2=0&superpunkt=0"}) {
        Window window;
        PanelModel model;
        ReadSetup(window.w.Lesson(), link);
        ReadSetup(model, link);
        EXPECT_EQ(test::SetupState(window.w.Lesson()), test::SetupState(model)) << link;
    }
}

// The desktop program has no page: its link is the setup alone, for a command line.
TEST_F(LinkTest, TheDesktopsLinkIsTheSetupForACommandLine)
{
    Window a;
    EXPECT_EQ(a.w.LinkText(), "");
    a.type(a.ui.AMP, "1,5");
    EXPECT_EQ(a.w.LinkText(), "amp1=1.5");
}

} // namespace
} // namespace krusora
