// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's keys as Qt writes them in English, for the keys screen drawn without a window.

#include "draw/screens.h"

namespace krusora::test {

inline KeyNames EnglishKeyNames()
{
    KeyNames k;
    k.space = "Space";
    k.startStop = {Phrase("B"), Phrase(KRUSORA_TR("Screens", "punkt"))};
    k.toggleFullScreen = "F11";
    k.enterFullScreen = "F5";
    k.restore = "Esc";
    k.forward = "F8";
    k.back = "F7";
    k.next = {"F9", "PgDown"};
    k.previous = "PgUp";
    k.copyPictures = "Ctrl+C";
    k.copyLink = "Ctrl+Shift+L";
    k.lineWidths = {"Ctrl+1", "Ctrl+2", "Ctrl+3"};
    k.light = "Ctrl+L";
    k.showPanel = {"Tab", "F6"};
    k.menu = {"Menu", "Shift+F10"};
    k.keys = "F1";
    return k;
}

} // namespace krusora::test
