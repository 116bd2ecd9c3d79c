// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// The self-painted clock field in a right-to-left window, where it aligns right, and aligned
// right or centred in any window: every pixel as Qt's own line edit shows it, in every style,
// at the ratio the suite runs at; and a text of a right-to-left script left to Qt's line edit.

#include "ui/controls/clock_edit.h"
#include "ui/window/mainWin.h"

#include "support/shown_field.h"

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

// How the window comes to its direction, and the clock field's alignment then.
struct Arrangement {
    const char* name;
    Qt::LayoutDirection start;      // the application's direction as the window is made
    Qt::LayoutDirection then;       // and after it was shown (a language chosen at run time)
    Qt::Alignment alignment;        // 0: as the window sets it
};

const Arrangement kArrangements[] = {
    {"RightToLeft", Qt::RightToLeft, Qt::RightToLeft, {}},
    {"SwitchedToRightToLeft", Qt::LeftToRight, Qt::RightToLeft, {}},
    {"RightToLeftCentred", Qt::RightToLeft, Qt::RightToLeft, Qt::AlignHCenter | Qt::AlignVCenter},
    {"AlignedRight", Qt::LeftToRight, Qt::LeftToRight, Qt::AlignRight | Qt::AlignVCenter},
    {"AlignedRightAtTheTop", Qt::LeftToRight, Qt::LeftToRight, Qt::AlignRight | Qt::AlignTop},
};

void PrintTo(const Arrangement& a, std::ostream* os) { *os << a.name; }

class ClockDirectionTest : public ::testing::TestWithParam<std::tuple<const char*, Arrangement>> {
protected:
    void SetUp() override
    {
        static const QString platformStyle = QApplication::style()->name();
        defaultStyle = platformStyle;
        const QString style = QString::fromUtf8(std::get<0>(GetParam()));
        QApplication::setStyle(QStyleFactory::create(style == QLatin1String("Platform") ? platformStyle : style));
        const Arrangement& a = std::get<1>(GetParam());
        defaultDirection = QGuiApplication::layoutDirection();
        QGuiApplication::setLayoutDirection(a.start);
        w = std::make_unique<TmainFrm>();
        w->show();
        QApplication::setActiveWindow(w.get());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        QGuiApplication::setLayoutDirection(a.then);
        clock = static_cast<TClockEdit*>(w->Controls().CLOCK);
        if (a.alignment)
            clock->setAlignment(a.alignment);
    }
    void TearDown() override
    {
        w.reset();
        QGuiApplication::setLayoutDirection(defaultDirection);
        QApplication::setStyle(QStyleFactory::create(defaultStyle));
    }
    QString defaultStyle;
    Qt::LayoutDirection defaultDirection = Qt::LeftToRight;
    std::unique_ptr<TmainFrm> w;
    TClockEdit* clock = nullptr;
};

TEST_P(ClockDirectionTest, PaintsEveryPixelAsQtsLineEdit)
{
    ASSERT_EQ(clock->isRightToLeft(), std::get<1>(GetParam()).then == Qt::RightToLeft);
    struct Case {
        const char* text;
        bool selfPainted;   // a number paints itself; a right-to-left script is Qt's to show
    };
    const Case cases[] = {
        {"0", true},
        {"0,05", true},
        {"-12,35", true},
        {"1234567,125", true},
        {"-98765432109876543210,125", true},   // longer than the field: its start shown
        {"1,23456789012345E-12", true},
        {"\u0661\u0662\u066B\u0665", true},    // Arabic-Indic digits: a number too
        {"\u0633\u0627\u0639\u0629 1", false},
    };
    clock->setEnabled(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        clock->SetSelfPainted(false);
        clock->clear();   // each text new to the field, as the tick writes it
        const int before = clock->SelfPaints();
        for (const QString& text : {QString::fromUtf8(c.text), QString::fromUtf8(c.text) + QStringLiteral("5")}) {
            clock->SetSelfPainted(true);
            clock->setText(text);
            clock->setCursorPosition(0);
            const QImage own = Shown(*w, *clock, true);
            clock->SetSelfPainted(false);
            EXPECT_TRUE(own == Shown(*w, *clock, false)) << "the field's pixels differ from Qt's line edit";
        }
        EXPECT_EQ(clock->SelfPaints() - before, c.selfPainted ? 2 : 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Styles, ClockDirectionTest,
    ::testing::Combine(::testing::Values("Platform", "Fusion", "Windows"), ::testing::ValuesIn(kArrangements)),
    [](const auto& row) { return std::string(std::get<0>(row.param)) + "_" + std::get<1>(row.param).name; });

} // namespace
} // namespace krusora
