// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds: every control named so that a listener understands it, the
// pictures named, a message screen's text as the middle picture's description, announced.

#include "languages/language_guard.h"
#include "support/separators.h"
#include "support/shown_window.h"
#include "ui/controls/tabcontrol.h"
#include "ui/languages/languages.h"
#include "ui/window/mainWin.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QKeySequence>
#include <QLabel>
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QToolButton>
#include <QTest>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace krusora {
namespace {

struct AccessibilityTest : ::testing::Test {
    test::SeparatorGuard guard;
    TmainFrm w;
    const Ui::mainFrm& ui = w.Controls();

    AccessibilityTest()
    {
        w.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
    }

    static QString text(QWidget* widget, QAccessible::Text t)
    {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(widget);
        return a ? a->text(t) : QString();
    }
    static QString name(QWidget* control) { return text(control, QAccessible::Name); }
};

TEST_F(AccessibilityTest, EveryControlOfThePanelHasANameOfItsOwn)
{
    std::set<QString> names;
    const QList<QWidget*> controls = ui.TC->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    int named = 0;
    for (QWidget* c : controls) {
        if (!qobject_cast<QLineEdit*>(c) && !qobject_cast<QAbstractButton*>(c))
            continue;
        const QString n = text(c, QAccessible::Name);
        EXPECT_FALSE(n.isEmpty()) << c->objectName().toStdString();
        EXPECT_TRUE(names.insert(n).second) << "two controls named " << n.toStdString();
        ++named;
    }
    EXPECT_EQ(named, 21);
    EXPECT_EQ(name(ui.X2), "Rumsintervall, till");
    EXPECT_EQ(name(ui.YSCALE), "Axelskala, y-axeln");
    EXPECT_EQ(name(ui.cbSuperN), "Rita enskilda punkter, superponerad våg");
    EXPECT_EQ(name(ui.btnStartSim), "Starta simulering");
}

TEST_F(AccessibilityTest, AWavesFieldsNameTheWaveTheTabShows)
{
    EXPECT_EQ(name(ui.AMP), "Amplitud, våg 1");
    EXPECT_EQ(name(ui.cbN), "Rita enskilda punkter, våg 1");
    ui.TC->Tabs()->setCurrentIndex(1);
    EXPECT_EQ(name(ui.AMP), "Amplitud, våg 2");
    EXPECT_EQ(name(ui.WAVENUM), "Vågtal, våg 2");
    EXPECT_EQ(name(ui.cbN), "Rita enskilda punkter, våg 2");
    EXPECT_EQ(name(ui.X1), "Rumsintervall, från");
}

TEST_F(AccessibilityTest, PicturesAreNamedGraphicsAndDescribeTheMessageTheyShow)
{
    QWidget* pictures[] = {ui.IM1, ui.IM2, ui.IM3};
    const char* names[] = {"Våg 1", "Våg 2", "Superposition"};
    for (int k = 0; k < 3; ++k) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(pictures[k]);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->role(), QAccessible::Graphic) << names[k];
        EXPECT_EQ(a->text(QAccessible::Name), QString::fromUtf8(names[k]));
    }
    EXPECT_EQ(text(ui.IM2, QAccessible::Description),
              QStringLiteral("KRUSORA 1.0.0.0 Copyright © 2026 Krusoras utvecklare krusora.se"));

    // An error appears: its text is the description, and it is announced.
    QSignalSpy announced(&w, &TmainFrm::MessageShown);
    QLineEdit* period = ui.TIME;
    period->setText(QStringLiteral("0"));
    QTest::keyClick(period, Qt::Key_Return);
    EXPECT_EQ(text(ui.IM2, QAccessible::Description),
              QStringLiteral("Ett fel har uppstått och åtgärden kunde inte slutföras. Returnerat undantag: "
                             "EZeroDivide Beskrivning: Floating point division by zero"));
    ASSERT_EQ(announced.size(), 1);
    EXPECT_EQ(announced[0][0].toString(), text(ui.IM2, QAccessible::Description));

    // Waves drawn: nothing to describe.
    period->setText(QStringLiteral("1.8"));
    QTest::mouseClick(ui.btnStartSim, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return text(ui.IM2, QAccessible::Description).isEmpty(); }, 5000));
}

// WCAG's label in name: a speech-input user says what a control shows, so its name holds its
// visible words, a field its label's (without the colon), in every language.
TEST(ScreenReaderNames, EveryNameHoldsTheWordsItsControlShowsInEveryLanguage)
{
    test::SeparatorGuard separators;
    test::LanguageGuard language;
    const auto visible = [](QString caption) {
        caption.remove(QRegularExpression(QStringLiteral("&(?!&)")));
        return caption.remove(QRegularExpression(QStringLiteral("[\\s:\\x{00A0}\\x{202F}]+$"))).trimmed();
    };
    for (const QString& code : languages::All()) {
        ASSERT_TRUE(languages::Use(code));
        TmainFrm w;
        const Ui::mainFrm& ui = w.Controls();
        for (QLabel* l : ui.TC->findChildren<QLabel*>()) {
            if (!l->buddy())
                continue;
            const QString shown = visible(l->text());
            const QString name = QAccessible::queryAccessibleInterface(l->buddy())->text(QAccessible::Name);
            EXPECT_TRUE(name.contains(shown, Qt::CaseInsensitive))
                << code.toStdString() << ": " << l->buddy()->objectName().toStdString() << " \"" << name.toStdString()
                << "\" beside \"" << shown.toStdString() << "\"";
        }
        for (QAbstractButton* b : ui.TC->findChildren<QAbstractButton*>()) {
            const QString shown = visible(b->text());
            const QString name = QAccessible::queryAccessibleInterface(b)->text(QAccessible::Name);
            EXPECT_TRUE(name.contains(shown, Qt::CaseInsensitive))
                << code.toStdString() << ": " << b->objectName().toStdString() << " \"" << name.toStdString()
                << "\" showing \"" << shown.toStdString() << "\"";
        }
    }
}

// Nothing in the tree is nameless, nor named in a language no longer shown: the hand's panel
// button, hidden on a desktop, and Qt's scroll buttons of the tab row after a switch.
TEST(ScreenReaderNames, HiddenAndQtsOwnControlsAreNamedInTheLanguageShown)
{
    test::SeparatorGuard separators;
    test::LanguageGuard language;
    TmainFrm w;
    const Ui::mainFrm& ui = w.Controls();
    const auto name = [](QWidget* c) { return QAccessible::queryAccessibleInterface(c)->text(QAccessible::Name); };
    const QString panelButton = name(w.PanelButton());
    EXPECT_EQ(panelButton, QStringLiteral("Dölj panelen")) << "the panel is shown beside the pictures";
    const QList<QToolButton*> scroll = ui.TC->Tabs()->findChildren<QToolButton*>();
    ASSERT_EQ(scroll.size(), 2);
    const QString swedish = name(scroll[0]);
    w.SetLanguage("de");
    EXPECT_EQ(name(w.PanelButton()), QCoreApplication::translate("Names", "Dölj panelen"));
    EXPECT_NE(name(w.PanelButton()), panelButton);
    for (QToolButton* b : scroll) {
        const char* source = b->objectName() == QLatin1String("ScrollLeftButton") ? "Scroll Left" : "Scroll Right";
        EXPECT_EQ(name(b), QCoreApplication::translate("QTabBar", source)) << b->objectName().toStdString();
    }
    if (QCoreApplication::translate("QTabBar", "Scroll Left") != QLatin1String("Scroll Left")) {   // Qt's German texts
        EXPECT_NE(name(scroll[0]), swedish);
    }
}

// The key a screen reader announces for a control is the key that acts on it: where two share
// a letter (D; U once started), the one made first takes it and the other is announced with
// none. In every language, before a start, running and stopped.
TEST(ScreenReaderKeys, EveryAnnouncedKeyIsTheKeyThatActs)
{
    test::SeparatorGuard separators;
    test::LanguageGuard language;
    for (const QString& code : languages::All()) {
        ASSERT_TRUE(languages::Use(code));
        test::ShownWindow win;
        for (const char* state : {"as designed", "started", "stopped"}) {
            if (state != std::string("as designed"))
                win.w.ToggleSimPause();
            for (QAbstractButton* b : win.ui.TC->findChildren<QAbstractButton*>()) {
                QAccessibleInterface* a = QAccessible::queryAccessibleInterface(b);
                const QString announced = a->text(QAccessible::Accelerator);
                const QString acting = b->shortcut().toString(QKeySequence::NativeText);
                EXPECT_EQ(announced.compare(acting, Qt::CaseInsensitive), 0)   // Qt's buttons tell the letter as captioned
                    << code.toStdString() << ", " << state << ": " << b->objectName().toStdString() << " announces \""
                    << announced.toStdString() << "\", " << acting.toStdString() << " acts";
            }
        }
        if (code == languages::kSwedish) {   // the design's shared letters
            const auto announced = [](QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Accelerator); };
            EXPECT_EQ(announced(win.ui.cbSuperN), QString()) << "Alt+D goes to the update interval";
            EXPECT_EQ(announced(win.ui.PERF).toUpper(), QStringLiteral("ALT+D"));
            EXPECT_EQ(announced(win.ui.cbSUPER), QString()) << "Alt+U starts and stops once started";
            EXPECT_EQ(announced(win.ui.btnStartSim).toUpper(), QStringLiteral("ALT+U"));
            QAccessibleInterface* box = QAccessible::queryAccessibleInterface(win.ui.cbN);
            EXPECT_EQ(box->role(), QAccessible::CheckBox);
            EXPECT_TRUE(box->state().checkable);
            EXPECT_EQ(bool(box->state().checked), win.ui.cbN->isChecked());
        }
    }
}

} // namespace
} // namespace krusora
