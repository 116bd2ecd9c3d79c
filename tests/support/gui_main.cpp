// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// Test entry for suites that draw text or make widgets: a QApplication on the offscreen
// platform (in a browser, the page's), unless the environment names another, around
// GoogleTest. --scale-factor=N runs it at that device ratio. The offscreen platform's screen
// is made 2560 x 1800, so that the design's window fits it also at a ratio of 2 (its own
// 800 x 800 would not hold it).

#include "support/offscreen_config.h"

#include <QApplication>
#include <QTemporaryFile>

#include <gtest/gtest.h>

#include <cstdio>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", KRUSORA_TEST_PLATFORM);   // offscreen; in a browser its own
    QTemporaryFile screen;
    krusora::test::UseOffscreenScreen(screen, QSize(2560, 1800));
    for (int k = 1; k < argc; ++k)
        if (const QByteArray arg(argv[k]); arg.startsWith("--scale-factor="))
            qputenv("QT_SCALE_FACTOR", arg.mid(15));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    // A page has no exit status: the browser's runner (tests/web/run-page.mjs) reads this line.
    std::printf("[ suite exit %d ]\n", result);
    std::fflush(stdout);
    return result;
}
