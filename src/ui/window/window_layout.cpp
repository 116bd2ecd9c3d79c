// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the window's controls lie: the pictures stacked between their bars, the side panel
// beside them (or not), "Återställ" in the corner, new pictures at every change of frame, the
// restored window fitted to its screen, and the layout for a hand that a browser's page asks for.
#include "mainWin.h"

#include "ui/modes/hand_layout.h"
#include "ui/page/host_page.h"
#include "ui/platform/window_frame.h"

#include <QApplication>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QWindow>

#include <cmath>

namespace krusora {

std::array<QWidget*, 7> TmainFrm::PicturesAndBars() const { return {IM1, IM2, IM3, Shape1, Shape2, Shape3, Shape4}; }

Picture& TmainFrm::PictureOf(int index)
{
    return index == 1 ? IM1->picture() : index == 2 ? IM2->picture() : IM3->picture();
}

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
    if (mode_.FullScreen() && mode_.Frames().AtScreenSize()) {
        if (mode_.Frames().Awaiting())
            mode_.Frames().Arrive();
        else if (IM1->height() != (Panel1->height() - 4 * Shape1->height()) / 3)
            Guarded([this] { RemakeFullscreenPictures(); });   // the compositor answered late
    }
    FollowSize();
}

void TmainFrm::FollowSize()
{
    // Not from within the resize: the program's own changes of size (the panel hiding, a new
    // fit, a switch of frame) lay the window out in several steps, and make their pictures
    // themselves; and the control whose event resized the window may be a picture.
    if (followPending_ || Panel1->size() == picturesFor_)
        return;
    followPending_ = true;
    QTimer::singleShot(0, this, [this] { Guarded([this] { FollowOutsideSize(); }); });
}

void TmainFrm::FollowOutsideSize()
{
    followPending_ = false;
    // X11 without a window manager lets a resize from outside through, the fixed size
    // notwithstanding: the window keeps that size and lays itself out for it, as for a fit.
    // The compositor's full screen and a hand's page have their own ways to the size.
    if (Panel1->size() == picturesFor_ || mode_.Hand() || (mode_.FullScreen() && !PlacesWindows()))
        return;
    RemakeRestoredPictures();
}

void TmainFrm::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    mode_.Screen().WindowMoved();
}

void TmainFrm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    mode_.Screen().WindowMoved();
}

void TmainFrm::FitToScreen()
{
    // Full screen is the screen's own size, and the restore fits anew; in a browser the window
    // is the design's or the page's (FollowPage).
    if (mode_.FullScreen() || mode_.HandLayout() || page::InBrowser())
        return;
    QScreen* screen = windowHandle() ? windowHandle()->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // Right after a change of frame the window system has not yet drawn the new one: the last
    // frame the restored window had stands in for it.
    const QMargins frame = mode_.RestoredFrame(isVisible() ? WindowFrame(*this) : QMargins());
    QRect available = screen->availableGeometry();
    // At a fractional scale the window's size and its place are each rounded to device pixels,
    // by up to half a pixel: one pixel of the area stays free for them, or the window's bottom
    // row could fall just below the screen.
    if (const qreal ratio = devicePixelRatioF(); ratio != std::floor(ratio))
        available.adjust(0, 0, -1, -1);
    const int scrollBar = panel_->ScrollBarWidth();
    if (const RestoredFit fit = FitRestored(available, frame, TC->width(), scrollBar); mode_.SetFit(fit)) {
        panel_->Size(fit.scrolls, fit.client.height());
        const int panelWidth = panel_->Area()->width();
        // Where the hidden panel's width came off the window, it stays off.
        const bool narrowed = PlacesWindows() && !PanelShown() && panel_->Narrowed();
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
    const bool placesWindows = PlacesWindows();
    const bool fullScreen = mode_.FullScreen();
    const bool panelRoom = PanelShown() || (!placesWindows && !fullScreen);
    QScrollArea* area = panel_->Area();
    const int left = panelRoom ? area->width() : 0;
    // Placed left to right, then mirrored where the window reads right to left: the panel on
    // the right of the pictures, "Återställ" in the top-left corner.
    const auto place = [this](QWidget* w, const QRect& r) { w->setGeometry(QStyle::visualRect(layoutDirection(), rect(), r)); };
    place(btnRestore, QRect(QPoint(width() - 11 - btnRestore->width(), 8), btnRestore->size()));
    if (mode_.Hand()) {
        PlaceForHand(place);
        return;
    }
    place(area, QRect(0, 0, area->width(), height()));
    if (fullScreen && !placesWindows)   // the window is the page: the bevel overhangs it
        place(Panel1, QRect(-1, -1, width() + 2, height() + 2));
    else
        place(Panel1, QRect(left, 0, width() - left, height()));
}

// For a hand the pictures fill the page as full screen draws them (the bevel overhangs it),
// the panel over their one side; or, as a sheet below them, the pictures above it drawn
// smaller, the hand's buttons in a row of their own between. Else those buttons stand in the
// pictures' top corner away from the panel: in a row, or one above the other where a row
// would reach the panel.
void TmainFrm::PlaceForHand(const std::function<void(QWidget*, const QRect&)>& place)
{
    QScrollArea* area = panel_->Area();
    QPushButton* const buttons[] = {panel_->HandButton(), panel_->HandStartButton()};   // from the corner in
    constexpr int kEdge = 11, kGap = kHandGap;
    const int buttonHeight = buttons[0]->height();
    int top = 8;
    if (PanelShown() && mode_.HandPlace() == HandPanel::Below) {
        const int pictures = HandPicturesHeight(height());
        place(Panel1, QRect(-1, -1, width() + 2, pictures + 2));
        top = pictures + kGap / 2;
        const int sheet = HandSheetTop(height(), buttonHeight);
        place(area, QRect(0, sheet, width(), height() - sheet));
    } else {
        place(Panel1, QRect(-1, -1, width() + 2, height() + 2));
        place(area, QRect(0, 0, area->width(), height()));
    }
    const int rowWidth = buttons[0]->width() + kGap + buttons[1]->width();
    const bool row = !PanelShown() || mode_.HandPlace() == HandPanel::Below ||
                     width() - kEdge - rowWidth >= area->width() + kGap;
    int right = width() - kEdge;
    for (QPushButton* b : buttons) {
        place(b, QRect(QPoint(right - b->width(), top), b->size()));
        if (row)
            right -= b->width() + kGap;
        else
            top += buttonHeight + kGap;
    }
    area->raise();
    for (QPushButton* b : buttons) {
        b->raise();
        ScreenReader::Moved(*b);   // a row one moment, one above the other the next: its box follows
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
    tools_->BindPictures();
    picturesFor_ = Panel1->size();
}

// The browser's page decides: a finger, or a page too small for the design's window.
void TmainFrm::FollowPage()
{
    if (!page::InBrowser())
        return;
    const QSize page = QGuiApplication::primaryScreen()->geometry().size();
    SetHandLayout(WantsHandLayout(page, page::CoarsePointer(), kDesignClient));
}

void TmainFrm::SetHandLayout(bool hand)
{
    const bool entering = hand && !mode_.HandLayout();
    if (!hand && !mode_.HandLayout())
        return;
    mode_.SetHandLayout(hand);
    if (!mode_.FullScreen()) {   // full screen keeps the page; the restore lays the window out anew
        PlacePanelForMode();
        Guarded([&] { LayOutRestored(entering); });   // a field that does not read ends it with its error
    }
}

// The restored window for the layout of the moment: the page's size for a hand, else the
// design's (where it fits).
void TmainFrm::LayOutRestored(bool entering)
{
    if (mode_.HandLayout()) {
        const QRect page = QGuiApplication::primaryScreen()->geometry();
        panel_->Zoom(1);   // the zoom and the place are reckoned from the design's width
        mode_.SetHandPlace(HandPanelPlace(page.size(), TC->width()));
        panel_->Zoom(HandZoom(page.width(), TC->width(), panel_->ScrollBarWidth(), mode_.HandPlace()));
        if (entering) {
            panel_->RememberFocus();
            panel_->Area()->hide();
            panel_->Shade(false);
        }
        panel_->SetForHand(true, TC->font());
        SizeHandPanel(page.size());
        setFixedSize(page.size());
        move(page.topLeft());
    } else {
        panel_->Zoom(1);
        page::PanelOverPage(false);   // the panel beside the pictures again: no drawer to go back from
        panel_->SetForHand(false, TC->font());
        panel_->Size(mode_.Fit().scrolls, mode_.Fit().client.height());
        panel_->Area()->show();
        setFixedSize(mode_.Fit().client);
        mode_.Frames().Centre();
        FitToScreen();   // on a desktop the screen may have changed meanwhile
    }
    // The controls' places first, and those who follow them told: the stopped waves drawn
    // anew below read the fields, and a field that does not read ends this with its error.
    PlaceControls();
    UpdateKeys();
    ScreenReader::Moved(*this);
    panel_->FieldsMoved();
    RemakeRestoredPictures();
    // The start screen's text is written for the design's picture: on a page for a hand the
    // waves run at once, as full screen starts them.
    if (entering && aboutShown_ && !Running())
        ToggleSimPause();
}

// The panel's area on a hand's page: the page's height over the pictures; below them the
// sheet's, across the page.
void TmainFrm::SizeHandPanel(QSize page)
{
    if (mode_.HandPlace() == HandPanel::Over) {
        panel_->Size(TC->height() > page.height(), page.height());
        return;
    }
    const int sheet = page.height() - HandSheetTop(page.height(), panel_->HandButton()->height());
    panel_->Size(TC->height() > sheet, sheet);
    panel_->Area()->resize(page.width(), sheet);
}

// The panel shown or taken away, for a hand: below the pictures they are drawn anew for
// their new height, once the tap that did it is through (it may have been on a picture).
void TmainFrm::FollowHandPanel()
{
    PlaceControls();
    if (mode_.HandPlace() != HandPanel::Below)
        return;
    ScreenReader::Moved(*this);
    panel_->FieldsMoved();
    QTimer::singleShot(0, this, [this] {
        Guarded([this] {
            if (mode_.Hand() && mode_.HandPlace() == HandPanel::Below)
                RemakeRestoredPictures();
        });
    });
}

} // namespace krusora
