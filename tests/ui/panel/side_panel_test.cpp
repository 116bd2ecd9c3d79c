// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// The side panel on the bare controls of the form, without the main window: where it lies
// decides what showing, hiding, the countdown and the pointer do; the window narrows or the
// panel's area goes black; the keyboard comes back to the control that had it.

#include "ui/controls/timer.h"
#include "ui/errors/error_guard.h"
#include "ui/panel/side_panel.h"
#include "ui_mainWin.h"

#include <QApplication>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace krusora {
namespace {

using Placement = SidePanel::Placement;

struct SidePanelTest : ::testing::Test {
    QWidget window;
    Ui::mainFrm ui;
    bool placesWindows = true;
    int errors = 0;
    ErrorGuard guard{[this](const std::string&, const Phrase&) { ++errors; }};
    std::unique_ptr<SidePanel> panel;
    QTime now{10, 20, 30};

    SidePanelTest()
    {
        ui.setupUi(&window);
        window.setFixedSize(1126, 838);
        panel = std::make_unique<SidePanel>(window, ui, [this] { return placesWindows; }, guard);
        panel->SetTimeOfDay([this] { return now; });
        window.move(300, 100);
        window.show();
        QApplication::setActiveWindow(&window);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    bool black() const { return window.palette().color(QPalette::Window) == QColor(Qt::black); }
};

TEST_F(SidePanelTest, BesideThePicturesItsWidthComesOffTheWindowAndTheKeyboardComesBack)
{
    QSignalSpy shown(panel.get(), &SidePanel::ShownChanged);
    ui.AMP->setFocus();
    const int width = panel->Area()->width();
    panel->Hide();
    EXPECT_FALSE(panel->Shown());
    EXPECT_EQ(window.width(), 1126 - width);
    EXPECT_EQ(window.pos(), QPoint(300 + width, 100)) << "the pictures stay where they are on the screen";
    EXPECT_FALSE(ui.AMP->hasFocus());
    panel->Show();
    EXPECT_TRUE(panel->Shown());
    EXPECT_EQ(window.size(), QSize(1126, 838));
    EXPECT_EQ(window.pos(), QPoint(300, 100));
    EXPECT_TRUE(ui.AMP->hasFocus()) << "back to the field that had it";
    ASSERT_EQ(shown.count(), 2);
    EXPECT_FALSE(shown.at(0).at(0).toBool());
    EXPECT_TRUE(shown.at(1).at(0).toBool());
}

TEST_F(SidePanelTest, WhereTheWindowCannotMoveTheHiddenPanelsAreaGoesBlack)
{
    placesWindows = false;
    panel->Hide();
    EXPECT_FALSE(panel->Shown());
    EXPECT_EQ(window.size(), QSize(1126, 838));
    EXPECT_TRUE(black());
    panel->Show();
    EXPECT_FALSE(black());
}

TEST_F(SidePanelTest, TheCountdownHidesItBesideThePicturesOnlyWhereItsBoxSaysSo)
{
    const struct {
        const char* name;
        Placement placement;
        bool box;
        bool hides;
    } rows[] = {
        {"beside, box checked", Placement::Beside, true, true},
        {"beside, box unchecked", Placement::Beside, false, false},
        {"over the pictures", Placement::Over, true, false},
    };
    for (const auto& row : rows) {
        panel->SetPlacement(Placement::Beside);
        panel->Show();
        panel->Area()->show();
        ui.cbAutoHide->setChecked(row.box);
        panel->SetPlacement(row.placement);
        Q_EMIT panel->HideTimer()->OnTimer();
        EXPECT_EQ(!panel->Shown(), row.hides) << row.name;
        EXPECT_EQ(panel->HideStamp(), row.hides ? 2030 : panel->HideStamp()) << row.name;
    }
}

TEST_F(SidePanelTest, APointerBringsItBackBesideThePicturesInALaterSecondOnly)
{
    panel->HideTimerRanOut();
    ASSERT_FALSE(panel->Shown());
    EXPECT_EQ(panel->HideStamp(), 2030);
    panel->PointerMoved();
    EXPECT_FALSE(panel->Shown()) << "the second it hid itself in";
    now = now.addSecs(3600);
    panel->PointerMoved();
    EXPECT_FALSE(panel->Shown()) << "the stamp is minute and second: an hour later still the same";
    now = now.addSecs(1);
    panel->SetPlacement(Placement::Over);
    panel->PointerMoved();
    EXPECT_FALSE(panel->Shown()) << "over the pictures only a tap brings it";
    panel->SetPlacement(Placement::Away);
    panel->Show();
    EXPECT_FALSE(panel->Shown()) << "full screen has no panel";
    panel->SetPlacement(Placement::Beside);
    panel->PointerMoved();
    EXPECT_TRUE(panel->Shown());
    EXPECT_TRUE(panel->HideTimer()->Enabled());
}

TEST_F(SidePanelTest, OverThePicturesTheHandsButtonTogglesItAndTheWindowKeepsItsSize)
{
    panel->SetPlacement(Placement::Over);
    panel->Area()->hide();
    panel->HandButton()->show();
    panel->RetitleHandButtons();
    EXPECT_EQ(panel->HandButton()->text(), "Visa panelen");
    QTest::mouseClick(panel->HandButton(), Qt::LeftButton);
    EXPECT_TRUE(panel->Shown());
    panel->RetitleHandButtons();
    EXPECT_EQ(panel->HandButton()->text(), "Dölj panelen");
    EXPECT_EQ(window.size(), QSize(1126, 838));
    QTest::mouseClick(panel->HandButton(), Qt::LeftButton);
    EXPECT_FALSE(panel->Shown());
    EXPECT_EQ(window.size(), QSize(1126, 838));
    EXPECT_FALSE(black());
    EXPECT_EQ(errors, 0);
}

// For a hand: the start button's copy reads as the button does, without its Alt letter (which
// stays the panel's button's alone), and a tap on it is a click on the button; the auto-hide
// box, which means nothing over the pictures, is left out, and back with the design.
TEST_F(SidePanelTest, ForAHandTheStartButtonsCopyActsAsItAndTheAutoHideBoxIsLeftOut)
{
    panel->SetPlacement(Placement::Over);
    struct Case {
        const char* caption;
        const char* copy;
    };
    for (const Case& c : {Case{"Starta sim&ulering", "Starta simulering"}, Case{"&Simulation stoppen", "Simulation stoppen"},
                          Case{"R&&D &start", "R&D start"}}) {
        ui.btnStartSim->setText(QString::fromUtf8(c.caption));
        panel->SetForHand(true, window.font());
        EXPECT_EQ(panel->HandStartButton()->text(), QString::fromUtf8(c.copy)) << c.caption;
    }
    EXPECT_TRUE(panel->HandStartButton()->isVisibleTo(&window));
    EXPECT_EQ(panel->HandStartButton()->height(), panel->HandButton()->height());
    EXPECT_FALSE(ui.cbAutoHide->isVisibleTo(&window));
    QSignalSpy clicked(ui.btnStartSim, &QPushButton::clicked);
    QTest::mouseClick(panel->HandStartButton(), Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
    panel->SetForHand(false, window.font());
    EXPECT_FALSE(panel->HandStartButton()->isVisibleTo(&window));
    EXPECT_FALSE(panel->HandButton()->isVisibleTo(&window));
    EXPECT_TRUE(ui.cbAutoHide->isVisibleTo(&window));
}

} // namespace
} // namespace krusora
