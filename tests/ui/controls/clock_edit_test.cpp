// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// The clock field paints itself while the simulation runs: the window must show exactly the
// pixels Qt's own line edit shows there, for every clock text, locked or not, in every style
// the platform has, at the ratio the suite runs at (once at 1, once at 2); and a screen
// reader must read it as before.

#include "ui/controls/clock_edit.h"
#include "ui/window/mainWin.h"

#include "support/shown_field.h"

#include <QAccessible>
#include <QApplication>
#include <QBackingStore>
#include <QPainter>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace krusora {
namespace {

using test::Shown;
using test::Store;

struct ClockCase {
    const char* text;
    bool locked;
};

// "Platform": the style Qt chose for the platform (Fusion on Linux, the Vista style on Windows).
class ClockFieldTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        static const QString platformStyle = QApplication::style()->name();
        defaultStyle = platformStyle;
        const QString style = QString::fromUtf8(GetParam());
        QApplication::setStyle(QStyleFactory::create(style == QLatin1String("Platform") ? platformStyle : style));
        ASSERT_EQ(QApplication::style()->name().toLower(),
                  (style == QLatin1String("Platform") ? platformStyle : style).toLower());
        w = std::make_unique<TmainFrm>();
        w->show();
        QApplication::setActiveWindow(w.get());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        clock = static_cast<TClockEdit*>(w->Controls().CLOCK);
    }
    void TearDown() override
    {
        w.reset();
        QApplication::setStyle(QStyleFactory::create(defaultStyle));
    }
    QString defaultStyle;
    std::unique_ptr<TmainFrm> w;
    TClockEdit* clock = nullptr;
};

TEST_P(ClockFieldTest, PaintsEveryPixelAsQtsLineEdit)
{
    const ClockCase cases[] = {
        {"0", true},
        {"0,05", true},
        {"-12,35", true},
        {"1234567,125", true},
        {"-98765432109876543210,125", true},   // longer than the field: cut at its end
        {"1,23456789012345E-12", true},
        {"12,5", false},
        {"-98765432109876543210,125", false},
    };
    for (const ClockCase& c : cases) {
        SCOPED_TRACE(c.text);
        clock->SetSelfPainted(false);
        clock->clear();
        clock->setEnabled(!c.locked);
        clock->SetSelfPainted(true);
        const int before = clock->SelfPaints();
        // The text as the tick writes it; then again, over the picture kept from the first paint.
        for (const QString& text : {QString::fromUtf8(c.text), QString::fromUtf8(c.text) + QStringLiteral("5")}) {
            clock->SetSelfPainted(true);
            clock->setText(text);
            clock->setCursorPosition(0);
            const QImage own = Shown(*w, *clock, true);
            clock->SetSelfPainted(false);
            EXPECT_TRUE(own == Shown(*w, *clock, false)) << "the field's pixels differ from Qt's line edit";
        }
        EXPECT_EQ(clock->SelfPaints() - before, c.locked ? 2 : 0) << "self-painted only while locked";
    }
}

// Nothing of the field is the program's own to a screen reader: its name, its text and its
// role are the line edit's, while it paints itself too.
TEST_P(ClockFieldTest, AScreenReaderReadsTheLineEdit)
{
    clock->setEnabled(false);
    clock->SetSelfPainted(true);
    clock->setText(QStringLiteral("-12,35"));
    clock->setCursorPosition(0);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(clock);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::EditableText);
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Klocka"));
    EXPECT_EQ(a->text(QAccessible::Value), QStringLiteral("-12,35"));
    ASSERT_NE(a->textInterface(), nullptr);
    EXPECT_EQ(a->textInterface()->text(0, 6), QStringLiteral("-12,35"));
    EXPECT_TRUE(a->state().disabled);
}

// Started, the window's clock field paints itself at every tick, and shows what Qt would.
TEST_P(ClockFieldTest, TheRunningClockPaintsItselfAtEveryTick)
{
    QTest::mouseClick(w->Controls().btnStartSim, Qt::LeftButton);
    ASSERT_TRUE(w->Running());
    ASSERT_TRUE(clock->SelfPainted());
    const int before = clock->SelfPaints();
    ASSERT_TRUE(QTest::qWaitFor([&] { return clock->SelfPaints() - before >= 5; }, 5000));
    QTest::mouseClick(w->Controls().btnStartSim, Qt::LeftButton);
    EXPECT_FALSE(clock->SelfPainted()) << "stopped, the field is Qt's line edit again";
    EXPECT_TRUE(clock->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Styles, ClockFieldTest, ::testing::Values("Platform", "Fusion", "Windows"),
                         [](const auto& style) { return std::string(style.param); });

} // namespace
} // namespace krusora
