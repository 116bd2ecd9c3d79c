// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// Right to left (Arabic, Persian): the side panel mirrored on the right of the pictures, the
// pictures exactly the left-to-right ones, numbers that read left to right, the hidden panel
// leaving from the right, and the direction switched while the simulation runs. On the tests'
// offscreen platform the primary screen is 2560 x 1800.

#include "support/mouse.h"
#include "support/offscreen_screen.h"
#include "support/separators.h"
#include "support/shown_window.h"
#include "ui/controls/timer.h"
#include "ui/window/mainWin.h"

#include <QApplication>
#include <QBackingStore>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QTime>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace krusora {
namespace {

// The application's layout direction for one test, the one before it restored after it.
class DirectionGuard {
public:
    explicit DirectionGuard(Qt::LayoutDirection direction) : saved_(QGuiApplication::layoutDirection())
    {
        QGuiApplication::setLayoutDirection(direction);
    }
    ~DirectionGuard() { QGuiApplication::setLayoutDirection(saved_); }
    DirectionGuard(const DirectionGuard&) = delete;
    DirectionGuard& operator=(const DirectionGuard&) = delete;

private:
    Qt::LayoutDirection saved_;
};

using Places = std::map<std::string, QRect>;

// The 33 controls of the side panel by name, each with its place in the panel.
Places PanelPlaces(const TmainFrm& w)
{
    Places places;
    for (QWidget* c : w.Controls().TC->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!qobject_cast<QTabBar*>(c))
            places[c->objectName().toStdString()] = c->geometry();
    return places;
}

// The places mirrored inside a panel of this width.
Places Mirrored(const Places& places, int panelWidth)
{
    Places mirrored;
    for (const auto& [name, r] : places)
        mirrored[name] = QRect(panelWidth - r.x() - r.width(), r.y(), r.width(), r.height());
    return mirrored;
}

// Each control where it is expected, named where it is not.
void ExpectPlaces(const Places& actual, const Places& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (const auto& [name, r] : expected) {
        ASSERT_EQ(actual.count(name), 1u) << name;
        const QRect a = actual.at(name);
        EXPECT_EQ(a, r) << name << " at " << a.x() << "," << a.y() << " " << a.width() << "x" << a.height()
                        << ", expected at " << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
    }
}

struct LeftToRight {
    Places places;
    QRect firstTab;
    int tabRowWidth = 0;
};

LeftToRight DesignedPanel()
{
    DirectionGuard ltr(Qt::LeftToRight);
    test::ShownWindow s;
    return {PanelPlaces(s.w), s.ui.TC->Tabs()->tabRect(0), s.ui.TC->Tabs()->width()};
}

TEST(RightToLeftTest, ThePanelStandsRightOfThePicturesWithEveryControlMirrored)
{
    const LeftToRight designed = DesignedPanel();
    ASSERT_EQ(designed.places.size(), 33u);
    DirectionGuard rtl(Qt::RightToLeft);
    test::ShownWindow s;
    const Ui::mainFrm& ui = s.ui;
    ASSERT_EQ(ui.TC->width(), 193);
    ExpectPlaces(PanelPlaces(s.w), Mirrored(designed.places, 193));

    // A label's right edge is its field's: the labels align right, and the alternative forms
    // indent from the right.
    for (QLabel* label : ui.TC->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        ASSERT_NE(label->buddy(), nullptr) << label->objectName().toStdString();
        EXPECT_EQ(label->geometry().right(), label->buddy()->geometry().right()) << label->objectName().toStdString();
    }
    EXPECT_EQ(ui.FREQ->geometry().right(), ui.TIME->geometry().right() - 32);

    // The panel right of the pictures, which keep their place and size.
    EXPECT_EQ(s.w.PanelArea()->geometry(), QRect(1126 - 193, 0, 193, 838));
    EXPECT_EQ(ui.Panel1->geometry(), QRect(0, 0, 933, 838));
    EXPECT_EQ(s.w.PictureOf(1).Width(), 931);
    EXPECT_EQ(s.w.PictureOf(1).Height(), 268);

    // The tab row from the right: "Våg 1" as far from the right edge as it is from the left.
    QTabBar* tabs = ui.TC->Tabs();
    EXPECT_EQ(tabs->width(), designed.tabRowWidth);
    EXPECT_EQ(tabs->tabRect(0), QRect(tabs->width() - designed.firstTab.x() - designed.firstTab.width(),
                                      designed.firstTab.y(), designed.firstTab.width(), designed.firstTab.height()));
    EXPECT_LT(tabs->tabRect(1).x(), tabs->tabRect(0).x());

    // Full screen: "Återställ" in the top-left corner, as far in as in the top-right one.
    QTest::mouseClick(ui.btnFullscreen, Qt::LeftButton);
    ASSERT_TRUE(s.w.FullScreen());
    EXPECT_EQ(ui.btnRestore->geometry(), QRect(11, 8, 75, 25));
    QTest::keyClick(&s.w, Qt::Key_Escape);
    EXPECT_FALSE(s.w.FullScreen());
    EXPECT_EQ(s.w.PanelArea()->geometry(), QRect(1126 - 193, 0, 193, 838));
}

// A caption of another length (a language chosen while the window is shown) keeps the label's
// right edge on its field's right to left, and its design left edge left to right.
TEST(RightToLeftTest, ALabelWithANewCaptionKeepsItsEdge)
{
    const LeftToRight designed = DesignedPanel();
    DirectionGuard rtl(Qt::RightToLeft);
    test::ShownWindow s;
    const Ui::mainFrm& ui = s.ui;
    for (QLabel* label : {ui.Label1, ui.Label3, ui.Label11}) {
        for (const char* caption : {"&A:", "&Ett betydligt l\u00e4ngre namn:"}) {
            SCOPED_TRACE(label->objectName().toStdString() + " " + caption);
            label->setText(QString::fromUtf8(caption));
            label->adjustSize();
            EXPECT_EQ(label->geometry().right(), label->buddy()->geometry().right());
            QGuiApplication::setLayoutDirection(Qt::LeftToRight);
            EXPECT_EQ(label->x(), designed.places.at(label->objectName().toStdString()).x());
            QGuiApplication::setLayoutDirection(Qt::RightToLeft);
            EXPECT_EQ(label->geometry().right(), label->buddy()->geometry().right());
        }
    }
}

// A field's caret after each character, in the window's pixels: for a text that reads left to
// right, ever further right.
std::vector<int> CaretPlaces(QLineEdit* field)
{
    std::vector<int> xs;
    for (int k = 0; k <= field->text().size(); ++k) {
        field->setCursorPosition(k);
        field->repaint();   // the line edit scrolls its text as it paints
        xs.push_back(field->inputMethodQuery(Qt::ImCursorRectangle).toRect().x());
    }
    return xs;
}

// Qt's line edit shows a number with a sign or an exponent in its own order only where the
// text keeps its own direction; typed into a right-to-left window, it stays as typed.
TEST(RightToLeftTest, NumbersAlignRightAndReadLeftToRight)
{
    test::SeparatorGuard separators;
    DirectionGuard rtl(Qt::RightToLeft);
    test::ShownWindow s;
    const Ui::mainFrm& ui = s.ui;
    for (QLineEdit* field : std::initializer_list<QLineEdit*>{ui.AMP, ui.INVLAMBDA, ui.X1, ui.YSCALE, ui.CLOCK, ui.PERF}) {
        for (const char* text : {"0.0499999999999999", "-12.35", "1.2E-12", "-3"}) {
            SCOPED_TRACE(field->objectName().toStdString() + " " + text);
            s.type(field, text);
            EXPECT_EQ(field->text(), QString::fromUtf8(text)) << "what was typed";
            const std::vector<int> xs = CaretPlaces(field);
            // Where the text is wider than the field, the caret stops at its edge as the text
            // scrolls.
            const bool fits = field->fontMetrics().horizontalAdvance(field->text()) < field->width() - 12;
            for (std::size_t k = 1; k < xs.size(); ++k)
                if (fits)
                    EXPECT_GT(xs[k], xs[k - 1]) << "the caret after character " << k;
                else
                    EXPECT_GE(xs[k], xs[k - 1]) << "the caret after character " << k;
            // The text's end at the field's right edge (its frame and margins inside it).
            EXPECT_GE(xs.back(), field->width() - 12);
        }
    }
}

// Tab runs down the column, and along a row of two fields from the right to the left.
TEST(RightToLeftTest, TabRunsRightToLeftAlongARow)
{
    auto tabOrder = [](Qt::LayoutDirection direction) {
        DirectionGuard guard(direction);
        test::ShownWindow s;
        const Ui::mainFrm& ui = s.ui;
        for (auto [first, second] : {std::pair{ui.X1, ui.X2}, std::pair{ui.XSCALE, ui.YSCALE}}) {
            first->setFocus();
            s.key(Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), second) << first->objectName().toStdString();
            EXPECT_EQ(second->y(), first->y());
            if (direction == Qt::RightToLeft)
                EXPECT_LT(second->x(), first->x()) << first->objectName().toStdString();
            else
                EXPECT_GT(second->x(), first->x()) << first->objectName().toStdString();
        }
        std::vector<std::string> order;
        ui.AMP->setFocus();
        for (int k = 0; k < 20; ++k) {
            order.push_back(QApplication::focusWidget()->objectName().toStdString());
            s.key(Qt::Key_Tab);
        }
        order.push_back(QApplication::focusWidget()->objectName().toStdString());
        return order;
    };
    const std::vector<std::string> ltr = tabOrder(Qt::LeftToRight);
    EXPECT_EQ(ltr.back(), "cbAutoHide");
    EXPECT_EQ(tabOrder(Qt::RightToLeft), ltr) << "down the column in the same order";
}

struct RunShots {
    QImage about;      // the pictures before the start
    QImage pictures;   // the three pictures with their bars, as copied
    QImage shown;      // the picture panel as the window's backing store holds it
    std::string clock;
};

// A window started on the beats example and stepped through the same ticks, with no event
// between: only these ticks are drawn.
RunShots RunTicks(Qt::LayoutDirection direction)
{
    DirectionGuard guard(direction);
    test::ShownWindow s;
    RunShots shots;
    shots.about = s.w.Tools().PicturesImage();
    s.w.Tools().ShowExample(1);
    EXPECT_TRUE(s.w.Running());
    for (int k = 0; k < 9; ++k)
        s.w.DrawWaves();
    s.w.SetLineWidth(2);   // the curves of the ticks that follow
    for (int k = 0; k < 3; ++k)
        s.w.DrawWaves();
    s.w.ToggleSimPause();
    EXPECT_FALSE(s.w.Running());
    shots.clock = s.clock();
    shots.pictures = s.w.Tools().PicturesImage();
    s.w.repaint();
    const QImage& store = *static_cast<QImage*>(s.w.backingStore()->paintDevice());
    shots.shown = store.copy(QRect(s.ui.Panel1->mapTo(&s.w, QPoint(0, 0)), s.ui.Panel1->size()));
    return shots;
}

TEST(RightToLeftTest, ThePicturesOfARunAreTheLeftToRightOnesToThePixel)
{
    const RunShots ltr = RunTicks(Qt::LeftToRight);
    const RunShots rtl = RunTicks(Qt::RightToLeft);
    ASSERT_EQ(rtl.clock, ltr.clock) << "the same ticks";
    ASSERT_NE(ltr.clock, "0");
    ASSERT_EQ(ltr.shown.size(), QSize(933, 838));
    EXPECT_TRUE(rtl.about == ltr.about) << "the About screen centred as left to right";
    EXPECT_TRUE(rtl.pictures == ltr.pictures) << "the pictures of the run";
    EXPECT_TRUE(rtl.shown == ltr.shown) << "the picture panel on the display";
    EXPECT_FALSE(ltr.pictures == ltr.pictures.mirrored(true, false)) << "a mirrored picture would differ";
}

// Hidden, the panel leaves from the right: where the window system places windows the window
// narrows on the right and stays; where it does not (Wayland) the panel's area goes black.
TEST(RightToLeftTest, TheHiddenPanelLeavesFromTheRightAndThePicturesStay)
{
    DirectionGuard rtl(Qt::RightToLeft);
    for (bool placesWindows : {true, false}) {
        SCOPED_TRACE(placesWindows ? "the window placed by the program" : "the window placed by the compositor");
        test::ShownWindow s;
        const Ui::mainFrm& ui = s.ui;
        s.w.SetPlacesWindows(placesWindows);
        QTime now(10, 20, 30);
        s.w.SetTimeOfDay([&] { return now; });
        const QPoint at = s.w.pos();
        const QRect pictures(ui.Panel1->mapToGlobal(QPoint(0, 0)), ui.Panel1->size());

        Q_EMIT s.w.PanelHiderTimerObject()->OnTimer();
        ASSERT_FALSE(s.w.PanelShown());
        EXPECT_EQ(s.w.pos(), at) << "the window does not move";
        EXPECT_EQ(s.w.width(), placesWindows ? 1126 - 193 : 1126);
        EXPECT_EQ(QRect(ui.Panel1->mapToGlobal(QPoint(0, 0)), ui.Panel1->size()), pictures) << "the pictures stay";
        if (!placesWindows) {
            const QImage shown = s.w.grab().toImage();
            for (const QPoint p : {QPoint(1126 - 193, 0), QPoint(1126 - 100, 420), QPoint(1125, 837)})
                EXPECT_EQ(shown.pixelColor(p), QColor(Qt::black)) << p.x() << "," << p.y();
        }

        now = now.addSecs(1);
        test::MoveMouseOver(ui.IM2);
        ASSERT_TRUE(s.w.PanelShown());
        EXPECT_EQ(s.w.pos(), at);
        EXPECT_EQ(s.w.width(), 1126);
        EXPECT_EQ(s.w.PanelArea()->geometry(), QRect(1126 - 193, 0, 193, 838));
        EXPECT_EQ(QRect(ui.Panel1->mapToGlobal(QPoint(0, 0)), ui.Panel1->size()), pictures);
    }
}

// The direction switched at run time (a language chosen from the menu): the window is laid out
// anew at once, and the fields, the run and its pictures go on as they were.
TEST(RightToLeftTest, SwitchingTheDirectionWhileRunningRelaysTheWindowAtOnce)
{
    test::SeparatorGuard separators;
    DirectionGuard guard(Qt::LeftToRight);
    test::ShownWindow s;
    const Ui::mainFrm& ui = s.ui;
    const Places designed = PanelPlaces(s.w);
    s.type(ui.AMP, "2.5");
    s.type(ui.XSCALE, "5");
    QTest::mouseClick(ui.btnStartSim, Qt::LeftButton);
    ASSERT_TRUE(s.w.Running());
    ASSERT_TRUE(QTest::qWaitFor([&] { return s.clock() != "0"; }, 5000));
    const QPointer<QWidget> picture = ui.IM1;
    const int paints = ui.IM1->Paints();

    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    ExpectPlaces(PanelPlaces(s.w), Mirrored(designed, 193));
    EXPECT_EQ(s.w.PanelArea()->geometry(), QRect(1126 - 193, 0, 193, 838));
    EXPECT_EQ(ui.Panel1->geometry(), QRect(0, 0, 933, 838));
    EXPECT_TRUE((ui.AMP->alignment() & Qt::AlignHorizontal_Mask) == (Qt::AlignRight | Qt::AlignAbsolute));
    EXPECT_TRUE(s.w.Running());
    EXPECT_TRUE(picture == ui.IM1) << "the same pictures";
    EXPECT_EQ(ui.AMP->text(), "2.5");
    EXPECT_EQ(ui.XSCALE->text(), "5");
    const std::string clock = s.clock();
    ASSERT_TRUE(QTest::qWaitFor([&] { return s.clock() != clock && ui.IM1->Paints() > paints; }, 5000))
        << "the run goes on, drawn";

    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    ExpectPlaces(PanelPlaces(s.w), designed);
    EXPECT_EQ(s.w.PanelArea()->geometry(), QRect(0, 0, 193, 838));
    EXPECT_EQ(ui.Panel1->geometry(), QRect(193, 0, 933, 838));
    EXPECT_TRUE(ui.AMP->alignment() == (Qt::AlignLeft | Qt::AlignVCenter)) << "as designed";
    EXPECT_TRUE(s.w.Running());
    EXPECT_TRUE(picture == ui.IM1);
}

// On an XGA projector the panel scrolls: its scroll bar on its left, beside the pictures, the
// panel whole at the window's right edge, every control in view as Tab reaches it; hidden, it
// takes its scroll bar along from the right and the window stays where it is.
TEST(RightToLeftTest, OnASmallScreenThePanelScrollsAtTheRightEdge)
{
    struct Screen {
        Screen() { Resize(QSize(1024, 768)); }
        ~Screen() { Resize(QSize(2560, 1800)); }
        static void Resize(QSize size)
        {
            ASSERT_TRUE(test::SetOffscreenScreen(size));
            ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::primaryScreen()->size() == size; }, 5000));
        }
    } screen;
    DirectionGuard rtl(Qt::RightToLeft);
    test::ShownWindow s;
    TmainFrm& w = s.w;
    const Ui::mainFrm& ui = s.ui;
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.Fit().scrolls; }, 5000));
    QScrollArea* panel = w.PanelArea();
    QScrollBar* bar = panel->verticalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    EXPECT_EQ(panel->geometry(), QRect(w.width() - 193 - bar->width(), 0, 193 + bar->width(), w.height()));
    EXPECT_EQ(ui.Panel1->geometry(), QRect(0, 0, panel->x(), w.height()));
    EXPECT_EQ(bar->mapTo(&w, QPoint(0, 0)).x(), panel->x()) << "the scroll bar beside the pictures";
    EXPECT_EQ(ui.TC->mapTo(&w, QPoint(0, 0)).x(), w.width() - 193) << "the panel whole at the right edge";
    EXPECT_EQ(w.PictureOf(1).Width(), panel->x() - 2);

    const QWidget* viewport = panel->viewport();
    auto inView = [&](QWidget* control) {
        return viewport->rect().contains(QRect(control->mapTo(viewport, QPoint(0, 0)), control->size()));
    };
    ui.AMP->setFocus();
    for (int k = 0; k < 20; ++k) {
        s.key(Qt::Key_Tab);
        EXPECT_TRUE(inView(QApplication::focusWidget())) << QApplication::focusWidget()->objectName().toStdString();
    }
    EXPECT_EQ(QApplication::focusWidget(), ui.cbAutoHide);

    const QRect before = w.geometry();
    const int panelWidth = panel->width();
    w.SetTimeOfDay([] { return QTime(10, 0, 0); });
    Q_EMIT w.PanelHiderTimerObject()->OnTimer();
    ASSERT_FALSE(w.PanelShown());
    EXPECT_EQ(w.geometry(), QRect(before.topLeft(), QSize(before.width() - panelWidth, before.height())));
    EXPECT_EQ(ui.Panel1->mapToGlobal(QPoint(0, 0)), w.mapToGlobal(QPoint(0, 0)));
    s.key(Qt::Key_F6);
    ASSERT_TRUE(w.PanelShown());
    EXPECT_EQ(w.geometry(), before);
    EXPECT_EQ(panel->geometry(), QRect(w.width() - panelWidth, 0, panelWidth, w.height()));
}

} // namespace
} // namespace krusora
