// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The web page around the program in a browser (host_page_web.cpp). A desktop program has none
// (host_page_other.cpp): there every call does nothing and says so.

#include <functional>
#include <string>

class QWidget;

namespace krusora::page {

// Whether the program runs in a web page.
bool InBrowser();

// Whether the page's primary pointer is a finger (a phone's, a tablet's): CSS's
// "(pointer: coarse)". False on the desktop, whose window has a mouse in mind.
bool CoarsePointer();

// The browser's own full screen for the page. Browsers grant it only while a key or a click
// is being handled, so it is asked for at once, not later; false where it cannot be.
bool EnterFullScreen();
// Leaves the browser's full screen, where the page has it.
void LeaveFullScreen();
// `left` runs whenever the browser leaves its full screen by itself: its own Escape, a gesture,
// its menu.
void OnFullScreenLeft(std::function<void()> left);

// The side panel over the pictures, for a hand, is an entry of the browser's history: its Back
// (a phone's back gesture) takes the panel away, as it closes a drawer, and not the page.
// `over` says whether the panel lies over the pictures now; `back` runs when the browser goes
// back from it.
void PanelOverPage(bool over);
void OnBack(std::function<void()> back);

// The link the program was opened with: the page's address in a browser, the command line's
// arguments (joined by "&") on the desktop.
std::string OpenedLink();
// What a copied link goes after: the page's own address without its "#" in a browser; on the
// desktop the address of the school's page set when the program was built, or nothing.
std::string LinkAddress();

// A message screen's text, for a screen reader to say at once. In a browser the page has its
// own live region for it: the canvas says nothing. On the desktop the accessibility event of
// the picture does it.
void Announce(const std::string& text);

// The program ends with `window` ("Stäng"). On the desktop Qt's event loop ends with the last
// window; in a browser the page closes where the browser lets it, else says so.
void EndWith(QWidget& window);

} // namespace krusora::page
