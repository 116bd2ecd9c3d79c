// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// The teaching tools on the real window: a step of the clock, the examples, the value at a
// point, the pictures onto the clipboard, and the menu of the pictures that holds them; for
// the classroom, light pictures, a presentation remote's keys and the keys on the screen.

#include "draw/picture.h"
#include "draw/screens.h"
#include "languages/language_guard.h"
#include "support/separators.h"
#include "support/shown_window.h"
#include "support/test_window.h"
#include "ui/controls/image.h"
#include "ui/controls/tabcontrol.h"
#include "ui/controls/timer.h"
#include "ui/window/mainWin.h"
#include "wave/examples.h"
#include "wave/mapping.h"
#include "wave/numtext.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPointingDevice>
#include <QPushButton>
#include <QStyleHints>
#include <QTest>
#include <QTimer>
#include <QLabel>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace krusora {
namespace {

using Window = test::ShownWindow;

class ToolsTest : public ::testing::Test {
protected:
    test::SeparatorGuard guard;
};

// A step forward is a start, one tick and a stop: the clock and the pictures of a window that
// ran one tick. A step back lands where a step forward from one step earlier lands.
TEST_F(ToolsTest, AStepIsOneTickForwardOrBack)
{
    Window ticked;
    ticked.ui.btnStartSim->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticked.clock() != "0"; }, 3000));
    ticked.ui.btnStartSim->click();
    ASSERT_EQ(ticked.clock(), "0.050");

    Window forward;
    forward.key(Qt::Key_F8);
    EXPECT_FALSE(forward.w.Running()) << "stopped after the step";
    EXPECT_EQ(forward.clock(), "0.050");
    EXPECT_EQ(forward.ui.btnStartSim->text(), QStringLiteral("Starta sim&ulering")) << "as after any stop";
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(forward.shot(k), ticked.shot(k)) << "picture " << k << " as the tick drew it";

    Window back;
    back.type(back.ui.CLOCK, "0.1");
    back.key(Qt::Key_F7);
    EXPECT_EQ(back.clock(), "0.050");
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(back.shot(k), forward.shot(k)) << "picture " << k;
    back.key(Qt::Key_F7);
    back.key(Qt::Key_F7);
    EXPECT_EQ(back.clock(), "-0.050") << "the clock goes below 0 as the fields allow";
    back.key(Qt::Key_F8);
    EXPECT_EQ(back.clock(), "0.000");
}

// A step takes the fields as any start does: an error in them shows the start's error screen.
TEST_F(ToolsTest, AStepWithABadFieldShowsTheStartsError)
{
    Window win;
    win.type(win.ui.X2, "x");
    win.ui.X2->clearFocus();
    win.key(Qt::Key_F8);
    EXPECT_FALSE(win.w.Running());
    EXPECT_EQ(win.clock(), "0") << "no tick ran";
    test::TestWindow expected(win.w.PictureOf(2).Width(), win.w.PictureOf(2).Height());
    PaintError(expected, "EConvertError", "'x' is not a valid floating point value");
    EXPECT_EQ(win.shot(2), expected.Shot(expected.im2));
    EXPECT_TRUE(win.ui.X2->isEnabled()) << "the field open for the correction";
}

// In full screen and with the side panel hidden the keys step too; while running they do not.
TEST_F(ToolsTest, TheStepKeysWorkWithoutThePanelAndNotWhileRunning)
{
    Window win;
    Q_EMIT win.w.PanelHiderTimerObject()->OnTimer();
    ASSERT_FALSE(win.w.PanelShown());
    win.key(Qt::Key_F8);
    EXPECT_EQ(win.clock(), "0.050");
    win.ui.btnFullscreen->click();
    ASSERT_TRUE(win.w.FullScreen());
    ASSERT_TRUE(win.w.Running());
    QTest::keyClick(&win.w, Qt::Key_F8);
    EXPECT_TRUE(win.w.Running()) << "running: no step, which would stop it";
    QTest::keyClick(&win.w, Qt::Key_Space);   // stop
    ASSERT_FALSE(win.w.Running());
    const std::string now = win.clock();
    QTest::keyClick(&win.w, Qt::Key_F7);
    EXPECT_EQ(StrToFloat(win.clock()), StrToFloat(now) - 0.05L);
}

// F9 goes through the examples: each fills both waves and the interval and starts, with round
// numbers in the fields; the wave travelling the other way has a negative wavelength.
TEST_F(ToolsTest, TheExamplesFillBothWavesAndStart)
{
    Window win;
    win.key(Qt::Key_F9);
    ASSERT_TRUE(win.w.Running());
    EXPECT_EQ(win.ui.TIME->text(), "2");
    EXPECT_EQ(win.ui.FREQ->text(), "0.5");
    EXPECT_EQ(win.ui.LAMBDA->text(), "20");
    EXPECT_EQ(win.ui.X2->text(), "50");
    EXPECT_TRUE(win.ui.cbSUPER->isChecked());
    EXPECT_EQ(win.w.WaveRecord(1).WaveNum, ExampleRecord(WaveExamples()[0].wave2).WaveNum);
    win.ui.btnStartSim->click();   // stopped, the other tab shows wave 2 from its record
    QTest::mouseClick(win.ui.TC->Tabs(), Qt::LeftButton, {}, win.ui.TC->Tabs()->tabRect(1).center());
    ASSERT_EQ(win.ui.TC->TabIndex(), 1);
    EXPECT_EQ(win.ui.LAMBDA->text(), "-20");
    win.key(Qt::Key_F9);   // beats, into the tab shown (wave 2)
    ASSERT_TRUE(win.w.Running());
    EXPECT_EQ(win.ui.TIME->text(), "0.4");
    EXPECT_EQ(win.ui.FREQ->text(), "2.5");
    EXPECT_EQ(win.ui.X2->text(), "80");
    EXPECT_EQ(win.w.WaveRecord(0).Omega, ExampleRecord(WaveExamples()[1].wave1).Omega);
    for (std::size_t k = 2; k < WaveExamples().size() + 1; ++k)
        win.key(Qt::Key_F9);
    EXPECT_EQ(win.ui.X2->text(), "50") << "round again to the first";
    EXPECT_EQ(win.ui.LAMBDA->text(), "-20");
}

// A click shows the place of that column and the height of that picture's wave there, at the
// clock shown, in the program's number texts; the pointer moving away takes it away.
TEST_F(ToolsTest, AClickShowsTheValueAtThatPoint)
{
    test::SeparatorGuard comma({",", "\u00A0"});
    Window win;
    QTest::mouseClick(win.ui.IM2, Qt::LeftButton, {}, QPoint(300, 100));
    EXPECT_FALSE(win.w.Tools().ValueTip()->isVisible()) << "the About screen shows no wave";
    win.key(Qt::Key_F8);
    const QImage pictures[] = {win.shot(1), win.shot(2), win.shot(3)};
    for (int k = 1; k <= 3; ++k) {
        TImage* im = k == 1 ? win.ui.IM1 : k == 2 ? win.ui.IM2 : win.ui.IM3;
        QTest::mouseClick(im, Qt::LeftButton, {}, QPoint(310, 100));
        ASSERT_TRUE(win.w.Tools().ValueTip()->isVisible()) << "picture " << k;
        const Extended x = Lx(win.w.Fields(), 310), t = StrToFloat(win.clock());
        const TWave& w1 = win.w.WaveRecord(0);
        const TWave& w2 = win.w.WaveRecord(1);
        const Extended y = k == 1 ? WaveValue(w1, x, t) : k == 2 ? WaveValue(w2, x, t) : WaveValue(w1, x, t) + WaveValue(w2, x, t);
        const QString shown = win.w.Tools().ValueTip()->text();
        EXPECT_EQ(shown.toStdString(), "x = " + FloatToStr(x) + "\ny = " + FloatToStr(y)) << "picture " << k;
        EXPECT_NE(shown.indexOf(QLatin1Char(',')), -1) << "the locale's separator";
        EXPECT_TRUE(win.w.rect().contains(win.w.Tools().ValueTip()->geometry())) << "inside the window";
    }
    QTest::mouseMove(win.ui.IM3, QPoint(312, 101));
    EXPECT_TRUE(win.w.Tools().ValueTip()->isVisible()) << "a small move keeps it";
    QTest::mouseMove(win.ui.IM3, QPoint(600, 200));
    EXPECT_FALSE(win.w.Tools().ValueTip()->isVisible()) << "moving away takes it";
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(win.shot(k), pictures[k - 1]) << "nothing drawn into picture " << k;
}

// A finger on a tablet: a tap on a picture shows the value there as a click does; a finger
// held still opens the menu of the pictures (a right click's), and its lifting is no tap; a
// finger that moves opens nothing. A mouse held still opens nothing either.
TEST_F(ToolsTest, AFingerHeldStillOpensTheMenuOfThePicturesATapShowsTheValue)
{
    Window win;
    win.key(Qt::Key_F8);
    QPointingDevice* finger = QTest::createTouchDevice();
    QMenu* menu = win.w.WindowMenu();
    const QPoint at = win.ui.IM2->mapTo(&win.w, QPoint(310, 100));

    QTest::touchEvent(&win.w, finger).press(0, at);
    QTest::touchEvent(&win.w, finger).release(0, at);
    EXPECT_TRUE(win.w.Tools().ValueTip()->isVisible()) << "a tap";
    EXPECT_FALSE(menu->isVisible());

    QTest::touchEvent(&win.w, finger).press(0, at);
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, 5000)) << "held still";
    EXPECT_TRUE(menu->geometry().contains(win.ui.IM2->mapToGlobal(QPoint(310, 100)) + QPoint(1, 1)))
        << "where the finger is";
    QTest::touchEvent(&win.w, finger).release(0, at);
    EXPECT_TRUE(menu->isVisible()) << "lifting the finger leaves the menu open";
    menu->close();

    // Held past the interval, by a finger that moved and by a mouse: a timer started after the
    // press, with a longer interval, runs after any the press started.
    const auto heldPast = [] {
        bool past = false;
        QTimer::singleShot(QGuiApplication::styleHints()->mousePressAndHoldInterval() + 10, [&] { past = true; });
        return QTest::qWaitFor([&] { return past; }, 10000);
    };
    QTest::touchEvent(&win.w, finger).press(0, at);
    QTest::touchEvent(&win.w, finger).move(0, at + QPoint(60, 0));
    ASSERT_TRUE(heldPast());
    EXPECT_FALSE(menu->isVisible()) << "a finger that moved";
    QTest::touchEvent(&win.w, finger).release(0, at + QPoint(60, 0));
    QTest::mousePress(win.ui.IM3, Qt::LeftButton, {}, QPoint(300, 100));
    ASSERT_TRUE(heldPast());
    EXPECT_FALSE(menu->isVisible()) << "a mouse held still";
    QTest::mouseRelease(win.ui.IM3, Qt::LeftButton, {}, QPoint(300, 100));
}

// Ctrl+C where no field has the keyboard: the pictures with the bars between them, as shown.
TEST_F(ToolsTest, CtrlCCopiesThePicturesWhereNoFieldTakesIt)
{
    Window win;
    win.key(Qt::Key_F8);
    win.ui.btnStartSim->setFocus();
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(win.ui.btnStartSim, Qt::Key_C, Qt::ControlModifier);
    const QImage copied = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(copied.isNull());
    ASSERT_EQ(copied.size(), QSize(931, 268 * 3 + 9 * 2));
    int top = 0;
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(copied.copy(0, top, 931, 268), win.shot(k).convertToFormat(QImage::Format_RGB32)) << "picture " << k;
        top += 268;
        if (k < 3) {
            QImage bar(931, 9, QImage::Format_RGB32);
            bar.fill(Qt::black);
            EXPECT_EQ(copied.copy(0, top, 931, 9), bar) << "the bar under picture " << k;
            top += 9;
        }
    }
    // In a field Ctrl+C copies its text.
    win.ui.AMP->setFocus();
    win.ui.AMP->selectAll();
    QTest::keyClick(win.ui.AMP, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "3");
}

// A right click on the pictures opens the window menu with the tools above "Om".
TEST_F(ToolsTest, TheMenuOfThePicturesHoldsTheToolsAboveOm)
{
    Window win;
    QStringList captions;
    for (QAction* a : win.w.WindowMenu()->actions())
        captions << (a->isSeparator()          ? QStringLiteral("-")
                     : a->shortcut().isEmpty() ? a->text()   // as the menu shows it: the caption, then the key
                                               : a->text() + QLatin1Char('\t') + a->shortcut().toString(QKeySequence::NativeText));
    EXPECT_EQ(captions, (QStringList{QStringLiteral("Ett steg &framåt\tF8"), QStringLiteral("Ett steg &bakåt\tF7"),
                                     QStringLiteral("&Exempel"), QStringLiteral("&Kopiera bilderna\tCtrl+C"),
                                     QStringLiteral("Kopiera lä&nk\tCtrl+Shift+L"),
                                     QStringLiteral("&Linjebredd"), QStringLiteral("L&jusa bilder\tCtrl+L"),
                                     QStringLiteral("-"), QStringLiteral("&Tangenter\tF1"), QStringLiteral("-"),
                                     QStringLiteral("&Språk"), QStringLiteral("-"), QStringLiteral("&Om"),
                                     QStringLiteral("Stäng")}));
    QMenu* examples = win.w.WindowMenu()->actions()[2]->menu();
    ASSERT_NE(examples, nullptr);
    ASSERT_EQ(examples->actions().size(), static_cast<int>(WaveExamples().size()));
    examples->actions()[3]->trigger();   // destructive interference
    ASSERT_TRUE(win.w.Running());
    EXPECT_EQ(win.ui.PHASE->text().toStdString(), "0");
    EXPECT_EQ(win.w.WaveRecord(1).Phase, StrToFloat(FloatToStr(kPi)));
    win.w.WindowMenu()->actions()[0]->trigger();   // a step: not while running
    EXPECT_TRUE(win.w.Running());
}

// Ctrl+1..3 set the curves' width; stopped, the pictures show it at once at the clock shown,
// and width 1 gives back the design's pictures.
TEST_F(ToolsTest, TheLineWidthKeysRedrawTheCurvesWiderAtTheClockShown)
{
    Window win;
    win.key(Qt::Key_F8);
    const QImage thin = win.shot(1);
    auto white = [](const QImage& im) {
        int n = 0;
        for (int y = 0; y < im.height(); ++y)
            for (int x = 0; x < im.width(); ++x)
                n += im.pixel(x, y) == kWhite;
        return n;
    };
    win.ui.AMP->setFocus();   // a field has the keyboard: Ctrl and a digit are the window's
    win.key(Qt::Key_3, Qt::ControlModifier);
    EXPECT_EQ(win.w.LineWidth(), 3);
    EXPECT_EQ(win.ui.AMP->text(), "3") << "nothing typed into the field";
    EXPECT_EQ(win.clock(), "0.050") << "the clock shown";
    EXPECT_GT(white(win.shot(1)), 2 * white(thin)) << "wider curves";
    QMenu* widths = win.w.WindowMenu()->actions()[5]->menu();
    ASSERT_NE(widths, nullptr);
    EXPECT_TRUE(widths->actions()[2]->isChecked());
    widths->actions()[0]->trigger();
    EXPECT_EQ(win.w.LineWidth(), 1);
    EXPECT_EQ(win.shot(1), thin) << "width 1 is the design's drawing";
}

// What picture k shows, and its own greys as a display shows them, flipped or not.
QImage Shown(Window& win, int k)
{
    return (k == 1 ? win.ui.IM1 : k == 2 ? win.ui.IM2 : win.ui.IM3)->grab().toImage().convertToFormat(QImage::Format_RGB32);
}
QImage Greys(Window& win, int k, bool flipped)
{
    QImage g = win.shot(k);
    if (flipped)
        g.invertPixels();
    return g.convertToFormat(QImage::Format_RGB32);
}

// Light pictures show every grey as its opposite: white ground, black curves and text, the
// grid light grey; at once when running, stopped and over a message screen, through a change
// of window mode, and in the copy. The pictures themselves stay as the design draws them.
TEST_F(ToolsTest, LightPicturesShowAndCopyEveryGreyFlipped)
{
    Window win;
    const QImage about = Greys(win, 2, false);
    win.key(Qt::Key_L, Qt::ControlModifier);
    ASSERT_TRUE(win.w.LightPictures());
    EXPECT_EQ(Shown(win, 2), Greys(win, 2, true)) << "the About screen, dark on white";
    EXPECT_EQ(Greys(win, 2, false), about) << "the picture itself unchanged";
    EXPECT_EQ(Shown(win, 2).pixel(0, 0), qRgb(255, 255, 255));

    win.ui.btnStartSim->click();   // running: each tick shown flipped
    ASSERT_TRUE(QTest::qWaitFor([&] { return win.ui.CLOCK->text() != "0"; }, 3000));
    win.ui.btnStartSim->click();
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(Shown(win, k), Greys(win, k, true)) << "picture " << k;
    QGuiApplication::clipboard()->clear();
    win.ui.btnStartSim->setFocus();
    win.key(Qt::Key_C, Qt::ControlModifier);
    const QImage copied = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(copied.size(), QSize(931, 268 * 3 + 9 * 2));
    EXPECT_EQ(copied.copy(0, 0, 931, 268), Greys(win, 1, true)) << "the copy as shown";
    EXPECT_EQ(copied.pixel(0, 268), qRgb(0, 0, 0)) << "the bars stay black, as shown";

    win.key(Qt::Key_F11);   // new pictures, still light
    ASSERT_TRUE(win.w.FullScreen());
    EXPECT_TRUE(QTest::qWaitFor([&] { return Shown(win, 1) == Greys(win, 1, true); }, 3000));
    win.key(Qt::Key_Escape);
    ASSERT_FALSE(win.w.FullScreen());

    QAction* item = nullptr;   // the menu's check item agrees, and takes it back
    for (QAction* a : win.w.WindowMenu()->actions())
        if (a->text().startsWith(QStringLiteral("L&jusa")))
            item = a;
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isChecked());
    item->trigger();
    EXPECT_FALSE(win.w.LightPictures());
    win.ui.btnStartSim->click();
    win.ui.btnStartSim->click();
    EXPECT_EQ(Shown(win, 3), Greys(win, 3, false));
}

// F1 and "Tangenter": the keys as a message screen in the middle picture, stopping a running
// simulation as "Om" does, read out to a screen reader; the next start replaces it.
TEST_F(ToolsTest, F1ShowsTheKeysAndTheNextStartReplacesThem)
{
    Window win;
    win.ui.btnStartSim->click();
    ASSERT_TRUE(win.w.Running());
    win.key(Qt::Key_F1);
    EXPECT_FALSE(win.w.Running());
    test::TestWindow expected(931, 268);
    PaintMessage(expected, Texts(win.w.KeysScreen()));
    EXPECT_EQ(win.w.PictureOf(2).Surface().Image(), expected.im2.Surface().Image());
    EXPECT_EQ(win.w.PictureOf(1).Surface().Image(), expected.im1.Surface().Image()) << "black";
    EXPECT_TRUE(win.ui.IM2->accessibleDescription().startsWith(QStringLiteral("Tangenter Alt + understruken")));
    EXPECT_TRUE(win.ui.AMP->isEnabled()) << "stopped: the fields unlocked";
    win.ui.btnStartSim->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return win.ui.CLOCK->text() != "0"; }, 3000));
    EXPECT_NE(win.w.PictureOf(2).Surface().Image(), expected.im2.Surface().Image());
    EXPECT_TRUE(win.ui.IM2->accessibleDescription().isEmpty());
}

// A presentation remote: PageDown and PageUp the next and the previous example, F5 and
// Shift+F5 full screen (Escape back), B and the full stop start and stop; in a field B and
// the full stop are text.
TEST_F(ToolsTest, ARemotesKeysActWhereNoFieldTakesThem)
{
    Window win;
    const auto& all = WaveExamples();
    win.ui.btnStartSim->setFocus();
    win.key(Qt::Key_PageUp);   // before any example: the last one
    ASSERT_TRUE(win.w.Running());
    EXPECT_EQ(win.ui.X2->text().toStdString(), FloatToStr(all.back().x2));
    win.key(Qt::Key_PageDown);   // round to the first
    EXPECT_EQ(win.ui.X2->text().toStdString(), FloatToStr(all.front().x2));
    win.key(Qt::Key_PageDown);
    EXPECT_EQ(win.ui.X2->text().toStdString(), FloatToStr(all[1].x2));
    win.key(Qt::Key_PageUp);
    EXPECT_EQ(win.ui.X2->text().toStdString(), FloatToStr(all.front().x2));

    win.ui.btnStartSim->setFocus();
    win.key(Qt::Key_B);
    EXPECT_FALSE(win.w.Running());
    win.key(Qt::Key_Period);
    EXPECT_TRUE(win.w.Running());
    win.key(Qt::Key_Period);
    ASSERT_FALSE(win.w.Running());

    win.ui.AMP->setFocus();
    win.ui.AMP->selectAll();
    QTest::keyClicks(win.ui.AMP, QStringLiteral("1.5"));
    win.key(Qt::Key_B);
    EXPECT_EQ(win.ui.AMP->text(), "1.5b") << "a field takes B and the full stop as text";
    EXPECT_FALSE(win.w.Running());

    for (const auto mods : {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
        win.key(Qt::Key_F5, mods);
        ASSERT_TRUE(win.w.FullScreen());
        win.key(Qt::Key_F5, mods);
        EXPECT_TRUE(win.w.FullScreen()) << "F5 again stays";
        win.key(Qt::Key_Escape);
        ASSERT_FALSE(win.w.FullScreen());
    }
}

// Every key is written once, on its action: the menu shows it and the keys screen names it in
// the same words, as Qt writes keys in the language shown (German: "Strg+Umschalt+L").
TEST_F(ToolsTest, TheMenuAndTheKeysScreenNameEachKeyAlikeInEveryLanguage)
{
    Window win;
    test::LanguageGuard language;
    const auto screen = [&] {
        QString text;
        for (const std::string& line : Texts(win.w.KeysScreen(), languages::Tr))
            text += QString::fromStdString(line) + QLatin1Char('\n');
        return text;
    };
    EXPECT_TRUE(screen().contains(QStringLiteral(
        "Ctrl+C: kopiera bilderna    Ctrl+Shift+L: kopiera länk    Ctrl+1, Ctrl+2, Ctrl+3: linjebredd    Ctrl+L: ljusa bilder")))
        << screen().toStdString();
    for (const char* code : {"sv", "de"}) {
        win.w.SetLanguage(code);
        const QString shown = screen();
        int keys = 0;
        for (QAction* a : win.w.WindowMenu()->actions()) {
            const QList<QAction*> inside = a->menu() ? a->menu()->actions() : QList<QAction*>{a};
            for (QAction* item : inside) {
                if (item->shortcut().isEmpty())
                    continue;
                ++keys;
                EXPECT_TRUE(shown.contains(item->shortcut().toString(QKeySequence::NativeText)))
                    << code << ": " << item->text().toStdString();
            }
        }
        EXPECT_EQ(keys, 9) << code << ": the tools' keys in the menu, the line widths' among them";
    }
    // Where Qt has its German texts (not so in the Windows build), its words for the keys.
    if (QCoreApplication::translate("QShortcut", "Shift") != QLatin1String("Shift")) {
        EXPECT_TRUE(screen().contains(QStringLiteral("Strg+Umschalt+L"))) << screen().toStdString();
    }
}

} // namespace
} // namespace krusora
