// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures as the Linux program shows them, for the browser's test to compare the page
// with, pixel for pixel (page.test.mjs):
//   linux_pictures about|error|link=SETUP OUT.png
// writes the window's pictures with the bars between them (IM1's top left to IM3's bottom
// right) as shown at start (about), after "x" as the amplitude and Start (error), or opened
// with a lesson's link and stepped once (link=...), and prints where they lie in the window:
// "x y width height".

#include "support/offscreen_config.h"
#include "ui/window/mainWin.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryFile>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    const bool link = argc == 3 && std::strncmp(argv[1], "link=", 5) == 0;
    if (argc != 3 || (std::strcmp(argv[1], "about") != 0 && std::strcmp(argv[1], "error") != 0 && !link)) {
        std::fprintf(stderr, "usage: linux_pictures about|error|link=SETUP OUT.png\n");
        return 2;
    }
    // The screen of a desktop the design's window fits (the offscreen platform's own 800 x 800
    // would have the window fitted smaller).
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryFile screen;
    krusora::test::UseOffscreenScreen(screen, QSize(1920, 1080));
    QApplication app(argc, argv);
    krusora::TmainFrm window;
    window.show();
    const Ui::mainFrm& ui = window.Controls();
    if (std::strcmp(argv[1], "error") == 0) {
        ui.AMP->setText(QStringLiteral("x"));
        ui.btnStartSim->click();
    }
    if (link) {
        window.OpenLink(argv[1] + 5);
        window.StepForward();
    }
    const QRect pictures(ui.IM1->mapTo(&window, QPoint(0, 0)), ui.IM3->mapTo(&window, QPoint(ui.IM3->width(), ui.IM3->height())) - QPoint(1, 1));
    if (!window.grab(pictures).toImage().save(QString::fromLocal8Bit(argv[2]), "PNG"))
        return 1;
    std::printf("%d %d %d %d\n", pictures.x(), pictures.y(), pictures.width(), pictures.height());
    return 0;
}
