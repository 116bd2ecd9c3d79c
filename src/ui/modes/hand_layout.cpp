// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// When a page wants the layout for a hand, and how large the panel is drawn there.
#include "hand_layout.h"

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

} // namespace krusora
