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
#include "ui/tools/teaching_tools.h"
#include "ui/window/mainWin.h"

#include <QApplication>
#include <QCheckBox>
#include <QInputMethod>
#include <QLineEdit>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QScroller>
#include <QSignalSpy>
#include <QStyle>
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

struct PlaceCase {
    const char* name;
    QSize page;
    HandPanel place;
};

class HandPanelPlaceTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(HandPanelPlaceTest, BelowThePicturesWhereBesideThemTheyWouldHaveNoRoom)
{
    const PlaceCase& c = GetParam();
    EXPECT_EQ(HandPanelPlace(c.page, 193), c.place);
}

INSTANTIATE_TEST_SUITE_P(Pages, HandPanelPlaceTest, ::testing::Values(
    PlaceCase{"PhoneUpright", QSize(390, 844), HandPanel::Below},
    PlaceCase{"SmallPhoneUpright", QSize(360, 640), HandPanel::Below},
    PlaceCase{"ReflowWidth", QSize(320, 568), HandPanel::Below},
    PlaceCase{"PhoneOnItsSide", QSize(844, 390), HandPanel::Over},
    PlaceCase{"SmallPhoneOnItsSide", QSize(568, 320), HandPanel::Over},
    PlaceCase{"IPadUpright", QSize(820, 1180), HandPanel::Over},
    PlaceCase{"JustRoomBesideIt", QSize(618, 900), HandPanel::Over},
    PlaceCase{"APixelLess", QSize(617, 900), HandPanel::Below},
    PlaceCase{"Tablet", QSize(1024, 768), HandPanel::Over}),
    [](const auto& param) { return std::string(param.param.name); });

struct ZoomCase {
    const char* name;
    int page;
    HandPanel place;
    double zoom;
};

class HandZoomTest : public ::testing::TestWithParam<ZoomCase> {};

TEST_P(HandZoomTest, MakesTheBoxesAFingersSizeWhereThePageHasRoom)
{
    const ZoomCase& c = GetParam();
    EXPECT_NEAR(HandZoom(c.page, 193, 17, c.place), c.zoom, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Widths, HandZoomTest, ::testing::Values(
    ZoomCase{"Tablet", 1024, HandPanel::Over, 1.6},
    ZoomCase{"JustRoomForIt", 309 + 17 + 24, HandPanel::Over, 1.6},
    ZoomCase{"SmallPhoneOnItsSide", 320, HandPanel::Over, (320.0 - 17 - 24) / 193},
    ZoomCase{"SmallAndroidPhone", 360, HandPanel::Below, 1.6},
    ZoomCase{"ReflowWidthBelowNeedsNoStrip", 320, HandPanel::Below, (320.0 - 17) / 193},
    ZoomCase{"NarrowerThanTheDesignsPanel", 200, HandPanel::Over, 1.0}),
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
    // A tap on a control of the panel. The panel's drag for a finger holds a press back and
    // sends it on to the control under it at its release, as found on the screen, which the
    // offscreen screen does not find: it is left out here (the browser's tests tap through it).
    void Tap(QWidget* control, QPoint at) const
    {
        QScroller::ungrabGesture(w->PanelArea()->viewport());
        QTest::mouseClick(control, Qt::LeftButton, {}, at);
        QScroller::grabGesture(w->PanelArea()->viewport(), QScroller::LeftMouseButtonGesture);
    }
};

// The pictures' height for a picture panel `high` pixels high, its bevel overhanging the page.
int PictureHeight(int high) { return (high + 2 - 4 * 9) / 3; }

TEST_F(HandWindowTest, OnAPhoneUprightThePanelIsASheetBelowThePicturesLargeEnoughForAFinger)
{
    Resize(QSize(390, 844));
    Open();
    w->SetHandLayout(true);
    EXPECT_EQ(w->size(), QSize(390, 844));
    EXPECT_FALSE(w->PanelShown());
    EXPECT_TRUE(w->Running()) << "the start screen gives way to the running waves";
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(w->PictureOf(k).Width(), 390) << k;
        EXPECT_EQ(w->PictureOf(k).Height(), PictureHeight(844)) << k;
    }
    QPushButton* button = w->PanelButton();
    QPushButton* start = w->HandStartButton();
    ASSERT_TRUE(button->isVisible());
    ASSERT_TRUE(start->isVisible());
    EXPECT_EQ(button->text(), QStringLiteral("Visa panelen"));
    EXPECT_EQ(start->text(), QStringLiteral("Avbryt simulering"));
    for (QPushButton* b : {button, start}) {
        EXPECT_TRUE(w->rect().contains(b->geometry())) << b->objectName().toStdString();
        EXPECT_GE(b->height(), 24);
    }
    EXPECT_FALSE(button->geometry().intersects(start->geometry()));

    TapPanelButton();
    ASSERT_TRUE(w->PanelShown());
    EXPECT_EQ(button->text(), QStringLiteral("Dölj panelen"));
    EXPECT_TRUE(w->Running()) << "the waves run on above the panel";
    // The pictures drawn anew above the sheet, all three in view; the buttons in a row of
    // their own between; the panel across the page below, scrolling.
    const int pictures = HandPicturesHeight(844);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->PictureOf(3).Height() == PictureHeight(pictures); }, 5000))
        << w->PictureOf(3).Height();
    EXPECT_EQ(w->PictureOf(1).Width(), 390);
    EXPECT_TRUE(w->Running());
    QScrollArea* panel = w->PanelArea();
    EXPECT_EQ(panel->width(), 390);
    EXPECT_EQ(panel->geometry().bottom(), 843);
    for (QPushButton* b : {button, start}) {
        EXPECT_GE(b->y(), pictures) << b->objectName().toStdString();
        EXPECT_LE(b->geometry().bottom(), panel->y()) << b->objectName().toStdString();
    }
    ui().PERF->setFocus(Qt::TabFocusReason);   // a field taken by Tab comes into view
    const QRect perf(ui().PERF->mapTo(panel->viewport(), QPoint(0, 0)), ui().PERF->size());
    EXPECT_TRUE(panel->viewport()->rect().contains(perf));
    ASSERT_TRUE(ui().cbAutoHide->isChecked());
    w->PanelHiderTimer();   // five seconds without the mouse: a finger reading the panel moves none
    EXPECT_TRUE(w->PanelShown());
    EXPECT_FALSE(ui().cbAutoHide->isVisibleTo(w.get())) << "it means nothing here";
    for (const auto& [name, r] : Targets()) {
        EXPECT_GE(r.height(), 24) << name.toStdString();
        EXPECT_GE(r.width(), 24) << name.toStdString();
    }

    // A tap on the locked amplitude stops the run and opens the field; the copy of the start
    // button, at hand, starts it with what was typed.
    ASSERT_FALSE(ui().AMP->isEnabled());
    Tap(ui().AMP, QPoint(10, ui().AMP->height() / 2));
    EXPECT_FALSE(w->Running());
    EXPECT_TRUE(ui().AMP->isEnabled());
    EXPECT_TRUE(ui().AMP->hasFocus());
    EXPECT_EQ(start->text(), QStringLiteral("Starta simulering"));
    ui().AMP->selectAll();
    QTest::keyClicks(ui().AMP, QStringLiteral("x"));
    QSignalSpy shown(w.get(), &TmainFrm::MessageShown);
    QTest::mouseClick(start, Qt::LeftButton);
    ASSERT_EQ(shown.count(), 1);
    EXPECT_TRUE(shown[0][0].toString().contains(QStringLiteral("EConvertError"))) << shown[0][0].toString().toStdString();
    ui().AMP->setText(QStringLiteral("5"));
    QTest::mouseClick(start, Qt::LeftButton);
    EXPECT_TRUE(w->Running());
    EXPECT_FALSE(ui().AMP->isEnabled());
    EXPECT_EQ(w->WaveRecord(0).Amp, Extended(5));
    w->DrawWaves();   // a tick: the new wave drawn

    // A tap on the pictures takes the panel away and shows no value there; they fill the page
    // again. What was typed stays.
    const QLabel* value = w->Tools().ValueTip();
    QTest::mouseClick(ui().IM2, Qt::LeftButton, {}, QPoint(ui().IM2->width() / 2, ui().IM2->height() / 2));
    EXPECT_FALSE(w->PanelShown());
    EXPECT_EQ(button->text(), QStringLiteral("Visa panelen"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->PictureOf(3).Height() == PictureHeight(844); }, 5000));
    EXPECT_FALSE(value->isVisible());
    QTest::mouseClick(ui().IM2, Qt::LeftButton, {}, QPoint(ui().IM2->width() / 2, ui().IM2->height() / 2));
    EXPECT_TRUE(value->isVisible()) << "the next tap shows it, as on the desktop";
    TapPanelButton();
    ASSERT_TRUE(w->PanelShown());
    EXPECT_EQ(ui().AMP->text(), QStringLiteral("5"));
    // Escape in a field takes it away as well.
    ui().AMP->setFocus();
    QTest::keyClick(ui().AMP, Qt::Key_Escape);
    EXPECT_FALSE(w->PanelShown());
}

// Over the pictures (a phone on its side, a tablet): the panel at the page's side beside a
// strip of them, the hand's buttons in the other corner, in a row or one above the other,
// never over the panel.
TEST_F(HandWindowTest, OverThePicturesTheButtonsStandClearOfThePanel)
{
    for (const QSize page : {QSize(844, 390), QSize(568, 320), QSize(1024, 768)}) {
        Resize(page);
        Open();
        w->SetHandLayout(true);
        TapPanelButton();
        ASSERT_TRUE(w->PanelShown());
        QScrollArea* panel = w->PanelArea();
        EXPECT_EQ(panel->geometry(), QRect(0, 0, panel->width(), page.height())) << page.width();
        EXPECT_LE(panel->geometry().right(), page.width() - 24) << page.width();
        EXPECT_EQ(w->PictureOf(1).Height(), PictureHeight(page.height())) << "the pictures fill the page";
        for (QPushButton* b : {w->PanelButton(), w->HandStartButton()}) {
            EXPECT_TRUE(w->rect().contains(b->geometry())) << page.width();
            EXPECT_FALSE(b->geometry().intersects(panel->geometry())) << page.width() << " " << b->objectName().toStdString();
        }
        EXPECT_FALSE(w->PanelButton()->geometry().intersects(w->HandStartButton()->geometry()));
        for (const auto& [name, r] : Targets())
            EXPECT_GE(r.height(), 24) << page.width() << " " << name.toStdString();
        w.reset();
    }
}

// On the page of WCAG's reflow, 320 pixels wide, every target still a finger's 24 pixels each
// way, a check box's square drawn at that size and its whole row taking the tap; the design's
// boxes come back exactly.
TEST_F(HandWindowTest, AtTheReflowWidthEveryTargetIsAFingersSizeAndABoxsWholeRowTakesATap)
{
    Resize(QSize(320, 568));
    Open();
    const int designSquare = ui().cbSHOW->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, ui().cbSHOW);
    w->SetHandLayout(true);
    TapPanelButton();
    ASSERT_TRUE(w->PanelShown());
    for (const auto& [name, r] : Targets()) {
        EXPECT_GE(r.height(), 24) << name.toStdString();
        EXPECT_GE(r.width(), 24) << name.toStdString();
    }
    QCheckBox* box = ui().cbSUPER;
    EXPECT_GE(box->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box), designSquare * 3 / 2);
    EXPECT_GE(box->style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, box), designSquare * 3 / 2);
    const bool checked = box->isChecked();
    const QPoint beyondCaption(box->width() - 3, box->height() - 2);
    Tap(box, beyondCaption);
    EXPECT_NE(box->isChecked(), checked) << "a tap beyond the caption's words";
    Resize(QSize(1920, 1080));
    w->SetHandLayout(false);
    EXPECT_EQ(box->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box), designSquare);
    Tap(box, QPoint(box->width() - 3, box->height() / 2));
    EXPECT_NE(box->isChecked(), checked) << "the design's box takes only its square and its words";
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
    EXPECT_GE(ui().cbSuperN->height(), 24);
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
    // Stopped, on the second tab, with a new amplitude typed: turned back, all of it stays,
    // and the on-screen keyboard's input follows the field to its new place.
    w->DrawWaves();   // a tick: the stopped waves are drawn anew for each new size
    w->ToggleSimPause();
    ui().TC->Tabs()->setCurrentIndex(1);
    ui().AMP->setText(QStringLiteral("4"));
    ui().AMP->setFocus();
    const QPoint typedAt = ui().AMP->mapTo(w.get(), QPoint(0, 0));
    Resize(QSize(390, 844));
    w->SetHandLayout(true);
    EXPECT_EQ(w->size(), QSize(390, 844));
    EXPECT_FALSE(w->Running());
    EXPECT_EQ(ui().TC->Tabs()->currentIndex(), 1);
    EXPECT_EQ(ui().AMP->text(), QStringLiteral("4"));
    const QPoint field = ui().AMP->mapTo(w.get(), QPoint(0, 0));
    ASSERT_NE(field, typedAt) << "below the pictures now";
    EXPECT_EQ(QGuiApplication::inputMethod()->inputItemTransform().map(QPoint(0, 0)), field);
    // Turned with a text that does not read: the stopped waves cannot be drawn anew, and the
    // error says so, once the window is laid out whole for the page.
    ui().AMP->setText(QStringLiteral("x"));
    QSignalSpy said(w.get(), &TmainFrm::MessageShown);
    Resize(QSize(844, 390));
    w->SetHandLayout(true);
    ASSERT_EQ(said.count(), 1);
    EXPECT_TRUE(said[0][0].toString().contains(QStringLiteral("EConvertError")));
    EXPECT_EQ(ui().AMP->text(), QStringLiteral("x"));
    EXPECT_EQ(QGuiApplication::inputMethod()->inputItemTransform().map(QPoint(0, 0)), ui().AMP->mapTo(w.get(), QPoint(0, 0)));
    EXPECT_EQ(w->PanelArea()->geometry(), QRect(0, 0, w->PanelArea()->width(), 390));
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
        EXPECT_GE(ui().cbSuperN->height(), 24) << code;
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
