// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window with its real widgets on the offscreen platform: start-up, the simulation
// control, tab switches, the update interval, conversions on Enter, the window menu, the
// error hook and the accelerators. A fresh window in every test; no fixed sleeps.

#include "draw/picture.h"
#include "draw/screens.h"
#include "support/separators.h"
#include "support/test_window.h"
#include "ui/controls/image.h"
#include "ui/controls/tabcontrol.h"
#include "ui/controls/timer.h"
#include "ui/languages/qttexts.h"
#include "ui/window/mainWin.h"
#include "wave/numtext.h"

#include <QApplication>
#include <QBackingStore>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace krusora {
namespace {

struct WindowTest : ::testing::Test {
    test::SeparatorGuard guard;
    TmainFrm w;
    const Ui::mainFrm& ui = w.Controls();

    WindowTest()
    {
        w.show();
        QApplication::setActiveWindow(&w);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
    }

    TTabControl* tabs() { return ui.TC; }
    static std::string text(const QLineEdit* field) { return field->text().toStdString(); }
    static void type(QLineEdit* field, const char* text)
    {
        field->selectAll();
        QTest::keyClicks(field, QString::fromUtf8(text));
    }
    static void enter(QLineEdit* field, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::keyClick(field, Qt::Key_Return, mods);
    }
    // The eleven fields a running simulation locks.
    std::vector<QLineEdit*> locked() const
    {
        return {ui.AMP, ui.TIME, ui.FREQ, ui.OMEGA, ui.LAMBDA, ui.INVLAMBDA, ui.WAVENUM, ui.PHASE, ui.X1, ui.X2, ui.CLOCK};
    }
    void start() { QTest::mouseClick(ui.btnStartSim, Qt::LeftButton); }
    bool ticked(const std::string& from)
    {
        return QTest::qWaitFor([&] { return text(ui.CLOCK) != from; }, 3000);
    }
    // The white rows of a picture's surface in one column.
    std::vector<int> whiteRows(int picture, int column)
    {
        std::vector<int> rows;
        const Canvas* s = w.PictureOf(picture).ExistingSurface();
        for (int y = 0; s && y < s->Height(); ++y)
            if (s->Pixel(column, y) == kWhite)
                rows.push_back(y);
        return rows;
    }
    // The error screen for that error, as painted on pictures of the window's size.
    bool errorShown(const std::string& className, const std::string& message)
    {
        test::TestWindow expected(w.PictureOf(2).Width(), w.PictureOf(2).Height());
        PaintError(expected, className, message);
        return shot(2) == expected.Shot(expected.im2) && shot(1) == expected.Shot(expected.im1);
    }
    bool errorShown(const char* badReal)
    {
        return errorShown("EConvertError", std::string("'") + badReal + "' is not a valid floating point value");
    }
    QImage shot(int picture) { return w.PictureOf(picture).Surface().Image().copy(); }
};

TEST_F(WindowTest, StartsWithWaveOneTheAboutScreenAndTheDesignLayout)
{
    const std::pair<QLineEdit*, const char*> fields[] = {
        {ui.AMP, "3"}, {ui.TIME, "1.8"}, {ui.FREQ, "0.555555555555556"}, {ui.OMEGA, "3.49065850398866"},
        {ui.LAMBDA, "20"}, {ui.INVLAMBDA, "0.0499999999999999"}, {ui.WAVENUM, "0.314159265358979"},
        {ui.PHASE, "0"}, {ui.X1, "0"}, {ui.X2, "50"}, {ui.CLOCK, "0"}, {ui.PERF, "50"}, {ui.XSCALE, "10"},
        {ui.YSCALE, "1"}};
    for (auto [field, value] : fields)
        EXPECT_EQ(text(field), value) << field->objectName().toStdString();
    EXPECT_EQ(ui.btnStartSim->text(), "Starta simul&ering");
    EXPECT_EQ(tabs()->TabIndex(), 0);
    EXPECT_FALSE(w.Running());
    EXPECT_EQ(w.ClockStepValue(), 50);
    EXPECT_EQ(w.WaveUpdaterTimer()->Interval(), 10u);

    EXPECT_EQ(w.size(), QSize(1126, 838));
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(ui.TC->geometry(), QRect(0, 0, 193, 838));
    EXPECT_EQ(ui.Panel1->geometry(), QRect(193, 0, 933, 838));
    const std::pair<QWidget*, QRect> stack[] = {
        {ui.Shape4, {1, 1, 931, 9}},   {ui.IM1, {1, 10, 931, 268}},   {ui.Shape2, {1, 278, 931, 9}},
        {ui.IM2, {1, 287, 931, 268}},  {ui.Shape1, {1, 555, 931, 9}}, {ui.IM3, {1, 564, 931, 268}},
        {ui.Shape3, {1, 832, 931, 9}}};
    for (auto [control, rect] : stack)
        EXPECT_EQ(control->geometry(), rect) << control->objectName().toStdString();
    EXPECT_EQ(ui.AMP->geometry(), QRect(16, 48, 121, 21));
    EXPECT_EQ(ui.cbAutoHide->geometry(), QRect(16, 800, 153, 17));
    EXPECT_FALSE(ui.btnRestore->isVisible());

    // The About screen: IM1 and IM3 black, three lines in IM2 on rows 113 to 155.
    const std::vector<int> rows = whiteRows(2, 465);
    ASSERT_FALSE(rows.empty());
    EXPECT_GE(rows.front(), 113);
    EXPECT_LE(rows.back(), 155);
    EXPECT_TRUE(whiteRows(1, 465).empty());
    EXPECT_EQ(w.PictureOf(1).Width(), 931);
    EXPECT_EQ(w.AboutEntries(), 1);
}

TEST_F(WindowTest, TabMovesThroughTheSidePanelInItsOrder)
{
    const QWidget* order[] = {ui.AMP,   ui.TIME,    ui.FREQ,     ui.OMEGA,       ui.LAMBDA,         ui.INVLAMBDA,
                              ui.WAVENUM, ui.PHASE, ui.X1,       ui.X2,          ui.CLOCK,          ui.cbSHOW,
                              ui.cbN,   ui.XSCALE,  ui.YSCALE,   ui.cbSUPER,     ui.cbSuperN,       ui.btnStartSim,
                              ui.btnFullscreen, ui.PERF, ui.cbAutoHide};
    ui.AMP->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == ui.AMP; }));
    for (std::size_t i = 1; i < std::size(order); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), order[i]) << order[i]->objectName().toStdString();
    }
}

TEST_F(WindowTest, StartTicksAndStopLockTheFieldsAndKeepTheLastFrame)
{
    start();
    EXPECT_TRUE(w.Running());
    for (QLineEdit* field : locked())
        EXPECT_FALSE(field->isEnabled()) << field->objectName().toStdString();
    EXPECT_TRUE(ui.XSCALE->isEnabled());
    EXPECT_TRUE(ui.PERF->isEnabled());
    EXPECT_EQ(ui.btnStartSim->text(), "Avbryt sim&ulering");
    ASSERT_TRUE(ticked("0"));
    // Every tick moves the clock by 0.050.
    const Extended t = StrToFloat(text(ui.CLOCK));
    EXPECT_EQ(FloatToStrF(t, FloatFormat::Number, 10, 3), text(ui.CLOCK));
    EXPECT_NEAR(static_cast<double>(t) / 0.05, std::round(static_cast<double>(t) / 0.05), 1e-9);
    EXPECT_FALSE(whiteRows(1, 100).empty());

    start();   // stop
    EXPECT_FALSE(w.Running());
    for (QLineEdit* field : locked())
        EXPECT_TRUE(field->isEnabled()) << field->objectName().toStdString();
    EXPECT_EQ(ui.btnStartSim->text(), "Starta sim&ulering");
    const std::string clock = text(ui.CLOCK);
    EXPECT_EQ(w.WaveUpdaterTimer()->RemainingTime(), -1) << "no tick is coming";
    QApplication::processEvents();
    EXPECT_EQ(text(ui.CLOCK), clock);

    // The next start continues from the edited clock and builds a new background.
    type(ui.CLOCK, "100");
    type(ui.YSCALE, "2");
    start();
    ASSERT_TRUE(ticked("100"));
    EXPECT_GT(StrToFloat(text(ui.CLOCK)), 100);
    EXPECT_EQ(w.PictureOf(1).Surface().Pixel(300, 107), w.PictureOf(1).Surface().Pixel(300, 106))
        << "no grid line for y = 1 with a y scale of 2";
}

TEST_F(WindowTest, FirstStartCapturesWaveOneAndKeepsWaveTwoAtFullPrecision)
{
    type(ui.TIME, "2");   // typed, not converted
    start();
    EXPECT_EQ(w.WaveRecord(0).Omega, 3.49065850398866L);
    EXPECT_EQ(w.WaveRecord(1).Omega, DefaultWave2().Omega);
    EXPECT_EQ(text(ui.TIME), "2");
}

TEST_F(WindowTest, ATabSwitchStoresTheWaveLeftAndShowsTheOther)
{
    tabs()->Tabs()->setCurrentIndex(1);
    EXPECT_EQ(text(ui.AMP), "2");
    EXPECT_EQ(text(ui.FREQ), "0.714285714285715");
    EXPECT_EQ(text(ui.PHASE), "3.14159265358979");
    QTest::mouseClick(ui.cbSHOW, Qt::LeftButton, {}, QPoint(5, 8));
    EXPECT_FALSE(w.WaveRecord(1).Show);
    EXPECT_TRUE(w.WaveRecord(0).Show);
    tabs()->Tabs()->setCurrentIndex(0);
    EXPECT_EQ(text(ui.AMP), "3");
    EXPECT_TRUE(ui.cbSHOW->isChecked());
    EXPECT_EQ(w.WaveRecord(1).Omega, 4.48798950512828L);   // rounded through its text

    // While running the switch goes on and rewrites the locked fields.
    start();
    tabs()->Tabs()->setCurrentIndex(1);
    EXPECT_TRUE(w.Running());
    EXPECT_EQ(text(ui.AMP), "2");
    EXPECT_FALSE(ui.cbSHOW->isChecked());
}

TEST_F(WindowTest, AFailingCaptureLeavesTheFieldsOfTheWaveLeft)
{
    type(ui.AMP, "tre");
    tabs()->Tabs()->setCurrentIndex(1);
    EXPECT_EQ(tabs()->TabIndex(), 1);
    EXPECT_EQ(text(ui.AMP), "tre");
    EXPECT_EQ(text(ui.TIME), "1.8");
    EXPECT_TRUE(errorShown("tre"));
}

TEST_F(WindowTest, AFailingFillLeavesTheFieldsItDidNotReach)
{
    tabs()->Tabs()->setCurrentIndex(1);
    type(ui.OMEGA, "0");   // no Enter
    tabs()->Tabs()->setCurrentIndex(0);
    tabs()->Tabs()->setCurrentIndex(1);
    EXPECT_TRUE(errorShown("EZeroDivide", "Floating point division by zero"));
    EXPECT_EQ(text(ui.AMP), "2");
    EXPECT_EQ(text(ui.OMEGA), "0");
    EXPECT_EQ(text(ui.TIME), "1.8");   // still wave 1
    EXPECT_EQ(text(ui.LAMBDA), "20");
}

TEST_F(WindowTest, UpdateIntervalZeroPausesTicksAndBackspaceStopsWithTheIntegerError)
{
    start();
    ASSERT_TRUE(ticked("0"));
    type(ui.PERF, "0");
    EXPECT_EQ(w.ClockStepValue(), 0);
    const std::string clock = text(ui.CLOCK);
    EXPECT_EQ(w.WaveUpdaterTimer()->RemainingTime(), -1) << "no tick is coming";
    EXPECT_TRUE(w.Running());
    EXPECT_EQ(ui.btnStartSim->text(), "Avbryt sim&ulering");

    QTest::keyClick(ui.PERF, Qt::Key_End);
    QTest::keyClicks(ui.PERF, "5");
    EXPECT_EQ(text(ui.PERF), "05");
    EXPECT_EQ(w.WaveUpdaterTimer()->Interval(), 5u);
    EXPECT_EQ(w.ClockStepValue(), 5);
    ASSERT_TRUE(ticked(clock));

    QTest::keyClick(ui.PERF, Qt::Key_Backspace);
    QTest::keyClick(ui.PERF, Qt::Key_Backspace);
    EXPECT_EQ(text(ui.PERF), "");
    EXPECT_FALSE(w.Running());
    EXPECT_TRUE(errorShown("EConvertError", "'' is not a valid integer value"));
    EXPECT_EQ(w.ClockStepValue(), 0);   // "0" was the last value that read
    for (QLineEdit* field : locked())
        EXPECT_TRUE(field->isEnabled()) << field->objectName().toStdString();
}

TEST_F(WindowTest, ANegativeIntervalIsRefused)
{
    type(ui.PERF, "-5");
    EXPECT_EQ(w.ClockStepValue(), 50);
    EXPECT_TRUE(errorShown("EConvertError", "'-5' is not a valid integer value"));
    EXPECT_EQ(w.WaveUpdaterTimer()->Interval(), 10u);
}

TEST_F(WindowTest, EnterConvertsWithAnyModifiersButNotInTheAmplitude)
{
    type(ui.TIME, "2");
    enter(ui.TIME);
    EXPECT_EQ(text(ui.FREQ), "0.5");
    EXPECT_EQ(text(ui.OMEGA), "3.14159265358979");
    type(ui.LAMBDA, "10");
    enter(ui.LAMBDA, Qt::ControlModifier);
    EXPECT_EQ(text(ui.INVLAMBDA), "0.1");
    QTest::keyClick(ui.OMEGA, Qt::Key_Enter, Qt::KeypadModifier);   // the keypad's Enter
    EXPECT_EQ(text(ui.TIME), "2");
    type(ui.AMP, "7");
    enter(ui.AMP);
    EXPECT_EQ(text(ui.AMP), "7");
    EXPECT_EQ(text(ui.TIME), "2");
    EXPECT_EQ(w.WaveRecord(0).Amp, 3);   // nothing is captured by a conversion
}

TEST(QtTexts, AFieldsOwnMenuIsInSwedish)
{
    ASSERT_TRUE(InstallSwedishQtTexts(*QCoreApplication::instance())) << "qt6-translations-l10n is installed";
    QLineEdit field;
    std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QStringList texts;
    for (QAction* a : menu->actions())
        texts << a->text().section(QLatin1Char('\t'), 0, 0);   // without the shortcut
    for (const char* text : {"&Ångra", "Klipp &ut", "&Kopiera", "Klistra &in", "Markera alla"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << text << " in " << texts.join(QLatin1Char('|')).toStdString();
}

TEST_F(WindowTest, ALongPasteIsTakenWholeAndReadAsTyped)
{
    // 99 998 zeros and "10": a scale of 10, as long as nothing of it is cut.
    const QString scale = QString(99998, QLatin1Char('0')) + QStringLiteral("10");
    ui.XSCALE->selectAll();
    ui.XSCALE->insert(scale);   // what a paste does
    EXPECT_EQ(ui.XSCALE->text().size(), scale.size());
    for (QLineEdit* field : std::initializer_list<QLineEdit*>{ui.AMP, ui.X1, ui.CLOCK}) {
        const QString typed = QString(40000, QLatin1Char('0')) + field->text();   // same value
        field->selectAll();
        field->insert(typed);
        EXPECT_EQ(field->text(), typed) << field->objectName().toStdString();
    }
    start();
    EXPECT_TRUE(w.Running()) << "the scale reads as 10, no division error";
}

TEST_F(WindowTest, AnErrorWhileStoppedShowsOnlyTheErrorScreen)
{
    type(ui.TIME, "0");
    enter(ui.TIME);
    EXPECT_TRUE(errorShown("EZeroDivide", "Floating point division by zero"));
    EXPECT_FALSE(w.Running());
    EXPECT_EQ(text(ui.FREQ), "0.555555555555556");
    for (QWidget* top : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<QDialog*>(top) && top->isVisible()) << "no dialog boxes";
}

TEST_F(WindowTest, AFailedStartUnlocksTheFieldsAgain)
{
    type(ui.YSCALE, "0");
    start();
    EXPECT_FALSE(w.Running());
    EXPECT_TRUE(errorShown("EZeroDivide", "Floating point division by zero"));
    for (QLineEdit* field : locked())
        EXPECT_TRUE(field->isEnabled()) << field->objectName().toStdString();
    EXPECT_EQ(ui.btnStartSim->text(), "Starta simul&ering");
    type(ui.YSCALE, "1");
    start();
    EXPECT_TRUE(w.Running());
}

TEST_F(WindowTest, AboutFromTheWindowMenuStopsARunningSimulation)
{
    start();
    ASSERT_TRUE(ticked("0"));
    QAction* about = nullptr;
    for (QAction* a : w.WindowMenu()->actions())
        if (a->text() == "&Om")
            about = a;
    ASSERT_NE(about, nullptr);
    about->trigger();
    EXPECT_FALSE(w.Running());
    EXPECT_EQ(ui.btnStartSim->text(), "Starta sim&ulering");
    EXPECT_TRUE(ui.AMP->isEnabled());
    EXPECT_FALSE(whiteRows(2, 465).empty());
    EXPECT_TRUE(whiteRows(1, 100).empty());
    about->trigger();   // stopped: only the screen again
    EXPECT_FALSE(w.Running());
}

TEST_F(WindowTest, ARightClickOnAPictureOpensTheWindowMenuButNotOnAField)
{
    QContextMenuEvent onPicture(QContextMenuEvent::Mouse, QPoint(10, 10), ui.IM2->mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(ui.IM2, &onPicture);
    EXPECT_TRUE(w.WindowMenu()->isVisible());
    w.WindowMenu()->hide();
    QContextMenuEvent onField(QContextMenuEvent::Mouse, QPoint(5, 5), ui.AMP->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(ui.AMP, &onField);
    EXPECT_FALSE(w.WindowMenu()->isVisible());
    for (QWidget* top : QApplication::topLevelWidgets())   // the field's own menu instead
        if (qobject_cast<QMenu*>(top) && top->isVisible())
            top->close();
}

// X11 without a window manager lets a script resize the window despite its fixed size: the
// window keeps that size and lays itself out for it, its pictures made anew and the About screen
// painted again in their middle; back at the design's size the pictures are those of any change
// of frame, and their menu still comes.
TEST_F(WindowTest, AWindowSizedFromOutsideLaysItselfOutForThatSize)
{
    const auto sizeFromOutside = [&](QSize size) {
        QWindowSystemInterface::handleGeometryChange<QWindowSystemInterface::SynchronousDelivery>(
            w.windowHandle(), QRect(w.windowHandle()->geometry().topLeft(), size));
    };
    const auto madeFor = [&](int width, int height) {
        for (int k = 1; k <= 3; ++k)
            if (w.PictureOf(k).Width() != width || w.PictureOf(k).Height() != height)
                return false;
        return ui.IM3->geometry().bottom() < ui.Panel1->height() - 9 && !whiteRows(2, width / 2).empty();
    };
    sizeFromOutside(QSize(700, 500));
    ASSERT_EQ(w.size(), QSize(700, 500));
    EXPECT_TRUE(QTest::qWaitFor([&] { return madeFor(700 - 193 - 2, (500 - 4 * 9) / 3); }, 5000));
    // The three lines within 22 rows of the middle one, 77 (at the design's size 113 to 155).
    const std::vector<int> small = whiteRows(2, 252);
    ASSERT_FALSE(small.empty());
    EXPECT_GE(small.front(), 77 - 22);
    EXPECT_LE(small.back(), 77 + 22);
    EXPECT_TRUE(whiteRows(1, 252).empty());

    sizeFromOutside(QSize(1126, 838));
    EXPECT_TRUE(QTest::qWaitFor([&] { return madeFor(931, 267); }, 5000));
    const std::vector<int> rows = whiteRows(2, 465);
    ASSERT_FALSE(rows.empty());
    EXPECT_GE(rows.front(), 133 - 22);
    EXPECT_LE(rows.back(), 133 + 22);
    QContextMenuEvent onPicture(QContextMenuEvent::Mouse, QPoint(10, 10), ui.IM2->mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(ui.IM2, &onPicture);
    EXPECT_TRUE(w.WindowMenu()->isVisible());
    w.WindowMenu()->hide();
}

// A window sized from outside to no more than the side panel's width keeps that width when the
// panel hides (narrowed to nothing, the window system would unmap it for good), the pictures
// filling it; F6 brings the panel back into the same window.
TEST_F(WindowTest, AWindowNoWiderThanThePanelKeepsItsWidthWhenThePanelHides)
{
    QWindowSystemInterface::handleGeometryChange<QWindowSystemInterface::SynchronousDelivery>(
        w.windowHandle(), QRect(w.windowHandle()->geometry().topLeft(), QSize(150, 400)));
    ASSERT_EQ(w.size(), QSize(150, 400));
    const QPoint at = w.pos();
    QTime now(10, 20, 30);
    w.SetTimeOfDay([&] { return now; });
    Q_EMIT w.PanelHiderTimerObject()->OnTimer();
    ASSERT_FALSE(w.PanelShown());
    EXPECT_EQ(w.size(), QSize(150, 400));
    EXPECT_EQ(w.pos(), at);
    EXPECT_FALSE(w.testAttribute(Qt::WA_OutsideWSRange));
    EXPECT_EQ(ui.Panel1->geometry().width(), 150) << "the pictures fill the window";
    QTest::keyClick(&w, Qt::Key_F6);
    ASSERT_TRUE(w.PanelShown());
    EXPECT_EQ(w.size(), QSize(150, 400));
    EXPECT_EQ(w.pos(), at);
}

TEST_F(WindowTest, AnErrorWhileRunningStopsTheSimulation)
{
    start();
    ASSERT_TRUE(ticked("0"));
    type(ui.XSCALE, "x");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w.Running(); }, 3000));
    EXPECT_TRUE(errorShown("x"));
    EXPECT_EQ(w.WaveUpdaterTimer()->RemainingTime(), -1) << "no tick draws over the error";
}

TEST_F(WindowTest, AcceleratorsReachTheirControlsAndSharedLettersDoNotHang)
{
    QTest::keyClick(&w, Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), ui.AMP);
    QTest::keyClick(&w, Qt::Key_V, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), ui.OMEGA);
    QTest::keyClick(&w, Qt::Key_D, Qt::AltModifier);   // Label11 and cbSuperN share D
    QTest::keyClick(&w, Qt::Key_D, Qt::AltModifier);
    QTest::keyClick(&w, Qt::Key_E, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.Running(); }, 2000));
    QTest::keyClick(&w, Qt::Key_U, Qt::AltModifier);   // btnStartSim and cbSUPER share U
    QTest::keyClick(&w, Qt::Key_U, Qt::AltModifier);
    QApplication::processEvents();
    EXPECT_TRUE(w.isVisible());
}

TEST_F(WindowTest, TheRunningWindowShowsTheThreeCurvesOnTheirGrids)
{
    start();
    ASSERT_TRUE(ticked("0"));
    start();
    const QImage grab = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int k = 1; k <= 3; ++k) {
        const QPoint origin = (k == 1 ? ui.IM1 : k == 2 ? ui.IM2 : ui.IM3)->mapTo(&w, QPoint(0, 0));
        const QImage surface = shot(k);   // grey: the window shows it in the display's colours
        EXPECT_TRUE(grab.copy(QRect(origin, surface.size())) == surface.convertToFormat(QImage::Format_RGB32))
            << "picture " << k;
        int white = 0;
        for (int x = 0; x < surface.width(); ++x)
            white += !whiteRows(k, x).empty();
        EXPECT_GT(white, 900) << "a curve across picture " << k;
        EXPECT_EQ(surface.pixel(186, 20), kGrid);
    }
    // KRUSORA_TEST_SHOTS=DIR keeps the picture of the running window, for a look at it.
    if (const QString dir = qEnvironmentVariable("KRUSORA_TEST_SHOTS"); !dir.isEmpty())
        grab.save(dir + QStringLiteral("/krusora-running.png"));
}

// The window's backing store keeps what was painted; a tick writes into it just the pixels
// that changed. After every tick it must hold exactly the pictures, whatever happened between.
TEST_F(WindowTest, TheBackingStoreHoldsThePicturesAfterEveryTick)
{
    type(ui.AMP, "120");   // curves up to the pictures' edges, under the full screen's "Återställ"
    start();
    ASSERT_TRUE(ticked("0"));
    w.WaveUpdaterTimer()->SetEnabled(false);   // the ticks come from here on, one at a time
    // Full screen makes the picture controls anew: found by name at every use.
    auto image = [&](int k) { return w.findChild<TImage*>(QStringLiteral("IM%1").arg(k)); };
    // The store against the pictures, where they lie in the window and no control lies over them.
    auto shown = [&] {
        const QImage& store = *static_cast<const QImage*>(w.backingStore()->paintDevice());
        const QRegion over = ui.btnRestore->isVisible() ? QRegion(ui.btnRestore->geometry()) : QRegion();
        for (int k = 1; k <= 3; ++k) {
            const QImage surface = shot(k).convertToFormat(store.format());
            const QPoint origin = image(k)->mapTo(&w, QPoint(0, 0));
            for (const QRect& r : QRegion(QRect(origin, surface.size()) & store.rect()) - over)
                if (store.copy(r) != surface.copy(r.translated(-origin)))
                    return false;
        }
        return true;
    };
    auto changesOnly = [&] { return image(1)->PaintsOfChanges() + image(2)->PaintsOfChanges() + image(3)->PaintsOfChanges(); };
    int first = changesOnly();
    for (int tick = 0; tick < 40; ++tick) {
        Q_EMIT w.WaveUpdaterTimer()->OnTimer();
        ASSERT_TRUE(QTest::qWaitFor(shown, 2000)) << "tick " << tick;
        // Between ticks: a wave hidden and shown again, the panel's hiding, a whole repaint.
        if (tick == 10 || tick == 14)
            QTest::mouseClick(ui.cbSHOW, Qt::LeftButton);
        if (tick == 20)
            Q_EMIT w.PanelHiderTimerObject()->OnTimer();
        if (tick == 25)
            ui.IM2->update();
    }
    EXPECT_GT(changesOnly() - first, 60) << "the ticks wrote just their changed pixels";
    // In full screen "Återställ" lies over IM1: around it, IM1 still takes the short way.
    QTest::mouseClick(ui.btnFullscreen, Qt::LeftButton);
    ASSERT_TRUE(w.FullScreen());
    w.WaveUpdaterTimer()->SetEnabled(false);
    ASSERT_TRUE(ui.btnRestore->geometry().intersects(QRect(image(1)->mapTo(&w, QPoint(0, 0)), image(1)->size())));
    first = image(1)->PaintsOfChanges();
    for (int tick = 0; tick < 20; ++tick) {
        Q_EMIT w.WaveUpdaterTimer()->OnTimer();
        ASSERT_TRUE(QTest::qWaitFor(shown, 2000)) << "full screen, tick " << tick;
        // Under "Återställ", the store holds the button over the picture, as a fresh paint does.
        const QImage& store = *static_cast<const QImage*>(w.backingStore()->paintDevice());
        const QRect button = ui.btnRestore->geometry();
        EXPECT_EQ(store.copy(button), w.grab(button).toImage().convertToFormat(store.format())) << "full screen, tick " << tick;
        if (tick == 8)
            ui.btnRestore->update();   // the control over it repaints alone
    }
    EXPECT_GT(image(1)->PaintsOfChanges() - first, 10);
}

} // namespace
} // namespace krusora
