// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// The restored window on the screens a school has: the size it takes for a screen's free area
// and frame, where it goes on it, and the real window on small screens and on a screen that
// changes while it runs (the offscreen platform's screen, resized as a projector does).

#include "draw/picture.h"
#include "support/resized_screen_window.h"
#include "ui/controls/timer.h"
#include "ui/modes/screen_fit.h"
#include "ui/window/mainWin.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace krusora {
namespace {

constexpr int kPanel = 193;
constexpr int kBar = 17;

struct FitCase {
    const char* name;
    QRect available;
    QMargins frame;
    QSize client;
    bool scrolls;
};

class FitRestoredTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitRestoredTest, GivesTheClientAreaThatFits)
{
    const FitCase& c = GetParam();
    EXPECT_EQ(FitRestored(c.available, c.frame, kPanel, kBar), (RestoredFit{c.client, c.scrolls}));
}

// Frames: none (no window manager), openbox's (a 21-pixel title), Windows' (8 pixels around, a
// 31-pixel title). Screens in the program's pixels: 1920 x 1080 at 150 % is 1280 x 720.
INSTANTIATE_TEST_SUITE_P(Screens, FitRestoredTest, ::testing::Values(
    FitCase{"FullHdFitsTheDesign", QRect(0, 0, 1920, 1080), QMargins(8, 31, 8, 8), QSize(1126, 838), false},
    FitCase{"JustTheDesign", QRect(0, 0, 1126, 838), QMargins(), QSize(1126, 838), false},
    FitCase{"OnePixelShort", QRect(0, 0, 1126, 837), QMargins(), QSize(1126, 837), true},
    FitCase{"OnePixelNarrow", QRect(0, 0, 1125, 838), QMargins(), QSize(1125, 838), false},
    FitCase{"WxgaProjectorUnderOpenbox", QRect(0, 0, 1280, 800), QMargins(1, 21, 1, 1), QSize(1126, 778), true},
    FitCase{"XgaProjector", QRect(0, 0, 1024, 768), QMargins(1, 21, 1, 1), QSize(1022, 746), true},
    FitCase{"LaptopWithATaskBar", QRect(0, 0, 1366, 728), QMargins(8, 31, 8, 8), QSize(1126, 689), true},
    FitCase{"FullHdAt125WithATaskBar", QRect(0, 0, 1536, 826), QMargins(8, 31, 8, 8), QSize(1126, 787), true},
    FitCase{"FullHdAt150WithATaskBar", QRect(0, 0, 1280, 688), QMargins(8, 31, 8, 8), QSize(1126, 649), true},
    FitCase{"FullHdAt200", QRect(0, 0, 960, 540), QMargins(8, 31, 8, 8), QSize(944, 501), true},
    FitCase{"AnAreaAwayFromTheOrigin", QRect(1920, 32, 1024, 736), QMargins(), QSize(1024, 736), true},
    FitCase{"SmallerThanTheLeast", QRect(0, 0, 300, 120), QMargins(), QSize(kPanel + kBar + 240, 34 + 3 * 60), true}),
    [](const auto& row) { return std::string(row.param.name); });

struct PlaceCase {
    const char* name;
    QRect frame;
    QRect placed;
};

class PlaceWithinTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceWithinTest, MovesTheFrameIntoTheArea)
{
    EXPECT_EQ(PlaceWithin(GetParam().frame, QRect(0, 40, 1366, 728)), GetParam().placed);
}

INSTANTIATE_TEST_SUITE_P(Frames, PlaceWithinTest, ::testing::Values(
    PlaceCase{"InsideStays", QRect(100, 100, 800, 600), QRect(100, 100, 800, 600)},
    PlaceCase{"AboveTheAreaComesDown", QRect(120, -35, 1000, 700), QRect(120, 40, 1000, 700)},
    PlaceCase{"LeftOfTheAreaComesRight", QRect(-51, 60, 1000, 700), QRect(0, 60, 1000, 700)},
    PlaceCase{"BelowTheAreaComesUp", QRect(200, 300, 1000, 700), QRect(200, 68, 1000, 700)},
    PlaceCase{"LargerKeepsItsTitleInTheArea", QRect(-51, -35, 1500, 900), QRect(0, 40, 1500, 900)}),
    [](const auto& row) { return std::string(row.param.name); });

// The real window. The screen goes back to the suite's own after each test.
struct SmallScreenTest : test::ResizedScreenWindow {
    // The window with its frame within the screen, and the pictures as high and as wide as the
    // window leaves them, each drawn at its size.
    void ExpectFitted(QSize screen)
    {
        const QRect area(QPoint(0, 0), screen);
        EXPECT_TRUE(area.contains(w->frameGeometry())) << "frame " << w->frameGeometry().x() << ","
                                                       << w->frameGeometry().y() << " "
                                                       << w->frameGeometry().width() << "x"
                                                       << w->frameGeometry().height();
        const int panel = w->PanelArea()->width();
        EXPECT_EQ(panel, kPanel + w->PanelArea()->verticalScrollBar()->width());
        EXPECT_TRUE(w->PanelArea()->verticalScrollBar()->isVisible());
        for (int k = 1; k <= 3; ++k) {
            EXPECT_EQ(w->PictureOf(k).Width(), w->width() - panel - 2) << k;
            EXPECT_EQ(w->PictureOf(k).Height(), (w->height() - 4 * 9) / 3) << k;
        }
    }
    bool WhiteIn(int picture)
    {
        const Canvas* s = w->PictureOf(picture).ExistingSurface();
        for (int y = 0; s && y < s->Height(); ++y)
            for (int x = 0; x < s->Width(); ++x)
                if (s->Pixel(x, y) == kWhite)
                    return true;
        return false;
    }
    // The control lies whole in the visible part of the side panel.
    bool InView(QWidget* control) const
    {
        const QWidget* viewport = w->PanelArea()->viewport();
        const QRect shown(control->mapTo(viewport, QPoint(0, 0)), control->size());
        return viewport->rect().contains(shown);
    }
};

TEST_F(SmallScreenTest, OnAnXgaProjectorTheWindowFitsWithItsAboutScreenAndEveryControlByTab)
{
    Resize(QSize(1024, 768));
    Open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->Fit().scrolls; }, 5000));
    ExpectFitted(QSize(1024, 768));
    EXPECT_TRUE(WhiteIn(2)) << "the About screen at the pictures' new size";
    EXPECT_FALSE(WhiteIn(1));
    // Tab from the first control to the last: each in view as it takes the keyboard.
    ui().AMP->setFocus();
    EXPECT_TRUE(InView(ui().AMP));
    for (int k = 0; k < 20; ++k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_TRUE(InView(QApplication::focusWidget())) << QApplication::focusWidget()->objectName().toStdString();
    }
    EXPECT_EQ(QApplication::focusWidget(), ui().cbAutoHide);
    // An accelerator reaches a field out of view and brings it in.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), ui().AMP);
    EXPECT_TRUE(InView(ui().AMP));
}

TEST_F(SmallScreenTest, ARunGoesOnAsTheScreenChangesAndTheDesignComesBack)
{
    Open();
    EXPECT_EQ(w->size(), QSize(1126, 838));
    EXPECT_FALSE(w->Fit().scrolls);
    EXPECT_FALSE(w->PanelArea()->verticalScrollBar()->isVisible());
    QTest::mouseClick(ui().btnStartSim, Qt::LeftButton);
    ASSERT_TRUE(w->Running());

    Resize(QSize(1366, 768));   // a laptop's screen: the projector unplugged
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->Fit().scrolls; }, 5000));
    EXPECT_TRUE(w->Running());
    ExpectFitted(QSize(1366, 768));
    const std::string clock = ui().CLOCK->text().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ui().CLOCK->text().toStdString() != clock && WhiteIn(3); }, 5000));

    Resize(kSuiteScreen);   // and plugged in again
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->Fit().scrolls; }, 5000));
    EXPECT_TRUE(w->Running());
    EXPECT_EQ(w->size(), QSize(1126, 838));
    EXPECT_FALSE(w->PanelArea()->verticalScrollBar()->isVisible());
    EXPECT_EQ(w->PictureOf(1).Width(), 931);
    EXPECT_EQ(w->PictureOf(1).Height(), 267);   // as after any change of frame
}

TEST_F(SmallScreenTest, StoppedWavesAreDrawnAgainAtTheNewSizeAtTheClockShown)
{
    Open();
    QTest::keyClick(w.get(), Qt::Key_F8);   // one step: waves, stopped
    ASSERT_FALSE(w->Running());
    ASSERT_TRUE(WhiteIn(1));
    const QString clock = ui().CLOCK->text();
    Resize(QSize(1280, 800));
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->Fit().scrolls; }, 5000));
    EXPECT_FALSE(w->Running());
    EXPECT_EQ(ui().CLOCK->text(), clock);
    for (int k = 1; k <= 3; ++k)
        EXPECT_TRUE(WhiteIn(k)) << k;
}

TEST_F(SmallScreenTest, FullScreenIsTheScreensAndTheRestoreFitsAgain)
{
    Resize(QSize(1024, 768));
    Open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->Fit().scrolls; }, 5000));
    const QSize fitted = w->size();
    QTest::mouseClick(ui().btnFullscreen, Qt::LeftButton);
    ASSERT_TRUE(w->FullScreen());
    EXPECT_EQ(w->geometry(), QRect(-1, -1, 1026, 770));
    EXPECT_EQ(w->PictureOf(1).Width(), 1024);
    QTest::keyClick(w.get(), Qt::Key_Escape);
    ASSERT_FALSE(w->FullScreen());
    EXPECT_EQ(w->size(), fitted);
    ExpectFitted(QSize(1024, 768));

    // A screen changed while the window fills it: the restore fits the new one.
    QTest::mouseClick(ui().btnFullscreen, Qt::LeftButton);
    ASSERT_TRUE(w->FullScreen());
    Resize(QSize(1366, 768));
    QTest::keyClick(w.get(), Qt::Key_Escape);
    ASSERT_FALSE(w->FullScreen());
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->width() > fitted.width(); }, 5000));
    EXPECT_TRUE(w->Running());
    ExpectFitted(QSize(1366, 768));
}

TEST_F(SmallScreenTest, TheHiddenPanelTakesItsScrollBarAlongAndBringsItBack)
{
    Resize(QSize(1366, 768));
    Open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->Fit().scrolls; }, 5000));
    const QRect before = w->geometry();
    const int panel = w->PanelArea()->width();
    w->SetTimeOfDay([] { return QTime(10, 0, 0); });
    Q_EMIT w->PanelHiderTimerObject()->OnTimer();
    ASSERT_FALSE(w->PanelShown());
    EXPECT_EQ(w->width(), before.width() - panel);
    EXPECT_EQ(w->PictureOf(1).Width(), before.width() - panel - 2);
    QTest::keyClick(w.get(), Qt::Key_F6);
    ASSERT_TRUE(w->PanelShown());
    EXPECT_EQ(w->geometry(), before);
}

} // namespace
} // namespace krusora
