// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fixture for the real window on the offscreen screen, resized by the test as a projector, a
// laptop's scale or a phone's page would: the window opened when the test asks, and the
// suite's own screen back after each test.

#include "support/offscreen_screen.h"
#include "support/separators.h"
#include "ui/window/mainWin.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace krusora::test {

struct ResizedScreenWindow : ::testing::Test {
    static constexpr QSize kSuiteScreen{2560, 1800};
    SeparatorGuard guard;
    std::unique_ptr<TmainFrm> w;

    ~ResizedScreenWindow() override
    {
        w.reset();
        Resize(kSuiteScreen);
    }
    static void Resize(QSize size)
    {
        ASSERT_TRUE(SetOffscreenScreen(size));
        ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::primaryScreen()->size() == size; }, 5000));
    }
    void Open()
    {
        w = std::make_unique<TmainFrm>();
        w->show();
        QApplication::setActiveWindow(w.get());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    }
    const Ui::mainFrm& ui() const { return w->Controls(); }
};

} // namespace krusora::test
