// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// The side panel's hiding, and the keyboard's way back with it.
#include "panel_hiding.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>

#include <utility>

namespace krusora {

void PanelHiding::Hide(bool placesWindows)
{
    RememberFocus();
    window_.setFocus();
    panel_.hide();
    if (placesWindows) {
        // Left to right the panel is on the window's left: the window moves right by its
        // width. Right to left it is on the right, and the narrower window stays where it is.
        // A window sized from outside to no more than the panel keeps its width, the pictures
        // filling it: narrowed to nothing it would leave the screen for good.
        const int w = panel_.width();
        narrowed_ = window_.width() > w;
        if (narrowed_) {
            window_.setFixedSize(window_.width() - w, window_.height());
            if (!window_.isRightToLeft())
                window_.move(window_.x() + w, window_.y());
        }
    } else {
        Shade(true);
    }
}

void PanelHiding::Show(bool placesWindows)
{
    panel_.show();
    if (placesWindows) {
        if (std::exchange(narrowed_, false)) {
            const int w = panel_.width();
            window_.setFixedSize(window_.width() + w, window_.height());
            if (!window_.isRightToLeft())
                window_.move(window_.x() - w, window_.y());
        }
    } else {
        Shade(false);
    }
}

void PanelHiding::RememberFocus()
{
    QWidget* focus = QApplication::focusWidget();
    if (panel_.isVisibleTo(&window_) && panel_.isAncestorOf(focus))
        focus_ = focus;
}

void PanelHiding::ReturnFocus()
{
    ReclaimKeyboard(window_);
    if (focus_ && focus_->isEnabled())
        focus_->setFocus();
}

void PanelHiding::Shade(bool shade)
{
    QPalette p = window_.palette();
    p.setColor(QPalette::Window, shade ? QColor(Qt::black) : QApplication::palette(&window_).color(QPalette::Window));
    window_.setPalette(p);
    window_.setAutoFillBackground(true);
}

// The window system gives the new native window the keyboard, but to Qt's GUI layer the focus
// never left that QWindow, so nothing tells the widgets: they would take the window for
// inactive, and every key would reach the window alone, none of its fields. (Qt 6.5 deprecates
// the call for activateWindow(), which only asks the window system again, and it answers
// nothing, the window having the keyboard already.)
void PanelHiding::ReclaimKeyboard(QWidget& window)
{
    if (QGuiApplication::focusWindow() == window.windowHandle() && QApplication::activeWindow() != &window) {
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        QApplication::setActiveWindow(&window);
        QT_WARNING_POP
    }
}

} // namespace krusora
