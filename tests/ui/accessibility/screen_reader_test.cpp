// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds: every control named so that a listener understands it, the
// pictures named, a message screen's text as the middle picture's description, announced.

#include "support/separators.h"
#include "ui/controls/tabcontrol.h"
#include "ui/window/mainWin.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <set>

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

} // namespace
} // namespace krusora
