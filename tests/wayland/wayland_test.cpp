// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// The window on a real Wayland compositor (weston, started by wayland.sh), which lets no
// client place its windows: full screen is the compositor's full-screen window over the whole
// output, "Återställ" gives back the restored window, and the hiding side panel leaves the
// pictures where they are. Driven through the window's buttons and handlers, since weston's
// headless backend takes no injected input.

#include "support/mouse.h"
#include "support/separators.h"
#include "ui/controls/timer.h"
#include "ui/window/mainWin.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace krusora {
namespace {

struct WaylandTest : ::testing::Test {
    test::SeparatorGuard guard;
    TmainFrm w;
    const Ui::mainFrm& ui = w.Controls();
    QTime now{9, 0, 0};
    QSize output = QGuiApplication::primaryScreen()->size();

    WaylandTest()
    {
        w.SetTimeOfDay([this] { return now; });
        w.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w, 10000));
    }
    static bool eventually(const std::function<bool()>& state) { return QTest::qWaitFor(state, 10000); }
};

TEST_F(WaylandTest, RunsOnTheWaylandPlatform)
{
    EXPECT_TRUE(QGuiApplication::platformName().startsWith(QLatin1String("wayland")));
    EXPECT_EQ(w.size(), QSize(1126, 838));
}

TEST_F(WaylandTest, FullScreenCoversTheOutputAndRestoringGivesTheRestoredWindowBack)
{
    QTest::mouseClick(ui.btnFullscreen, Qt::LeftButton);
    ASSERT_TRUE(eventually([&] { return w.size() == output; }))
        << w.width() << " x " << w.height() << " on an output of " << output.width() << " x " << output.height();
    EXPECT_TRUE(w.windowHandle()->windowStates() & Qt::WindowFullScreen);
    ASSERT_TRUE(eventually([&] { return w.Running(); })) << "the simulation starts in the new pictures";
    EXPECT_TRUE(w.FullScreen());
    // As on X11, the picture panel overhangs the screen by its one-pixel bevel.
    EXPECT_EQ(w.PictureOf(1).Width(), output.width());
    EXPECT_EQ(w.PictureOf(1).Height(), (output.height() + 2 - 4 * 9) / 3);
    EXPECT_TRUE(ui.btnRestore->isVisible());
    EXPECT_FALSE(ui.TC->isVisible());

    // A headless compositor gives no window the keyboard, so Escape cannot reach it here;
    // "Återställ" is what Escape presses.
    QTest::mouseClick(ui.btnRestore, Qt::LeftButton);
    ASSERT_TRUE(eventually([&] { return w.size() == QSize(1126, 838) && w.Running(); }))
        << w.width() << " x " << w.height();
    EXPECT_FALSE(w.windowHandle()->windowStates() & Qt::WindowFullScreen);
    EXPECT_FALSE(w.FullScreen());
    EXPECT_TRUE(ui.TC->isVisible());
    EXPECT_EQ(w.PictureOf(1).Width(), 931);
    EXPECT_EQ(w.AboutEntries(), 1);
}

TEST_F(WaylandTest, TheHiddenPanelLeavesThePicturesWhereTheyAre)
{
    const QRect pictures = ui.Panel1->geometry();
    Q_EMIT w.PanelHiderTimerObject()->OnTimer();
    EXPECT_FALSE(w.PanelShown());
    EXPECT_EQ(w.size(), QSize(1126, 838)) << "the window keeps its size";
    EXPECT_EQ(ui.Panel1->geometry(), pictures) << "and the pictures their place";
    const QImage shot = w.grab(QRect(20, 400, 100, 100)).toImage();
    EXPECT_EQ(shot.pixelColor(50, 50), QColor(Qt::black)) << "the panel's area is black";
    now = now.addSecs(1);
    test::MoveMouseOver(ui.IM2);
    EXPECT_TRUE(w.PanelShown());
    EXPECT_EQ(ui.Panel1->geometry(), pictures);
}

// On an output smaller than the design's window (a 1366 x 768 laptop) the window with the
// compositor's decoration fits the output, its panel scrolls, and a full screen's restore
// fits again.
struct WaylandSmallOutputTest : WaylandTest {};

TEST_F(WaylandSmallOutputTest, TheWindowFitsTheOutput)
{
    ASSERT_LT(output.height(), 838 + 30) << "run on a small output (wayland.sh 1366 768)";
    ASSERT_TRUE(eventually([&] { return w.frameGeometry().height() <= output.height() && w.Fit().scrolls; }))
        << w.frameGeometry().height() << " on an output of " << output.height();
    const QSize fitted = w.size();
    EXPECT_LE(w.frameGeometry().width(), output.width());
    EXPECT_EQ(w.PictureOf(1).Height(), (w.height() - 4 * 9) / 3);
    QTest::mouseClick(ui.btnFullscreen, Qt::LeftButton);
    ASSERT_TRUE(eventually([&] { return w.size() == output && w.Running(); }));
    QTest::mouseClick(ui.btnRestore, Qt::LeftButton);
    ASSERT_TRUE(eventually([&] { return w.size() == fitted && w.Running(); })) << w.width() << " x " << w.height();
    EXPECT_TRUE(ui.TC->isVisible());
}

} // namespace
} // namespace krusora
