// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The layout for a hand, in a browser on a touch screen or on a page too small for the
// design's window: the pictures fill the page as full screen draws them, and the side panel,
// drawn larger for a finger, comes at a tap of "Visa panelen": over the pictures' one side
// where the page leaves them room beside it, else (a phone upright) as a sheet below them,
// the pictures drawn smaller above it, so that a change is watched as it is made. A tap on
// the pictures, Escape or "Dölj panelen" takes it away; what was typed, the run and the tab
// stay whatever the page does (turned, resized, the on-screen keyboard shown).

#include <QSize>

namespace krusora {

// Whether a page of `page` CSS pixels, with a coarse primary pointer (a finger) or not, wants
// the layout for a hand. A page with a mouse that holds the design's window keeps it.
bool WantsHandLayout(QSize page, bool coarsePointer, QSize designWindow);

// Where the shown panel lies on a page for a hand.
enum class HandPanel {
    Over,    // over the pictures, at the page's side, the pictures beside it
    Below,   // a sheet across the page below the pictures
};

// Below on an upright page too narrow for the panel drawn for a finger and as wide a strip of
// the pictures beside it; over the pictures elsewhere. `panelWidth`: the design's.
HandPanel HandPanelPlace(QSize page, int panelWidth);

// The side panel's zoom on a page `pageWidth` wide: its smallest target (a check box, 15
// pixels high) 24 pixels high, as WCAG asks of a finger's targets, where the page leaves the
// panel room (over the pictures, beside a strip of them to tap); never below the design's size.
double HandZoom(int pageWidth, int panelWidth, int scrollBarWidth, HandPanel place);

// The pictures' height above the panel's sheet on a page `pageHeight` high: two fifths of it,
// the rest the panel's.
int HandPicturesHeight(int pageHeight);
// Where the sheet's scrolling panel starts: below the pictures and the row of the hand's
// buttons, `buttonHeight` high, with half a gap above and below them.
constexpr int kHandGap = 8;
int HandSheetTop(int pageHeight, int buttonHeight);

} // namespace krusora
