// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// When a page wants the layout for a hand, where the panel lies there and how large it is drawn.
#include "hand_layout.h"

#include <algorithm>

namespace krusora {

namespace {

constexpr double kFinger = 24.0 / 15;   // the check boxes' 15 pixels to 24
constexpr int kPicturesStrip = 24;      // left of the pictures beside the panel, to tap

} // namespace

bool WantsHandLayout(QSize page, bool coarsePointer, QSize designWindow)
{
    return coarsePointer || page.width() < designWindow.width() || page.height() < designWindow.height();
}

HandPanel HandPanelPlace(QSize page, int panelWidth)
{
    const bool upright = page.height() > page.width();
    return upright && page.width() < 2 * panelWidth * kFinger ? HandPanel::Below : HandPanel::Over;
}

double HandZoom(int pageWidth, int panelWidth, int scrollBarWidth, HandPanel place)
{
    const int strip = place == HandPanel::Over ? kPicturesStrip : 0;   // below, the pictures are tapped above it
    const double room = static_cast<double>(pageWidth - scrollBarWidth - strip) / panelWidth;
    return std::max(1.0, std::min(kFinger, room));
}

int HandPicturesHeight(int pageHeight) { return pageHeight * 2 / 5; }

int HandSheetTop(int pageHeight, int buttonHeight) { return HandPicturesHeight(pageHeight) + buttonHeight + kHandGap; }

} // namespace krusora
