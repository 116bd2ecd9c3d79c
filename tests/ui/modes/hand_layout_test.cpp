// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// The layout for a hand (a phone, a tablet, a page smaller than the window): which pages get
// it and how large the panel is drawn, and the real window on a phone's page: the pictures
// filling it and running, the panel a tap away and large enough for a finger, taken away by a
// tap on the pictures or Escape, the page turned, another language, and the design's window
// back exactly.

#include "languages/language_guard.h"
#include "support/resized_screen_window.h"
#include "ui/controls/tabcontrol.h"
#include "ui/modes/hand_layout.h"
#include "ui/window/mainWin.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

namespace krusora {
namespace {

constexpr QSize kDesign{1126, 838};

struct PageCase {
    const char* name;
    QSize page;
    bool coarse;
    bool hand;
};

class WantsHandLayoutTest : public ::testing::TestWithParam<PageCase> {};

TEST_P(WantsHandLayoutTest, ForAFingerOrAPageTooSmallForTheWindow)
{
    const PageCase& c = GetParam();
    EXPECT_EQ(WantsHandLayout(c.page, c.coarse, kDesign), c.hand);
}

INSTANTIATE_TEST_SUITE_P(Pages, WantsHandLayoutTest, ::testing::Values(
    PageCase{"PhoneUpright", QSize(390, 844), true, true},
    PageCase{"PhoneOnItsSide", QSize(844, 390), true, true},
    PageCase{"IPadOnItsSideLargerThanTheWindow", QSize(1366, 1024), true, true},
    PageCase{"DesktopWithAMouse", QSize(1920, 1080), false, false},
    PageCase{"JustTheWindowWithAMouse", kDesign, false, false},
    PageCase{"OnePixelShortWithAMouse", QSize(1126, 837), false, true},
    PageCase{"ANarrowTabWithAMouse", QSize(1000, 900), false, true}),
    [](const auto& param) { return std::string(param.param.name); });

struct ZoomCase {
    const char* name;
    int page;
    double zoom;
};

class HandZoomTest : public ::testing::TestWithParam<ZoomCase> {};

TEST_P(HandZoomTest, MakesTheBoxesAFingersSizeWhereThePageHasRoom)
{
    const ZoomCase& c = GetParam();
    EXPECT_NEAR(HandZoom(c.page, 193, 17), c.zoom, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Widths, HandZoomTest, ::testing::Values(
    ZoomCase{"Tablet", 1024, 1.6},
    ZoomCase{"SmallAndroidPhone", 360, 1.6},
    ZoomCase{"JustRoomForIt", 309 + 17 + 24, 1.6},
    ZoomCase{"AnOldSmallPhone", 320, (320.0 - 17 - 24) / 193},
    ZoomCase{"NarrowerThanTheDesignsPanel", 200, 1.0}),
    [](const auto& param) { return std::string(param.param.name); });

struct HandWindowTest : test::ResizedScreenWindow {
    test::LanguageGuard language;
    // The controls a finger taps, each with its rectangle in the window.
    std::vector<std::pair<QString, QRect>> Targets() const
    {
        std::vector<std::pair<QString, QRect>> targets;
        for (QWidget* c : ui().TC->findChildren<QWidget*>())
            if ((qobject_cast<QLineEdit*>(c) || qobject_cast<QAbstractButton*>(c)) && c->isVisibleTo(w.get()) &&
                !qobject_cast<QTabBar*>(c->parentWidget()))
                targets.emplace_back(c->objectName(), QRect(c->mapTo(w.get(), QPoint(0, 0)), c->size()));
        QTabBar* tabs = ui().TC->Tabs();
        for (int i = 0; i < tabs->count(); ++i)
            targets.emplace_back(tabs->tabText(i), tabs->tabRect(i).translated(tabs->mapTo(w.get(), QPoint(0, 0))));
        return targets;
    }
    std::map<QString, QRect> PanelGeometry() const
    {
        std::map<QString, QRect> places;
        for (QWidget* c : ui().TC->findChildren<QWidget*>())
            places[c->objectName()] = c->geometry();
        places[QStringLiteral("TC")] = ui().TC->geometry();
        return places;
    }
    void TapPanelButton() const { QTest::mouseClick(w->PanelButton(), Qt::LeftButton); }
};

TEST_F(HandWindowTest, OnAPhoneThePicturesFillThePageRunningAndThePanelComesAtATapForAFinger)
{
    Resize(QSize(390, 844));
    Open();
    w->SetHandLayout(true);
    EXPECT_EQ(w->size(), QSize(390, 844));
    EXPECT_FALSE(w->PanelShown());
    EXPECT_TRUE(w->Running()) << "the start screen gives way to the running waves";
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(w->PictureOf(k).Width(), 390) << k;
        EXPECT_EQ(w->PictureOf(k).Height(), (844 + 2 - 4 * 9) / 3) << k;
    }
    QPushButton* button = w->PanelButton();
    ASSERT_TRUE(button->isVisible());
    EXPECT_EQ(button->text(), QStringLiteral("Visa panelen"));
    EXPECT_TRUE(w->rect().contains(button->geometry()));
    EXPECT_GE(button->height(), 24);

    TapPanelButton();
    ASSERT_TRUE(w->PanelShown());
    EXPECT_EQ(button->text(), QStringLiteral("Dölj panelen"));
    EXPECT_TRUE(w->Running()) << "the waves run on under the panel";
    ASSERT_TRUE(ui().cbAutoHide->isChecked());
    w->PanelHiderTimer();   // five seconds without the mouse: a finger reading the panel moves none
    EXPECT_TRUE(w->PanelShown());
    // Every target 24 pixels or more each way, the text at least the design's 11 pixels, the
    // panel within the page beside a strip of pictures to tap.
    for (const auto& [name, r] : Targets()) {
        EXPECT_GE(r.height(), 24) << name.toStdString();
        EXPECT_GE(r.width(), 24) << name.toStdString();
    }
    EXPECT_GE(QFontInfo(ui().Label1->font()).pixelSize(), 11);
    EXPECT_GE(QFontInfo(ui().AMP->font()).pixelSize(), 11);
    QScrollArea* panel = w->PanelArea();
    EXPECT_LE(panel->geometry().right(), 390 - 24);
    EXPECT_EQ(panel->height(), 844);
    // The panel is longer than the page: it scrolls, and a field taken by Tab comes into view.
    ASSERT_GT(ui().TC->height(), 844);
    EXPECT_TRUE(panel->verticalScrollBar()->isVisible());
    ui().PERF->setFocus(Qt::TabFocusReason);
    const QRect perf(ui().PERF->mapTo(panel->viewport(), QPoint(0, 0)), ui().PERF->size());
    EXPECT_TRUE(panel->viewport()->rect().contains(perf));

    // A tap on the pictures beside the panel takes it away; what was typed stays.
    ui().AMP->setText(QStringLiteral("5"));
    QTest::mouseClick(ui().IM3, Qt::LeftButton, {}, QPoint(ui().IM3->width() - 5, 20));
    EXPECT_FALSE(w->PanelShown());
    EXPECT_EQ(button->text(), QStringLiteral("Visa panelen"));
    TapPanelButton();
    ASSERT_TRUE(w->PanelShown());
    EXPECT_EQ(ui().AMP->text(), QStringLiteral("5"));
    // Escape in a field takes it away as well.
    ui().AMP->setFocus();
    QTest::keyClick(ui().AMP, Qt::Key_Escape);
    EXPECT_FALSE(w->PanelShown());
}

TEST_F(HandWindowTest, LeavingFullScreenLaysTheWindowOutForAHandWhereThePageAsksForIt)
{
    Resize(QSize(390, 844));
    Open();
    w->GoFullscreen();
    ASSERT_TRUE(w->FullScreen());
    w->SetHandLayout(true);   // the page turned small while full (a window of the browser's)
    EXPECT_FALSE(w->PanelButton()->isVisible());
    w->DoRestore();
    EXPECT_EQ(w->size(), QSize(390, 844));
    EXPECT_FALSE(w->PanelShown());
    EXPECT_TRUE(w->PanelButton()->isVisible());
    EXPECT_EQ(w->PictureOf(1).Width(), 390);
    EXPECT_TRUE(w->Running());
    TapPanelButton();
    EXPECT_TRUE(w->PanelShown());
    EXPECT_GE(ui().cbAutoHide->height(), 24);
}

TEST_F(HandWindowTest, TurningThePageKeepsWhatWasTypedTheTabAndTheRun)
{
    Resize(QSize(390, 844));
    Open();
    w->SetHandLayout(true);
    TapPanelButton();
    ASSERT_TRUE(w->Running());
    Resize(QSize(844, 390));
    w->SetHandLayout(true);   // what the page's new size brings in a browser
    EXPECT_EQ(w->size(), QSize(844, 390));
    EXPECT_EQ(w->PictureOf(2).Width(), 844);
    EXPECT_EQ(w->PanelArea()->height(), 390);
    EXPECT_TRUE(w->PanelShown());
    EXPECT_TRUE(w->Running());
    // Stopped, on the second tab, with a new amplitude typed: turned back, all of it stays.
    w->ToggleSimPause();
    ui().TC->Tabs()->setCurrentIndex(1);
    ui().AMP->setText(QStringLiteral("4"));
    Resize(QSize(390, 844));
    w->SetHandLayout(true);
    EXPECT_EQ(w->size(), QSize(390, 844));
    EXPECT_FALSE(w->Running());
    EXPECT_EQ(ui().TC->Tabs()->currentIndex(), 1);
    EXPECT_EQ(ui().AMP->text(), QStringLiteral("4"));
}

TEST_F(HandWindowTest, AnotherLanguageAndRightToLeftKeepThePanelWholeAndTheDesignComesBackExactly)
{
    Resize(QSize(1920, 1080));
    Open();
    const std::map<QString, QRect> design = PanelGeometry();
    const QSize designSize = w->size();
    Resize(QSize(820, 1180));
    w->SetHandLayout(true);
    TapPanelButton();
    for (const char* code : {"de", "ar", "sv"}) {
        w->SetLanguage(code);
        const QRect panel = ui().TC->rect();
        for (QWidget* c : ui().TC->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (c->isVisibleTo(ui().TC)) {
                EXPECT_TRUE(panel.contains(c->geometry())) << code << " " << c->objectName().toStdString();
            }
        }
        EXPECT_GE(ui().cbAutoHide->height(), 24) << code;
        // The panel on its side of the page (the right, right to left), its button in the other
        // top corner.
        const bool rtl = std::string(code) == "ar";
        EXPECT_EQ(w->PanelArea()->x() > 0, rtl) << code;
        EXPECT_EQ(w->PanelButton()->x() < w->width() / 2, rtl) << code;
    }
    Resize(QSize(1920, 1080));
    w->SetHandLayout(false);
    EXPECT_EQ(w->size(), designSize);
    EXPECT_TRUE(w->PanelShown());
    EXPECT_FALSE(w->PanelButton()->isVisible());
    EXPECT_EQ(PanelGeometry(), design) << "every control at its design place and size";
    EXPECT_EQ(ui().TC->font(), w->font());
}

} // namespace
} // namespace krusora
