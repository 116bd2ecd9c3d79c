// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// The browser: a page smaller than the restored window (a tablet, a phone, a Chromebook's tab)
// shows the whole window, shrunk to fit, never cut off and never scrolled. Qt's own scale
// factor for the page's screen does it, so the widgets, their text and the pictures are drawn
// at the display's own resolution (not a picture resampled by the browser), and a tap lands on
// what it shows. A page as large as the window or larger keeps the factor 1: the design's
// pixels, exactly. The factor follows the page as it is resized or the tablet turned.
#include "page_fit.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <private/qhighdpiscaling_p.h>
#include <qpa/qplatformscreen.h>
#include <qpa/qplatformwindow.h>
#include <qpa/qwindowsysteminterface.h>

#include <algorithm>

namespace krusora::page {

namespace {

// The restored window's size, which must fit.
constexpr double kWindowWidth = 1126;
constexpr double kWindowHeight = 838;

double& Factor()
{
    static double factor = 1;
    return factor;
}

void Fit(QScreen* screen)
{
    const QRect page = screen->handle()->geometry();   // the page's CSS pixels
    if (page.isEmpty())
        return;
    const double factor = std::min({1.0, page.width() / kWindowWidth, page.height() / kWindowHeight});
    if (factor == Factor())
        return;
    Factor() = factor;
    QHighDpiScaling::setScreenFactor(screen, factor);
    // Every window keeps its size in the program's pixels: its size on the page and the
    // resolution it is drawn at follow the new factor. The widget's geometry, not its native
    // window's: the window has just been centred on the new screen, which the native window
    // learns only later.
    const QRect logical = screen->geometry();
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        QWindow* window = widget->windowHandle();
        if (!widget->isVisible() || !window || !window->handle() || widget->windowType() == Qt::Popup)
            continue;
        QWindowSystemInterface::handleWindowDevicePixelRatioChanged<QWindowSystemInterface::SynchronousDelivery>(window);
        if (!widget->isFullScreen())   // the restored window: in the middle of the page, as at start
            widget->move(logical.x() + logical.width() / 2 - widget->width() / 2,
                         logical.y() + logical.height() / 2 - widget->height() / 2);
        window->handle()->setGeometry(QHighDpi::toNativeWindowGeometry(widget->geometry(), window));
    }
}

} // namespace

void FitWindowToPage()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    Fit(screen);
    QObject::connect(screen, &QScreen::geometryChanged, screen, [screen] { Fit(screen); });
}

} // namespace krusora::page
