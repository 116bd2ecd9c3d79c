// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the window's controls lie: the pictures stacked between their bars, the side panel
// beside them (or not), "Återställ" in the corner, new pictures at every change of frame, and
// the restored window fitted to its screen.
#include "mainWin.h"

#include "ui/page/host_page.h"
#include "ui/platform/window_frame.h"

#include <QApplication>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QWindow>

#include <cmath>

namespace krusora {

void TmainFrm::StackPictures()
{
    // The design order from the top: Shape4, IM1, Shape2, IM2, Shape1, IM3, Shape3.
    for (QWidget* w : std::initializer_list<QWidget*>{Shape4, IM1, Shape2, IM2, Shape1, IM3, Shape3})
        Panel1->Stack(w, w->height());
}

void TmainFrm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    PlaceControls();
    if (fullScreen_ && frames_.AtScreenSize()) {
        if (frames_.Awaiting())
            frames_.Arrive();
        else if (IM1->height() != (Panel1->height() - 4 * Shape1->height()) / 3)
            Guarded([this] { RemakeFullscreenPictures(); });   // the compositor answered late
    }
}

void TmainFrm::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    screenWatch_.WindowMoved();
}

void TmainFrm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    screenWatch_.WindowMoved();
}

// The side panel in a scrolling area of its own width, which scrolls only where the window is
// shorter than the panel. The area takes no keyboard and draws nothing of its own, so where it
// does not scroll, the panel is the design's. A control that takes the keyboard (by Tab, or by
// its accelerator) is scrolled into view.
void TmainFrm::MakeSidePanel()
{
    sidePanel_ = new QScrollArea(this);
    sidePanel_->setObjectName(QStringLiteral("SidePanel"));
    sidePanel_->setFrameShape(QFrame::NoFrame);
    sidePanel_->setFocusPolicy(Qt::NoFocus);
    sidePanel_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sidePanel_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sidePanel_->setWidget(TC);
    sidePanel_->setGeometry(0, 0, TC->width(), TC->height());
    sidePanel_->lower();   // first among the window's children, where TC was
    connect(qApp, &QApplication::focusChanged, sidePanel_, [this](QWidget*, QWidget* now) {
        // The whole control, not only a field's cursor (what ensureWidgetVisible keeps in view).
        if (now && TC->isAncestorOf(now) && sidePanel_->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn) {
            const QPoint centre = now->mapTo(TC, now->rect().center());
            sidePanel_->ensureVisible(centre.x(), centre.y(), now->width() / 2, now->height() / 2 + 8);
        }
    });
    connect(sidePanel_->verticalScrollBar(), &QScrollBar::valueChanged, TC, [this] { ScreenReader::Moved(*TC); });
    panel_ = std::make_unique<PanelHiding>(*this, *sidePanel_);
}

void TmainFrm::FitToScreen()
{
    // Full screen is the screen's own size, and the restore fits anew; in a browser the window
    // is the design's or the page's (hand_layout.cpp).
    if (fullScreen_ || hand_ || page::InBrowser())
        return;
    QScreen* screen = windowHandle() ? windowHandle()->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // Right after a change of frame the window system has not yet drawn the new one: the last
    // frame the restored window had stands in for it.
    const QMargins now = isVisible() ? WindowFrame(*this) : QMargins();
    if (!now.isNull())
        restoredFrame_ = now;
    const QMargins frame = restoredFrame_;
    QRect available = screen->availableGeometry();
    // At a fractional scale the window's size and its place are each rounded to device pixels,
    // by up to half a pixel: one pixel of the area stays free for them, or the window's bottom
    // row could fall just below the screen.
    if (const qreal ratio = devicePixelRatioF(); ratio != std::floor(ratio))
        available.adjust(0, 0, -1, -1);
    const int scrollBar = sidePanel_->verticalScrollBar()->sizeHint().width();
    const RestoredFit fit = FitRestored(available, frame, TC->width(), scrollBar);
    if (fit != fit_) {
        fit_ = fit;
        sidePanel_->setVerticalScrollBarPolicy(fit.scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        const int panelWidth = TC->width() + (fit.scrolls ? scrollBar : 0);
        sidePanel_->resize(panelWidth, fit.client.height());
        // Where the hidden panel's width came off the window, it stays off.
        const bool narrowed = PlacesWindows() && !PanelShown();
        setFixedSize(fit.client.width() - (narrowed ? panelWidth : 0), fit.client.height());
        RemakeRestoredPictures();
    }
    if (isVisible() && PlacesWindows()) {
        const QRect framed(frameGeometry().topLeft(), size().grownBy(frame));
        if (const QRect placed = PlaceWithin(framed, available); placed != framed)
            move(placed.topLeft());
    }
}

void TmainFrm::PlaceControls()
{
    // Where the window cannot move, the pictures keep their place beside the hidden panel.
    const bool placesWindows = frames_.PlacesWindows();
    const bool panelRoom = TC->isVisibleTo(this) || (!placesWindows && !fullScreen_);
    const int left = panelRoom ? sidePanel_->width() : 0;
    // Placed left to right, then mirrored where the window reads right to left: the panel on
    // the right of the pictures, "Återställ" in the top-left corner.
    const auto place = [this](QWidget* w, const QRect& r) { w->setGeometry(QStyle::visualRect(layoutDirection(), rect(), r)); };
    place(sidePanel_, QRect(0, 0, sidePanel_->width(), height()));
    // For a hand the pictures fill the page as full screen draws them, the panel over them.
    const bool overlay = hand_ && !fullScreen_;
    if ((fullScreen_ && !placesWindows) || overlay)   // the window is the page: the bevel overhangs it
        place(Panel1, QRect(-1, -1, width() + 2, height() + 2));
    else
        place(Panel1, QRect(left, 0, width() - left, height()));
    place(btnRestore, QRect(QPoint(width() - 11 - btnRestore->width(), 8), btnRestore->size()));
    if (btnPanel_)
        place(btnPanel_, QRect(QPoint(width() - 11 - btnPanel_->width(), 8), btnPanel_->size()));
    if (overlay) {
        sidePanel_->raise();
        btnPanel_->raise();
    }
}

void TmainFrm::BindPictureEvents(bool mouseMoves)
{
    for (QWidget* w : PicturesAndBars()) {
        w->removeEventFilter(this);
        w->setMouseTracking(mouseMoves);
        if (mouseMoves)
            w->installEventFilter(this);
    }
}

void TmainFrm::ReplacePictures()
{
    delete IM1;
    delete IM2;
    delete IM3;
    IM1 = new TImage(Panel1);
    IM2 = new TImage(Panel1);
    IM3 = new TImage(Panel1);
    for (TImage* im : {IM1, IM2, IM3})
        im->setLayoutDirection(Qt::LeftToRight);   // never mirrored, as the first ones
    IM1->setObjectName(QStringLiteral("IM1"));
    IM2->setObjectName(QStringLiteral("IM2"));
    IM3->setObjectName(QStringLiteral("IM3"));
    const int h = (Panel1->height() - 4 * Shape1->height()) / 3;   // the panel is as high as the window, or overhangs it
    for (TImage* im : {IM1, IM2, IM3}) {
        Panel1->Stack(im, h);
        im->show();
    }
    for (QWidget* w : std::initializer_list<QWidget*>{Shape4, IM3, Shape3, IM2, Shape2, IM1, Shape1})
        Panel1->BringToTop(w);
    reader_.NamePictures();
    BindPictureTools();
}

} // namespace krusora
