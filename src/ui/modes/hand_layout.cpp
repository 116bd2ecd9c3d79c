// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// The layout for a hand: the window fills the page, the pictures fill the window, and the side
// panel lies over them, larger, one tap away. A tap on the pictures, Escape or "Dölj panelen"
// takes it away; what was typed, the run and the tab stay whatever the page does (turned,
// resized, the on-screen keyboard shown).
#include "hand_layout.h"

#include "ui/panel/panel_zoom.h"
#include "ui/panel/panel_mirror.h"
#include "ui/controls/tabcontrol.h"
#include "ui/page/host_page.h"
#include "ui/window/mainWin.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QScroller>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace krusora {

bool WantsHandLayout(QSize page, bool coarsePointer, QSize designWindow)
{
    return coarsePointer || page.width() < designWindow.width() || page.height() < designWindow.height();
}

double HandZoom(int pageWidth, int panelWidth, int scrollBarWidth)
{
    constexpr double kFinger = 24.0 / 15;   // the check boxes' 15 pixels to 24
    constexpr int kPicturesStrip = 24;      // left of the pictures beside the panel, to tap
    const double room = static_cast<double>(pageWidth - scrollBarWidth - kPicturesStrip) / panelWidth;
    return std::max(1.0, std::min(kFinger, room));
}

void TmainFrm::MakeHandLayout()
{
    std::vector<QWidget*> controls;
    for (QWidget* w : PanelControls())
        if (w != TC && w != TC->Tabs())
            controls.push_back(w);
    zoom_ = std::make_unique<PanelZoom>(*TC, controls);
    btnPanel_ = new QPushButton(this);
    btnPanel_->setObjectName(QStringLiteral("btnPanel"));
    btnPanel_->hide();
    connect(btnPanel_, &QPushButton::clicked, this, Guard(&TmainFrm::ToggleHandPanel));
    if (page::InBrowser()) {
        connect(QGuiApplication::primaryScreen(), &QScreen::geometryChanged, this,
                [this] { Guarded([this] { FitToPage(); }); });
    }
}

// The browser's page decides: a finger, or a page too small for the design's window.
void TmainFrm::FitToPage()
{
    if (!page::InBrowser())
        return;
    const QSize page = QGuiApplication::primaryScreen()->geometry().size();
    SetHandLayout(WantsHandLayout(page, page::CoarsePointer(), kDesignClient));
}

void TmainFrm::SetHandLayout(bool hand)
{
    const bool entering = hand && !hand_;
    if (hand == hand_ && !hand)
        return;
    hand_ = hand;
    if (!fullScreen_)   // full screen keeps the page; the restore lays the window out anew
        LayOutRestored(entering);
}

void TmainFrm::ZoomPanel(double factor)
{
    zoom_->Set(factor);
    mirror_->SetScale(factor);
    mirror_->Apply();
}

// The restored window for the layout of the moment: the page's size for a hand, else the
// design's (where it fits).
void TmainFrm::LayOutRestored(bool entering)
{
    const int scrollBar = sidePanel_->verticalScrollBar()->sizeHint().width();
    if (hand_) {
        const QRect page = QGuiApplication::primaryScreen()->geometry();
        ZoomPanel(1);   // the zoom is reckoned from the design's width
        ZoomPanel(HandZoom(page.width(), TC->width(), scrollBar));
        if (entering) {
            panel_->RememberFocus();
            sidePanel_->hide();
            panel_->Shade(false);
        }
        const bool scrolls = TC->height() > page.height();
        sidePanel_->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        sidePanel_->resize(TC->width() + (scrolls ? scrollBar : 0), page.height());
        // A finger drags the panel up and down (a tap still reaches the control under it).
        QScroller::grabGesture(sidePanel_->viewport(), QScroller::LeftMouseButtonGesture);
        btnPanel_->setFont(TC->font());
        btnPanel_->show();
        RetitlePanelButton();
        setFixedSize(page.size());
        move(page.topLeft());
    } else {
        ZoomPanel(1);
        page::PanelOverPage(false);   // the panel beside the pictures again: no drawer to go back from
        QScroller::ungrabGesture(sidePanel_->viewport());
        btnPanel_->hide();
        sidePanel_->setVerticalScrollBarPolicy(fit_.scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        sidePanel_->resize(TC->width() + (fit_.scrolls ? scrollBar : 0), fit_.client.height());
        sidePanel_->show();
        setFixedSize(fit_.client);
        frames_.Centre();
        FitToScreen();   // on a desktop the screen may have changed meanwhile
    }
    RemakeRestoredPictures();
    UpdateKeys();
    ScreenReader::Moved(*this);
    // The start screen's text is written for the design's picture: on a page for a hand the
    // waves run at once, as full screen starts them.
    if (entering && aboutShown_ && !Running())
        ToggleSimPause();
}

void TmainFrm::RetitlePanelButton()
{
    btnPanel_->setText(PanelShown() ? QCoreApplication::translate("Names", "Dölj panelen")
                                    : QCoreApplication::translate("Names", "Visa panelen"));
    btnPanel_->resize(btnPanel_->sizeHint());
    PlaceControls();
}

void TmainFrm::ToggleHandPanel()
{
    if (PanelShown())
        HidePanel();
    else
        ShowPanel();
}

} // namespace krusora
