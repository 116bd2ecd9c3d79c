// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// The window on Windows' own windows (Qt's windows platform, under wine on Xvfb): the system
// menu and its About command, and the frames of the two modes as the platform sees them.

#include "draw/frame.h"
#include "draw/screens.h"
#include "support/separators.h"
#include "support/test_window.h"
#include "ui/window/mainWin.h"

#include <windows.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRawFont>
#include <QMenu>
#include <QPushButton>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace krusora {
namespace {

struct WindowsWindow : ::testing::Test {
    test::SeparatorGuard guard;
    TmainFrm w;
    const Ui::mainFrm& ui = w.Controls();

    WindowsWindow()
    {
        w.show();
        QApplication::setActiveWindow(&w);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
    }
    HWND hwnd() { return reinterpret_cast<HWND>(w.winId()); }   // a mode switch makes a new one
    LONG_PTR style() { return GetWindowLongPtrW(hwnd(), GWL_STYLE); }
    LONG_PTR exStyle() { return GetWindowLongPtrW(hwnd(), GWL_EXSTYLE); }

    // The system menu's items: identifier and text, a separator as {0, "-"}.
    std::vector<std::pair<UINT, std::string>> systemMenu()
    {
        std::vector<std::pair<UINT, std::string>> items;
        HMENU menu = GetSystemMenu(hwnd(), FALSE);
        for (int i = 0; menu && i < GetMenuItemCount(menu); ++i) {
            char text[128] = {};
            MENUITEMINFOA info{};
            info.cbSize = sizeof info;
            info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STRING;
            info.dwTypeData = text;
            info.cch = sizeof text - 1;
            GetMenuItemInfoA(menu, static_cast<UINT>(i), TRUE, &info);
            items.emplace_back(info.wID, (info.fType & MFT_SEPARATOR) ? "-" : text);
        }
        return items;
    }
    void expectOneAboutEntryAtTheEnd()
    {
        const auto items = systemMenu();
        ASSERT_GE(items.size(), 4U) << "the platform's own items come first";
        EXPECT_EQ(items[items.size() - 2].second, "-");
        EXPECT_EQ(items.back(), (std::pair<UINT, std::string>{1025, "&Om"}));
        int abouts = 0;
        bool close = false;
        for (const auto& [id, text] : items) {
            abouts += id == 1025;
            close = close || id == SC_CLOSE;
        }
        EXPECT_EQ(abouts, 1);
        EXPECT_TRUE(close) << "the platform's Close stays";
    }
    bool running() { return QTest::qWaitFor([&] { return w.Running(); }, 5000); }
    bool aboutShown()
    {
        test::TestWindow expected(w.PictureOf(1).Width(), w.PictureOf(1).Height());
        PaintAbout(expected);
        for (int k = 1; k <= 3; ++k) {
            Picture& mine = w.PictureOf(k);
            Picture& theirs = k == 1 ? expected.im1 : k == 2 ? expected.im2 : expected.im3;
            if (mine.Surface().Image() != theirs.Surface().Image())
                return false;
        }
        return true;
    }
};

// Every character of a control's text a real glyph of the shipped Tahoma, laid out in it,
// and ink in the control's box as the window paints it: neither missing nor drawn as boxes
// or strokes, whatever the system offers as "Tahoma".
TEST_F(WindowsWindow, ThePanelsLabelsAndFieldsAreDrawnInTahoma)
{
    const QImage shown = w.grab().toImage();
    auto checkControl = [&](QWidget* control, QString text) {
        SCOPED_TRACE(text.toStdString());
        text.remove(QLatin1Char('&'));
        EXPECT_EQ(QFontInfo(control->font()).family(), "Tahoma");
        const QRawFont raw = QRawFont::fromFont(control->font());
        ASSERT_TRUE(raw.isValid());
        const QString ink = QString(text).remove(QLatin1Char(' '));
        for (const quint32 glyph : raw.glyphIndexesForString(ink)) {
            EXPECT_NE(glyph, 0U) << "a character without a glyph";
            EXPECT_FALSE(raw.alphaMapForGlyph(glyph).isNull()) << "a glyph without ink";
        }
        // Laid out in the face it is drawn in: a label sized by it, a field's text the same
        // when laid out again (a field keeps its first layout's glyphs).
        if (auto* label = qobject_cast<QLabel*>(control)) {
            EXPECT_EQ(label->width(), label->sizeHint().width()) << "sized by another face";
        } else if (auto* field = qobject_cast<QLineEdit*>(control)) {
            const QImage before = field->grab().toImage();
            const QString kept = field->text();
            field->setText(QString());
            field->setText(kept);
            EXPECT_EQ(field->grab().toImage(), before) << "drawn from another face's layout";
        }
        const QRect box(control->mapTo(&w, QPoint(0, 0)), control->size());
        int dark = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                dark += qGray(shown.pixel(x, y)) < 96;
        EXPECT_GE(dark, 4 * ink.size()) << "too little ink in the box";
    };
    for (QLabel* label : w.findChildren<QLabel*>())
        if (label->isVisible() && label->objectName().startsWith("Label"))
            checkControl(label, label->text());
    for (QLineEdit* field : w.findChildren<QLineEdit*>())
        if (field->isVisible() && !field->text().isEmpty())
            checkControl(field, field->text());
}

TEST_F(WindowsWindow, TheSystemMenuEndsWithOneAboutEntryAtStartAndAfterEachReturn)
{
    expectOneAboutEntryAtTheEnd();
    for (int round = 0; round < 2; ++round) {
        QTest::mouseClick(ui.btnFullscreen, Qt::LeftButton);
        ASSERT_TRUE(w.FullScreen());
        EXPECT_EQ(style() & WS_SYSMENU, 0) << "the borderless window has no system menu";
        QTest::mouseClick(ui.btnRestore, Qt::LeftButton);
        ASSERT_FALSE(w.FullScreen());
        expectOneAboutEntryAtTheEnd();
    }
}

TEST_F(WindowsWindow, TheAboutCommandStopsTheSimulationAndShowsTheAboutScreen)
{
    QTest::mouseClick(ui.btnStartSim, Qt::LeftButton);
    ASSERT_TRUE(running());
    SendMessageW(hwnd(), WM_SYSCOMMAND, 1025, 0);   // as the platform sends a menu choice
    EXPECT_FALSE(w.Running());
    EXPECT_EQ(ui.btnStartSim->text(), "Starta sim&ulering");
    EXPECT_TRUE(ui.AMP->isEnabled());
    EXPECT_TRUE(aboutShown());

    // After a round trip through full screen the new window's entry works as before.
    QTest::mouseClick(ui.btnFullscreen, Qt::LeftButton);
    QTest::keyClick(&w, Qt::Key_Escape);
    ASSERT_FALSE(w.FullScreen());
    ASSERT_TRUE(running());
    SendMessageW(hwnd(), WM_SYSCOMMAND, 1025, 0);
    EXPECT_FALSE(w.Running());
    EXPECT_TRUE(aboutShown());
}

TEST_F(WindowsWindow, OtherCommandsReachThePlatform)
{
    SendMessageW(hwnd(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return IsIconic(hwnd()) != 0; }, 5000));
    SendMessageW(hwnd(), WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return IsIconic(hwnd()) == 0; }, 5000));
    EXPECT_FALSE(w.Running()) << "only the About command stops";
}

TEST_F(WindowsWindow, FullScreenOverhangsTheScreenByOnePixelAboveAllWindowsAndEscapeRestoresTheDialog)
{
    const int screenW = GetSystemMetrics(SM_CXSCREEN), screenH = GetSystemMetrics(SM_CYSCREEN);
    QTest::mouseClick(ui.btnFullscreen, Qt::LeftButton);
    ASSERT_TRUE(w.FullScreen());
    RECT outer{};
    ASSERT_TRUE(QTest::qWaitFor([&] {
        GetWindowRect(hwnd(), &outer);
        return outer.left == -1 && outer.top == -1;
    }, 5000));
    EXPECT_EQ(outer.right, screenW + 1);
    EXPECT_EQ(outer.bottom, screenH + 1);
    EXPECT_EQ(style() & (WS_CAPTION | WS_THICKFRAME | WS_SYSMENU), 0);
    EXPECT_NE(exStyle() & WS_EX_TOPMOST, 0);
    EXPECT_EQ(w.PictureOf(1).Width(), screenW);
    EXPECT_TRUE(running());

    QTest::keyClick(&w, Qt::Key_Escape);
    ASSERT_FALSE(w.FullScreen());
    EXPECT_EQ(style() & WS_CAPTION, WS_CAPTION);
    EXPECT_NE(style() & WS_SYSMENU, 0);
    EXPECT_EQ(style() & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME), 0) << "not resizable, no boxes";
    EXPECT_EQ(exStyle() & WS_EX_TOPMOST, 0);
    RECT client{};
    GetClientRect(hwnd(), &client);
    EXPECT_EQ(client.right - client.left, 1126);
    EXPECT_EQ(client.bottom - client.top, 838);
    GetWindowRect(hwnd(), &outer);
    // Centred by the frame Qt knew when it placed the window: wine may draw it a pixel or two
    // larger afterwards.
    EXPECT_NEAR((outer.left + outer.right) / 2, screenW / 2, 3) << "centred";
    EXPECT_NEAR((outer.top + outer.bottom) / 2, screenH / 2, 3);
    EXPECT_TRUE(running());
}

// Beside the system menu, which keeps "&Om", a right click on the pictures opens the tools
// alone, and they work from there.
TEST_F(WindowsWindow, ARightClickOnThePicturesOpensTheToolsAloneBesideTheSystemMenu)
{
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(10, 10), ui.IM2->mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(ui.IM2, &click);
    QMenu* tools = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        tools = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return tools != nullptr;
    }, 5000));
    EXPECT_NE(tools, w.WindowMenu());
    QStringList captions;
    for (QAction* a : tools->actions())
        captions << (a->isSeparator()          ? QStringLiteral("-")
                     : a->shortcut().isEmpty() ? a->text()   // as the menu shows it: the caption, then the key
                                               : a->text() + QLatin1Char('\t') + a->shortcut().toString(QKeySequence::NativeText));
    EXPECT_EQ(captions, (QStringList{QStringLiteral("Ett steg &framåt\tF8"), QStringLiteral("Ett steg &bakåt\tF7"),
                                     QStringLiteral("&Exempel"), QStringLiteral("&Kopiera bilderna\tCtrl+C"),
                                     QStringLiteral("Kopiera lä&nk\tCtrl+Shift+L"), QStringLiteral("&Linjebredd"), QStringLiteral("L&jusa bilder\tCtrl+L"),
                                     QStringLiteral("-"), QStringLiteral("&Tangenter\tF1"),
                                     QStringLiteral("-"), QStringLiteral("&Språk")}));
    tools->actions()[0]->trigger();   // a step forward
    tools->hide();
    EXPECT_EQ(ui.CLOCK->text().toStdString(), ClockText(0.05L)) << "one tick's step";
    EXPECT_FALSE(w.Running());
    expectOneAboutEntryAtTheEnd();
}

} // namespace
} // namespace krusora
