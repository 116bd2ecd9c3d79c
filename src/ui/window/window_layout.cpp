// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the window's controls lie: the pictures stacked between their bars, the side panel
// beside them (or not), "Återställ" in the corner, and new pictures at every change of frame.
#include "mainWin.h"

#include <QResizeEvent>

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

void TmainFrm::PlaceControls()
{
    // Where the window cannot move, the pictures keep their place beside the hidden panel.
    const bool placesWindows = frames_.PlacesWindows();
    const bool panelRoom = TC->isVisibleTo(this) || (!placesWindows && !fullScreen_);
    const int left = panelRoom ? TC->width() : 0;
    TC->setGeometry(0, 0, TC->width(), height());
    if (fullScreen_ && !placesWindows)   // the window is the output: the bevel overhangs it
        Panel1->setGeometry(-1, -1, width() + 2, height() + 2);
    else
        Panel1->setGeometry(left, 0, width() - left, height());
    btnRestore->move(width() - 11 - btnRestore->width(), 8);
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
