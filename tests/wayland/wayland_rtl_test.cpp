// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// The window right to left on a real Wayland compositor, which lets no client place its
// windows: the hidden panel leaves its area black on the right and the pictures where they
// are; in the compositor's full-screen window "Återställ" stands in the top-left corner.

#include "support/mouse.h"
#include "support/separators.h"
#include "ui/controls/timer.h"
#include "ui/window/mainWin.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTest>

#include <gtest/gtest.h>

namespace krusora {
namespace {

// Right to left from before the window is made, the direction before it again after it is gone.
struct Direction {
    Qt::LayoutDirection saved = QGuiApplication::layoutDirection();
    Direction() { QGuiApplication::setLayoutDirection(Qt::RightToLeft); }
    ~Direction() { QGuiApplication::setLayoutDirection(saved); }
};

struct WaylandRightToLeftTest : ::testing::Test {
    test::SeparatorGuard guard;
    Direction direction;
    TmainFrm w;
    const Ui::mainFrm& ui = w.Controls();
    QTime now{9, 0, 0};

    WaylandRightToLeftTest()
    {
        w.SetTimeOfDay([this] { return now; });
        w.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w, 10000));
    }
};

TEST_F(WaylandRightToLeftTest, TheHiddenPanelLeavesItsAreaBlackOnTheRight)
{
    ASSERT_FALSE(w.PlacesWindows());
    EXPECT_EQ(w.PanelArea()->geometry(), QRect(1126 - 193, 0, 193, 838));
    EXPECT_EQ(ui.Panel1->geometry(), QRect(0, 0, 933, 838));
    Q_EMIT w.PanelHiderTimerObject()->OnTimer();
    EXPECT_FALSE(w.PanelShown());
    EXPECT_EQ(w.size(), QSize(1126, 838)) << "the window keeps its size";
    EXPECT_EQ(ui.Panel1->geometry(), QRect(0, 0, 933, 838)) << "and the pictures their place";
    const QImage shot = w.grab(QRect(1126 - 150, 400, 100, 100)).toImage();
    EXPECT_EQ(shot.pixelColor(50, 50), QColor(Qt::black)) << "the panel's area is black";
    now = now.addSecs(1);
    test::MoveMouseOver(ui.IM2);
    EXPECT_TRUE(w.PanelShown());
    EXPECT_EQ(ui.Panel1->geometry(), QRect(0, 0, 933, 838));
}

TEST_F(WaylandRightToLeftTest, FullScreenPutsTheRestoreButtonInTheTopLeftCorner)
{
    const QSize output = QGuiApplication::primaryScreen()->size();
    QTest::mouseClick(ui.btnFullscreen, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.size() == output && w.Running(); }, 10000))
        << w.width() << " x " << w.height();
    EXPECT_EQ(ui.btnRestore->geometry(), QRect(11, 8, 75, 25));
    EXPECT_EQ(w.PictureOf(1).Width(), output.width());
    QTest::mouseClick(ui.btnRestore, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.size() == QSize(1126, 838) && w.Running(); }, 10000));
    EXPECT_EQ(w.PanelArea()->geometry(), QRect(1126 - 193, 0, 193, 838));
}

} // namespace
} // namespace krusora
