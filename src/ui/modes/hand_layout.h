// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The layout for a hand, in a browser on a touch screen or on a page too small for the
// design's window: the pictures fill the page as full screen draws them, and the side panel,
// drawn larger for a finger, lies over them at a tap of "Visa panelen". A tap on the pictures,
// Escape or "Dölj panelen" takes it away; what was typed, the run and the tab stay whatever
// the page does (turned, resized, the on-screen keyboard shown).

#include <QSize>

namespace krusora {

// Whether a page of `page` CSS pixels, with a coarse primary pointer (a finger) or not, wants
// the layout for a hand. A page with a mouse that holds the design's window keeps it.
bool WantsHandLayout(QSize page, bool coarsePointer, QSize designWindow);

// The side panel's zoom on a page `pageWidth` wide: its smallest target (a check box, 15
// pixels high) 24 pixels high, as WCAG asks of a finger's targets, where the page leaves the
// panel room beside a strip of the pictures to tap; never below the design's size.
double HandZoom(int pageWidth, int panelWidth, int scrollBarWidth);

} // namespace krusora
