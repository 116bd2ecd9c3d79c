// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard as a user meets it: each key goes where the platform sends it, to the control
// that has the keyboard (or the window), through the shortcut map first, as QTest delivers
// it. A fresh window in every test.

#include "support/mouse.h"
#include "support/separators.h"
#include "ui/controls/timer.h"
#include "ui/window/mainWin.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace krusora {
namespace {

struct KeyboardTest : ::testing::Test {
    test::SeparatorGuard guard;
    TmainFrm w;
    const Ui::mainFrm& ui = w.Controls();
    QTime now{10, 0, 0};

    KeyboardTest()
    {
        w.SetTimeOfDay([this] { return now; });
        w.show();
        QApplication::setActiveWindow(&w);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
    }
    ~KeyboardTest() override
    {
        for (QWidget* top : QApplication::topLevelWidgets())   // menus left open
            if (qobject_cast<QMenu*>(top) && top->isVisible())
                top->close();
    }

    QWidget* focus() { return QApplication::focusWidget(); }

    // A key press as the platform delivers it: to the focused control, not to a chosen one.
    void press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {})
    {
        QWidget* target = focus() ? focus() : &w;
        QTest::sendKeyEvent(QTest::Press, target, key, text, mods);
        // The press may have moved the keyboard: the release goes where it is now.
        QTest::sendKeyEvent(QTest::Release, focus() ? focus() : &w, key, text, mods);
    }
    void type(const QString& text)
    {
        for (QChar c : text)
            press(Qt::Key(c.toUpper().unicode()), Qt::NoModifier, QString(c));
    }
    static void moveOver(QWidget* target) { test::MoveMouseOver(target); }
    void hidePanel() { Q_EMIT w.PanelHiderTimerObject()->OnTimer(); }
    // An accelerator presses a button or box the way a click does, released a moment later.
    static bool released(QAbstractButton* button)
    {
        return QTest::qWaitFor([&] { return !button->isDown(); }, 5000);
    }
    void accelerate(Qt::Key key, const char* letter, QAbstractButton* pressed = nullptr)
    {
        press(key, Qt::AltModifier, QString::fromUtf8(letter));
        if (pressed) {
            EXPECT_TRUE(pressed->isDown()) << letter << " presses " << pressed->objectName().toStdString();
            EXPECT_TRUE(released(pressed));
        }
    }
};

TEST_F(KeyboardTest, AHiddenPanelTakesNoTypingAndGivesTheFocusBackWhenItReturns)
{
    ui.TIME->setFocus();
    hidePanel();
    ASSERT_FALSE(w.PanelShown());
    EXPECT_FALSE(ui.TC->isAncestorOf(focus())) << "the keyboard left the panel";
    type(QStringLiteral("0"));
    press(Qt::Key_Return);
    accelerate(Qt::Key_E, "e");   // accelerators of a hidden panel do nothing
    accelerate(Qt::Key_Adiaeresis, "ä");
    EXPECT_FALSE(ui.btnStartSim->isDown());
    EXPECT_FALSE(ui.btnFullscreen->isDown());
    EXPECT_EQ(ui.TIME->text(), "1.8");
    EXPECT_FALSE(w.Running());
    EXPECT_FALSE(w.FullScreen());

    now = now.addSecs(1);
    moveOver(ui.IM2);
    ASSERT_TRUE(w.PanelShown());
    EXPECT_EQ(focus(), ui.TIME);
}

TEST_F(KeyboardTest, AltWithALetterThatNoControlTakesTypesNothing)
{
    ui.PHASE->setFocus();
    press(Qt::Key_Q, Qt::AltModifier, QStringLiteral("q"));
    press(Qt::Key_W, Qt::AltModifier, QStringLiteral("w"));
    press(Qt::Key_Odiaeresis, Qt::AltModifier, QStringLiteral("ö"));
    EXPECT_EQ(ui.PHASE->text(), "0");
    press(Qt::Key_End);
    type(QStringLiteral("5"));
    EXPECT_EQ(ui.PHASE->text(), "05") << "plain typing still types";

    // After the first stop the start button's letter is U: Alt+E out of habit types no "e".
    accelerate(Qt::Key_E, "e", ui.btnStartSim);
    ASSERT_TRUE(w.Running());
    accelerate(Qt::Key_U, "u", ui.btnStartSim);
    ASSERT_FALSE(w.Running());
    ui.PHASE->setFocus();
    accelerate(Qt::Key_E, "e");
    EXPECT_FALSE(ui.btnStartSim->isDown());
    EXPECT_EQ(ui.PHASE->text(), "05");
}

TEST_F(KeyboardTest, SharedLettersActOnTheControlCreatedFirst)
{
    // D: Label11 focuses PERF; cbSuperN is left alone.
    for (int k = 0; k < 2; ++k) {
        accelerate(Qt::Key_D, "d");
        EXPECT_EQ(focus(), ui.PERF);
        EXPECT_FALSE(ui.cbSuperN->isDown());
        EXPECT_TRUE(ui.cbSuperN->isChecked());
    }

    // U before the first start belongs to cbSUPER alone: it toggles.
    accelerate(Qt::Key_U, "u", ui.cbSUPER);
    EXPECT_FALSE(ui.cbSUPER->isChecked());
    EXPECT_EQ(focus(), ui.cbSUPER);
    accelerate(Qt::Key_U, "u", ui.cbSUPER);
    EXPECT_TRUE(ui.cbSUPER->isChecked());

    // Once started, U starts and stops the simulation every time.
    accelerate(Qt::Key_E, "e", ui.btnStartSim);
    ASSERT_TRUE(w.Running());
    for (bool running : {false, true, false}) {
        accelerate(Qt::Key_U, "u", ui.btnStartSim);
        EXPECT_EQ(w.Running(), running);
        EXPECT_FALSE(ui.cbSUPER->isDown());
        EXPECT_TRUE(ui.cbSUPER->isChecked());
    }
    // The boxes keep their underlined letters.
    EXPECT_EQ(ui.cbSUPER->text(), "Visa s&uperponerad våg");
    EXPECT_EQ(ui.cbSuperN->text(), "Rita enskil&da punkter");
}

TEST_F(KeyboardTest, NumbersWrittenByTheProgramShowFromTheirFirstCharacter)
{
    EXPECT_EQ(ui.INVLAMBDA->text(), "0.0499999999999999");
    EXPECT_EQ(ui.INVLAMBDA->cursorPosition(), 0);
    ui.WAVENUM->setFocus();
    ui.WAVENUM->selectAll();
    type(QStringLiteral("-0.0007"));
    press(Qt::Key_Return);
    EXPECT_EQ(ui.INVLAMBDA->text(), "-0.000111408460164327");
    EXPECT_EQ(ui.INVLAMBDA->cursorPosition(), 0) << "the minus sign is in view";
    EXPECT_EQ(ui.LAMBDA->cursorPosition(), 0);
    EXPECT_EQ(ui.WAVENUM->cursorPosition(), 7) << "the typed field keeps its caret";
}

TEST_F(KeyboardTest, SpaceStartsAndStopsWhereThePanelCannotBeReached)
{
    struct Row {
        const char* where;
        bool fullScreen, hidePanel;
        QWidget* focused;
    };
    for (const Row& row : {Row{"full screen", true, false, nullptr}, Row{"full screen, Återställ focused", true, false, ui.btnRestore},
                           Row{"panel hidden", false, true, nullptr}}) {
        if (row.fullScreen)
            press(Qt::Key_F11);
        if (row.hidePanel)
            hidePanel();
        if (row.focused)
            row.focused->setFocus();
        const bool before = w.Running();
        press(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        EXPECT_EQ(w.Running(), !before) << row.where;
        EXPECT_EQ(ui.btnStartSim->text(), before ? "Starta sim&ulering" : "Avbryt sim&ulering") << row.where;
        EXPECT_EQ(w.FullScreen(), row.fullScreen) << row.where << ": Space never restores";
        press(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        EXPECT_EQ(w.Running(), before) << row.where;
        if (row.fullScreen)
            press(Qt::Key_Escape);
        if (row.hidePanel) {
            now = now.addSecs(1);
            moveOver(ui.IM1);
        }
        ASSERT_FALSE(w.FullScreen());
        ASSERT_TRUE(w.PanelShown());
    }
}

TEST_F(KeyboardTest, SpaceKeepsItsMeaningOnTheShownPanel)
{
    ui.cbSHOW->setFocus();
    press(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    EXPECT_FALSE(ui.cbSHOW->isChecked());
    EXPECT_FALSE(w.Running());
    ui.btnStartSim->setFocus();
    press(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    EXPECT_TRUE(w.Running()) << "the focused button is pressed";
    ui.btnStartSim->click();
    ui.XSCALE->setFocus();
    ui.XSCALE->setCursorPosition(2);
    press(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    EXPECT_EQ(ui.XSCALE->text(), "10 ");
}

TEST_F(KeyboardTest, F11SwitchesBetweenFullScreenAndRestored)
{
    press(Qt::Key_F11);
    EXPECT_TRUE(w.FullScreen());
    EXPECT_TRUE(w.Running());
    press(Qt::Key_F11);
    EXPECT_FALSE(w.FullScreen());
    EXPECT_TRUE(w.Running());
    EXPECT_EQ(w.size(), QSize(1126, 838));
    EXPECT_EQ(w.AboutEntries(), 1);
}

// A key held down: the keyboard repeats its press, and only the steps of the clock take the
// repeats. A switch that took them would flip at the keyboard's rate for as long as the key is
// down; a key left down in the X server (a tool that pressed F11 there and sent its release
// to a window that F11 had just replaced) made the window anew 25 times a second, for ever.
TEST_F(KeyboardTest, AHeldKeyRepeatsOnlyTheStepsOfTheClock)
{
    auto hold = [&](Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {}) {
        QWidget* target = focus() ? focus() : &w;
        QTest::simulateEvent(target, true, key, mods, text, false);
        for (int k = 0; k < 3; ++k)   // the keyboard's repeats: presses without a release
            QTest::simulateEvent(focus() ? focus() : &w, true, key, mods, text, true);
        QTest::simulateEvent(focus() ? focus() : &w, false, key, mods, text, false);
    };
    // Alt+E: the button shows its press, then clicks; Qt's letters of buttons take no repeats.
    ui.AMP->setFocus();
    QTest::simulateEvent(ui.AMP, true, Qt::Key_E, Qt::AltModifier, QStringLiteral("e"), false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.Running() && !ui.btnStartSim->isDown(); }, 5000));
    for (int k = 0; k < 3; ++k)
        QTest::simulateEvent(ui.AMP, true, Qt::Key_E, Qt::AltModifier, QStringLiteral("e"), true);
    QTest::simulateEvent(ui.AMP, false, Qt::Key_E, Qt::AltModifier, QStringLiteral("e"), false);
    EXPECT_FALSE(ui.btnStartSim->isDown()) << "no second press shown";
    EXPECT_TRUE(w.Running()) << "Alt+E held: one start";
    EXPECT_EQ(ui.AMP->text(), "3") << "the held letter typed nothing";
    hold(Qt::Key_F11);
    EXPECT_TRUE(w.FullScreen()) << "one switch for the held key";
    EXPECT_TRUE(w.Running());
    const QWindow* full = w.windowHandle();
    hold(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    EXPECT_FALSE(w.Running()) << "one stop";
    hold(Qt::Key_B, Qt::NoModifier, QStringLiteral("b"));
    EXPECT_TRUE(w.Running()) << "one start";
    hold(Qt::Key_Period, Qt::NoModifier, QStringLiteral("."));
    EXPECT_FALSE(w.Running()) << "one stop";
    hold(Qt::Key_L, Qt::ControlModifier);
    EXPECT_TRUE(w.LightPictures());
    EXPECT_EQ(w.windowHandle(), full) << "the full-screen window kept";
    hold(Qt::Key_F11);
    EXPECT_FALSE(w.FullScreen());
    EXPECT_TRUE(w.Running()) << "restored and started again, as at any switch";

    // F8 held steps the clock once for the press and once for each repeat.
    ui.btnStartSim->click();
    ASSERT_FALSE(w.Running());
    ui.CLOCK->setText(QStringLiteral("0"));
    ui.IM1->setFocus();
    hold(Qt::Key_F8);
    EXPECT_EQ(ui.CLOCK->text(), QStringLiteral("0.200"));
}

// Qt marks a repeat only when it sees the press queued behind the release, which it misses
// just after a switch of frame (a new native window takes the keyboard): the press then comes
// unmarked, with its release's time stamp. It is still the held key.
TEST_F(KeyboardTest, AnUnmarkedRepeatWithItsReleasesTimeIsStillARepeat)
{
    auto release = [&](ulong stamp) {
        QKeyEvent e(QEvent::KeyRelease, Qt::Key_F11, Qt::NoModifier);
        e.setTimestamp(stamp);
        QApplication::sendEvent(w.windowHandle(), &e);   // as the platform delivers it
    };
    auto press = [&](ulong stamp) { qt_sendShortcutOverrideEvent(&w, stamp, Qt::Key_F11, Qt::NoModifier); };
    press(1000);
    ASSERT_TRUE(w.FullScreen());
    for (ulong stamp = 1660; stamp < 1900; stamp += 40) {   // the server's repeats
        release(stamp);
        press(stamp);
        ASSERT_TRUE(w.FullScreen()) << "a repeat at " << stamp;
    }
    release(1950);
    press(2400);   // pressed anew
    EXPECT_FALSE(w.FullScreen());
}

TEST_F(KeyboardTest, TypingKeepsThePanelAndTabOrF6BringsItBack)
{
    TTimer* hider = w.PanelHiderTimerObject();
    ui.CLOCK->setFocus();
    int periods = hider->PeriodsStarted();
    type(QStringLiteral("1"));
    EXPECT_GT(hider->PeriodsStarted(), periods) << "typing restarts the countdown";

    for (Qt::Key key : {Qt::Key_Tab, Qt::Key_F6}) {
        hidePanel();
        ASSERT_FALSE(w.PanelShown());
        // In the very second of the hide: a key shows the panel, a mouse move would not.
        press(key);
        EXPECT_TRUE(w.PanelShown()) << QKeySequence(key).toString().toStdString();
        EXPECT_EQ(w.width(), 1126);
        EXPECT_EQ(focus(), ui.CLOCK) << "back to the control that had the keyboard";
    }
    // With the panel shown, Tab moves on as usual.
    press(Qt::Key_Tab);
    EXPECT_EQ(focus(), ui.cbSHOW);

    // The mouse keeps its same-second rule.
    hidePanel();
    moveOver(ui.IM1);
    EXPECT_FALSE(w.PanelShown());
}

TEST_F(KeyboardTest, TheMenuKeyAndShiftF10OpenTheWindowMenuWhereNoFieldHasTheKeyboard)
{
    struct Row {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        QWidget* focused;
        bool opens;
    };
    for (const Row& row : {Row{Qt::Key_Menu, Qt::NoModifier, ui.btnStartSim, true},
                           Row{Qt::Key_F10, Qt::ShiftModifier, ui.cbSHOW, true},
                           Row{Qt::Key_F10, Qt::ShiftModifier, nullptr, true},
                           Row{Qt::Key_F10, Qt::NoModifier, ui.btnStartSim, false}}) {
        if (row.focused)
            row.focused->setFocus();
        else
            w.setFocus();
        press(row.key, row.mods);
        EXPECT_EQ(w.WindowMenu()->isVisible(), row.opens)
            << (row.focused ? row.focused->objectName().toStdString() : "window");
        if (row.opens) {
            EXPECT_TRUE(ui.Panel1->geometry().translated(w.mapToGlobal(QPoint(0, 0))).contains(w.WindowMenu()->pos()))
                << "over the pictures";
        }
        w.WindowMenu()->hide();
    }
    // A field keeps its own menu.
    ui.AMP->setFocus();
    press(Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_FALSE(w.WindowMenu()->isVisible());
}

} // namespace
} // namespace krusora
