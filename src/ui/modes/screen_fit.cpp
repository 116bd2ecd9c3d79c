// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// The restored window fitted to its screen.
#include "screen_fit.h"

#include <algorithm>

namespace krusora {

namespace {

// The least that still shows the side panel's fields and three pictures with a wave in them.
constexpr int kLeastPicturesWidth = 240;
constexpr int kLeastPictureHeight = 60;
constexpr int kBars = 34;   // the bars between and around the pictures, with the bevel

} // namespace

RestoredFit FitRestored(const QRect& available, const QMargins& frame, int panelWidth, int scrollBarWidth)
{
    const int width = available.width() - frame.left() - frame.right();
    const int height = available.height() - frame.top() - frame.bottom();
    if (width >= kDesignClient.width() && height >= kDesignClient.height())
        return {kDesignClient, false};
    const bool scrolls = height < kDesignClient.height();
    const int panel = panelWidth + (scrolls ? scrollBarWidth : 0);
    return {QSize(std::clamp(width, panel + kLeastPicturesWidth, kDesignClient.width()),
                  std::clamp(height, kBars + 3 * kLeastPictureHeight, kDesignClient.height())),
            scrolls};
}

QRect PlaceWithin(const QRect& frame, const QRect& available)
{
    QRect placed = frame;
    if (placed.right() > available.right())
        placed.moveRight(available.right());
    if (placed.bottom() > available.bottom())
        placed.moveBottom(available.bottom());
    if (placed.left() < available.left())
        placed.moveLeft(available.left());
    if (placed.top() < available.top())
        placed.moveTop(available.top());
    return placed;
}

} // namespace krusora
