// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real main window, shown and active, with what a test does to it as a user would: texts
// typed into a field (Enter after them where asked), keys where the keyboard is, and the
// pictures and the clock read back.

#include "ui/window/mainWin.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace krusora::test {

struct ShownWindow {
    TmainFrm w;
    const Ui::mainFrm& ui = w.Controls();
    ShownWindow()
    {
        w.show();
        QApplication::setActiveWindow(&w);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
        w.activateWindow();
    }
    std::string clock() const { return ui.CLOCK->text().toStdString(); }
    QImage shot(int k) { return w.PictureOf(k).Surface().Image().copy(); }
    void type(QLineEdit* field, const char* text, bool enter = false)
    {
        field->selectAll();
        QTest::keyClicks(field, QString::fromUtf8(text));
        if (enter)
            QTest::keyClick(field, Qt::Key_Return);
    }
    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &w, k, mods);
    }
};

} // namespace krusora::test
