// Full screen and back, and the side panel that hides itself. On the offscreen platform the
// primary screen is 800 x 600.

#include "draw/picture.h"
#include "support/separators.h"
#include "ui/mainWin.h"
#include "ui/timer.h"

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

struct ModesTest : ::testing::Test {
    test::SeparatorGuard guard;
    TmainFrm w;
    QSize screen = QGuiApplication::primaryScreen()->size();

    ModesTest()
    {
        w.show();
        QApplication::setActiveWindow(&w);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
    }
    QWidget* c(const char* name) { return w.Control(name); }
    void click(const char* name) { QTest::mouseClick(qobject_cast<QPushButton*>(c(name)), Qt::LeftButton); }
    void escape() { QTest::keyClick(&w, Qt::Key_Escape); }
    void moveOver(const char* name)
    {
        QWidget* target = c(name);
        QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), target->mapToGlobal(QPointF(3, 3)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &move);
    }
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
    click("btnFullscreen");
    EXPECT_TRUE(w.FullScreen());
    EXPECT_TRUE(w.Running());
    EXPECT_EQ(qobject_cast<QPushButton*>(c("btnStartSim"))->text(), "Avbryt sim&ulering");
    EXPECT_EQ(w.geometry(), QRect(-1, -1, screen.width() + 2, screen.height() + 2));
    EXPECT_FALSE(c("TC")->isVisible());
    EXPECT_TRUE(c("btnRestore")->isVisible());
    EXPECT_EQ(c("btnRestore")->geometry(), QRect(screen.width() + 2 - 11 - 75, 8, 75, 25));
    EXPECT_FALSE(w.PanelHiderTimerObject()->Enabled());
    const int h = (screen.height() + 2 - 4 * 9) / 3;
    EXPECT_EQ(w.PictureOf(1).Width(), screen.width());
    EXPECT_EQ(w.PictureOf(1).Height(), h);
    // Bars and pictures from the top: Shape1, IM1, Shape2, IM2, Shape3, IM3, Shape4.
    int top = 1;
    for (const char* name : {"Shape1", "IM1", "Shape2", "IM2", "Shape3", "IM3", "Shape4"}) {
        EXPECT_EQ(c(name)->y(), top) << name;
        top += c(name)->height();
    }
    EXPECT_EQ(w.AboutEntries(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return whiteIn(1); }, 3000));
}

TEST_F(ModesTest, EscapeRestoresAndEachSwitchMakesNewPictures)
{
    // Pictures are destroyed and made anew: a guarded pointer to the old one goes null.
    QPointer<QWidget> first = c("IM1");
    click("btnFullscreen");
    QPointer<QWidget> second = c("IM1");
    EXPECT_TRUE(first.isNull());
    ASSERT_FALSE(second.isNull());
    escape();
    EXPECT_FALSE(w.FullScreen());
    EXPECT_TRUE(w.Running());
    EXPECT_TRUE(c("TC")->isVisible());
    EXPECT_FALSE(c("btnRestore")->isVisible());
    EXPECT_EQ(w.size(), QSize(1126, 838));
    EXPECT_EQ(w.PictureOf(1).Width(), 931);
    EXPECT_EQ(w.PictureOf(1).Height(), 267);
    EXPECT_TRUE(second.isNull());
    EXPECT_TRUE(w.PanelHiderTimerObject()->Enabled());
    click("btnFullscreen");
    escape();
    EXPECT_EQ(w.AboutEntries(), 1);
    escape();   // nothing in the restored mode
    EXPECT_FALSE(w.FullScreen());
    EXPECT_EQ(w.size(), QSize(1126, 838));
}

TEST_F(ModesTest, FullScreenWithAnUnreadableAmplitudeShowsTheErrorInTheNewPictures)
{
    qobject_cast<QLineEdit*>(c("AMP"))->setText("3,0");
    click("btnFullscreen");
    EXPECT_TRUE(w.FullScreen());
    EXPECT_FALSE(w.Running());
    EXPECT_TRUE(whiteIn(2));
    EXPECT_FALSE(whiteIn(1));
    escape();
    EXPECT_FALSE(w.FullScreen());
    EXPECT_FALSE(w.Running());
    EXPECT_TRUE(whiteIn(2));
    EXPECT_EQ(w.AboutEntries(), 1) << "the restored window keeps its About entry";
}

TEST_F(ModesTest, TheClockGoesOnAcrossASwitch)
{
    click("btnStartSim");
    ASSERT_TRUE(QTest::qWaitFor([&] { return qobject_cast<QLineEdit*>(c("CLOCK"))->text() != "0"; }, 3000));
    click("btnFullscreen");
    const double clock = qobject_cast<QLineEdit*>(c("CLOCK"))->text().toDouble();
    EXPECT_GT(clock, 0);
    EXPECT_TRUE(w.Running()) << "full screen while running: it runs on";
    escape();
    EXPECT_TRUE(w.Running());
    EXPECT_GE(qobject_cast<QLineEdit*>(c("CLOCK"))->text().toDouble(), clock);
}

TEST_F(ModesTest, ThePanelHidesNarrowingTheWindowAndComesBackOnAPictureInALaterSecond)
{
    const QPoint at = w.pos();
    const QPoint picture = c("Panel1")->mapToGlobal(QPoint(0, 0));
    // Hide early in a second, so that the move that follows falls in the same second.
    ASSERT_TRUE(QTest::qWaitFor([] { return QTime::currentTime().msec() < 500; }, 2000));
    w.PanelHiderTimer();
    const QTime now = QTime::currentTime();
    EXPECT_EQ(w.HideStampValue(), now.minute() * 100 + now.second());
    EXPECT_FALSE(c("TC")->isVisible());
    EXPECT_EQ(w.width(), 1126 - 193);
    EXPECT_EQ(w.pos(), at + QPoint(193, 0));
    EXPECT_EQ(c("Panel1")->mapToGlobal(QPoint(0, 0)), picture) << "the pictures stay where they were";

    moveOver("IM2");   // the same second: stays hidden
    EXPECT_FALSE(c("TC")->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] {
        const QTime t = QTime::currentTime();
        return t.minute() * 100 + t.second() != w.HideStampValue();
    }, 2000));
    moveOver("Panel1");   // the bevel does not count
    EXPECT_FALSE(c("TC")->isVisible());
    moveOver("IM2");
    EXPECT_TRUE(c("TC")->isVisible());
    EXPECT_EQ(w.width(), 1126);
    EXPECT_EQ(w.pos(), at);
}

TEST_F(ModesTest, BoundMovesRestartTheCountdownAndUnboundOnesDoNot)
{
    // Remaining times, with room for a slow machine between a move and its check.
    QTest::qWait(300);
    EXPECT_LT(w.PanelHiderTimerObject()->RemainingTime(), 4750);
    moveOver("XSCALE");
    EXPECT_GT(w.PanelHiderTimerObject()->RemainingTime(), 4800);
    QTest::qWait(300);
    moveOver("Panel1");
    moveOver("btnRestore");
    EXPECT_LT(w.PanelHiderTimerObject()->RemainingTime(), 4750);
    moveOver("Shape2");
    EXPECT_GT(w.PanelHiderTimerObject()->RemainingTime(), 4800);
}

TEST_F(ModesTest, AutoHideOffKeepsThePanelAndNothingActsInFullScreen)
{
    QTest::mouseClick(c("cbAutoHide"), Qt::LeftButton, {}, QPoint(5, 8));
    w.PanelHiderTimer();
    EXPECT_TRUE(c("TC")->isVisible());
    EXPECT_EQ(w.width(), 1126);

    click("btnFullscreen");
    QTest::qWait(60);
    const int remaining = w.PanelHiderTimerObject()->RemainingTime();
    EXPECT_EQ(remaining, -1);
    moveOver("IM1");
    EXPECT_FALSE(w.PanelHiderTimerObject()->Enabled());
    EXPECT_FALSE(c("TC")->isVisible());
}

} // namespace
} // namespace krusora
