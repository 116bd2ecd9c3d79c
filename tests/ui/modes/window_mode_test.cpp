// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// Full screen and back, and the side panel that hides itself. On the tests' offscreen platform
// the primary screen is 2560 x 1800.

#include "draw/picture.h"
#include "support/mouse.h"
#include "support/separators.h"
#include "ui/controls/timer.h"
#include "ui/window/mainWin.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTime>

#include <gtest/gtest.h>

namespace krusora {
namespace {

// Shared window for these tests. Members are built in the order written: ui refers to the controls
// inside w, so w must come before it, and guard, the first, is destroyed last, after the window.
// Because ui is a reference, ui.IM1 gives the current picture even after a switch has replaced it.
struct ModesTest : ::testing::Test {
    test::SeparatorGuard guard;
    TmainFrm w;
    const Ui::mainFrm& ui = w.Controls();
    QSize screen = QGuiApplication::primaryScreen()->size();

    ModesTest()
    {
        w.show();
        QApplication::setActiveWindow(&w);
        // EXPECT rather than ASSERT, since a fatal assertion returns from its function and
        // GoogleTest does not allow that in a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
    }
    static void click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    void escape() { QTest::keyClick(&w, Qt::Key_Escape); }
    static void moveOver(QWidget* target) { test::MoveMouseOver(target); }
    // A picture with no surface yet counts as having no white. Rows are read in full but only each
    // seventh column, so true is certain while false can overlook a few lone pixels.
    bool whiteIn(int picture)
    {
        const Canvas* s = w.PictureOf(picture).ExistingSurface();
        for (int y = 0; s && y < s->Height(); ++y)
            for (int x = 0; x < s->Width(); x += 7)
                if (s->Pixel(x, y) == kWhite)
                    return true;
        return false;
    }
};

TEST_F(ModesTest, FullScreenWhileStoppedRunsWithScreenWidePictures)
{
    click(ui.btnFullscreen);
    EXPECT_TRUE(w.FullScreen());
    EXPECT_TRUE(w.Running());
    EXPECT_EQ(ui.btnStartSim->text(), "Avbryt sim&ulering");
    // One pixel beyond the screen on each side: on 2560 x 1800 the window is 2562 x 1802 at (-1,
    // -1), while the pictures stay 2560 wide.
    EXPECT_EQ(w.geometry(), QRect(-1, -1, screen.width() + 2, screen.height() + 2));
    EXPECT_FALSE(ui.TC->isVisible());
    EXPECT_TRUE(ui.btnRestore->isVisible());
    EXPECT_EQ(ui.btnRestore->geometry(), QRect(screen.width() + 2 - 11 - 75, 8, 75, 25));
    EXPECT_FALSE(w.PanelHiderTimerObject()->Enabled());
    // Four bars of 9 pixels and three pictures share the height: (1802 - 36) / 3 gives 588, the
    // remainder of 2 dropped.
    const int h = (screen.height() + 2 - 4 * 9) / 3;
    EXPECT_EQ(w.PictureOf(1).Width(), screen.width());
    EXPECT_EQ(w.PictureOf(1).Height(), h);
    // Bars and pictures from the top: Shape1, IM1, Shape2, IM2, Shape3, IM3, Shape4.
    int top = 1;
    // The list must keep the order from the top, as each control is expected to start exactly
    // where the one before it ended.
    for (QWidget* control : std::initializer_list<QWidget*>{ui.Shape1, ui.IM1, ui.Shape2, ui.IM2, ui.Shape3, ui.IM3, ui.Shape4}) {
        EXPECT_EQ(control->y(), top) << control->objectName().toStdString();
        top += control->height();
    }
    EXPECT_EQ(w.AboutEntries(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return whiteIn(1); }, 3000));
}

// Where the window system sizes the full-screen window itself (Wayland, a browser's page), the
// switch starts the simulation once it has the size: once only, however soon the size comes.
TEST_F(ModesTest, FullScreenSizedByTheWindowSystemRunsOnceItHasTheSize)
{
    w.SetPlacesWindows(false);
    // As in a browser: the window has its new size before showFullScreen() returns.
    struct SizedAtOnce : QObject {
        QWidget* window;
        QSize size;
        // Resizes in the middle of the state change, so the size arrives before the code that
        // asked for full screen continues. Returning false lets the window handle the event as
        // usual.
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::WindowStateChange && window->isFullScreen())
                window->resize(size);
            return false;
        }
    } sizedAtOnce;
    sizedAtOnce.window = &w;
    sizedAtOnce.size = screen;
    w.installEventFilter(&sizedAtOnce);
    click(ui.btnFullscreen);
    w.removeEventFilter(&sizedAtOnce);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.size() == screen; }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.Running(); }, 5000));
    // Here the window has exactly the screen's size, without the extra pixel on each side, yet the
    // picture is still as wide as the screen.
    EXPECT_EQ(w.PictureOf(1).Width(), screen.width());
    ASSERT_TRUE(QTest::qWaitFor([&] { return whiteIn(1); }, 3000));
    // The wait above ended at the first moment Running() was true; asking again after more events
    // shows that nothing stopped the run since.
    EXPECT_TRUE(w.Running()) << "still running once the pictures show";
}

TEST_F(ModesTest, EscapeRestoresAndEachSwitchMakesNewPictures)
{
    // Pictures are destroyed and made anew: a guarded pointer to the old one goes null.
    QPointer<QWidget> first = ui.IM1;
    click(ui.btnFullscreen);
    QPointer<QWidget> second = ui.IM1;
    EXPECT_TRUE(first.isNull());
    ASSERT_FALSE(second.isNull());
    escape();
    EXPECT_FALSE(w.FullScreen());
    EXPECT_TRUE(w.Running());
    EXPECT_TRUE(ui.TC->isVisible());
    EXPECT_FALSE(ui.btnRestore->isVisible());
    EXPECT_EQ(w.size(), QSize(1126, 838));
    // 1126 less the panel's 193 and 2 more is 931; the height is (838 - 4 * 9) / 3, rounded down
    // to 267.
    EXPECT_EQ(w.PictureOf(1).Width(), 931);
    EXPECT_EQ(w.PictureOf(1).Height(), 267);
    EXPECT_TRUE(second.isNull());
    EXPECT_TRUE(w.PanelHiderTimerObject()->Enabled());
    click(ui.btnFullscreen);
    escape();
    // Two round trips to full screen still leave a single entry.
    EXPECT_EQ(w.AboutEntries(), 1);
    escape();   // nothing in the restored mode
    EXPECT_FALSE(w.FullScreen());
    EXPECT_EQ(w.size(), QSize(1126, 838));
}

TEST_F(ModesTest, FullScreenWithAnUnreadableAmplitudeShowsTheErrorInTheNewPictures)
{
    ui.AMP->setText("3,0");
    click(ui.btnFullscreen);
    EXPECT_TRUE(w.FullScreen());
    EXPECT_FALSE(w.Running());
    EXPECT_TRUE(whiteIn(2));
    EXPECT_FALSE(whiteIn(1));
    escape();
    EXPECT_FALSE(w.FullScreen());
    EXPECT_FALSE(w.Running());
    // The switch back made new pictures, so the white found here was drawn again, not left over.
    EXPECT_TRUE(whiteIn(2));
    EXPECT_EQ(w.AboutEntries(), 1) << "the restored window keeps its About entry";
}

TEST_F(ModesTest, TheClockGoesOnAcrossASwitch)
{
    click(ui.btnStartSim);
    // The clock must have left zero first, or a switch that reset it would go unnoticed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ui.CLOCK->text() != "0"; }, 3000));
    click(ui.btnFullscreen);
    const double clock = ui.CLOCK->text().toDouble();
    EXPECT_GT(clock, 0);
    EXPECT_TRUE(w.Running()) << "full screen while running: it runs on";
    escape();
    EXPECT_TRUE(w.Running());
    EXPECT_GE(ui.CLOCK->text().toDouble(), clock);
}

TEST_F(ModesTest, ThePanelHidesNarrowingTheWindowAndComesBackOnAPictureInALaterSecond)
{
    QTime now(10, 20, 30);
    // The lambda holds now by reference, so assigning to it below moves the window's time without
    // another call.
    w.SetTimeOfDay([&] { return now; });
    const QPoint at = w.pos();
    const QPoint picture = ui.Panel1->mapToGlobal(QPoint(0, 0));
    Q_EMIT w.PanelHiderTimerObject()->OnTimer();   // the countdown ran out
    // Minute times 100 plus second: 20 * 100 + 30. The hour 10 does not appear.
    EXPECT_EQ(w.HideStampValue(), 2030);
    EXPECT_FALSE(ui.TC->isVisible());
    EXPECT_EQ(w.width(), 1126 - 193);
    // The window gives up the panel's 193 pixels at its left edge, so it moves right by as much as
    // it narrows.
    EXPECT_EQ(w.pos(), at + QPoint(193, 0));
    EXPECT_EQ(ui.Panel1->mapToGlobal(QPoint(0, 0)), picture) << "the pictures stay where they were";
    EXPECT_TRUE(w.PanelHiderTimerObject()->Enabled()) << "the timer is left running";

    now = now.addMSecs(999);
    moveOver(ui.IM2);   // the same second: stays hidden
    EXPECT_FALSE(ui.TC->isVisible());
    // 10:20:31.000, the first moment whose stamp, 2031, differs from the one kept at the hide.
    now = now.addMSecs(1);
    moveOver(ui.Panel1);   // the bevel does not count
    EXPECT_FALSE(ui.TC->isVisible());
    moveOver(ui.IM2);
    EXPECT_TRUE(ui.TC->isVisible());
    EXPECT_EQ(w.width(), 1126);
    EXPECT_EQ(w.pos(), at);
}

TEST_F(ModesTest, TheStampIsMinuteAndSecondOfTheHideSoAnHourLaterTheSameSecondStillMatches)
{
    QTime now(23, 59, 59);
    w.SetTimeOfDay([&] { return now; });
    w.PanelHiderTimer();
    EXPECT_EQ(w.HideStampValue(), 5959);
    // Gives 5959 again, so the panel stays hidden; 1:00:00 below gives 0 and brings it back.
    now = QTime(0, 59, 59);   // the hour is not part of the stamp
    moveOver(ui.IM1);
    EXPECT_FALSE(ui.TC->isVisible());
    now = QTime(1, 0, 0);
    moveOver(ui.IM1);
    EXPECT_TRUE(ui.TC->isVisible());
}

TEST_F(ModesTest, BoundMovesRestartTheCountdownAndUnboundOnesDoNot)
{
    TTimer* hider = w.PanelHiderTimerObject();
    struct Row {
        QWidget* over;
        bool restarts;
    };
    for (const Row& row : {Row{ui.XSCALE, true}, Row{ui.Label7, true}, Row{ui.TC, true}, Row{ui.Shape2, true},
                           Row{ui.IM3, true}, Row{ui.Panel1, false}, Row{ui.btnRestore, false}}) {
        // The timer is enabled before and after a restart alike, so only the count of periods
        // begun tells them apart. The test asks for more, not exactly one more, as one hover may
        // send several moves.
        const int before = hider->PeriodsStarted();
        moveOver(row.over);
        const std::string name = row.over->objectName().toStdString();
        EXPECT_EQ(hider->PeriodsStarted() > before, row.restarts) << name;
        EXPECT_TRUE(hider->Enabled()) << name;
    }
}

TEST_F(ModesTest, AutoHideOffKeepsThePanelAndNothingActsInFullScreen)
{
    // A position is given because QTest otherwise clicks the widget's centre, which can lie beyond
    // the box and label that take the click.
    QTest::mouseClick(ui.cbAutoHide, Qt::LeftButton, {}, QPoint(5, 8));
    Q_EMIT w.PanelHiderTimerObject()->OnTimer();
    EXPECT_TRUE(ui.TC->isVisible());
    EXPECT_EQ(w.width(), 1126);

    click(ui.btnFullscreen);
    EXPECT_FALSE(w.PanelHiderTimerObject()->Enabled());
    // -1 is what Qt's timers report when inactive.
    EXPECT_EQ(w.PanelHiderTimerObject()->RemainingTime(), -1);
    const int periods = w.PanelHiderTimerObject()->PeriodsStarted();
    // In the restored window a move over a picture restarts the countdown; here neither the timer
    // nor its count may change.
    moveOver(ui.IM1);
    EXPECT_FALSE(w.PanelHiderTimerObject()->Enabled());
    EXPECT_EQ(w.PanelHiderTimerObject()->PeriodsStarted(), periods);
    EXPECT_FALSE(ui.TC->isVisible());
}

} // namespace
} // namespace krusora
