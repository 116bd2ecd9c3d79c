// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_mode.h"

#include <utility>

namespace krusora {

WindowMode::WindowMode(QWidget& window, std::function<void()> arrived, std::function<void()> screenChanged)
    : frames_(window, std::move(arrived)), screenWatch_(window, std::move(screenChanged))
{
}

void WindowMode::SetHandLayout(bool hand)
{
    restored_ = hand ? Mode::Hand : Mode::Restored;
    if (!FullScreen())
        mode_ = restored_;
}

bool WindowMode::SetFit(const RestoredFit& fit)
{
    if (fit == fit_)
        return false;
    fit_ = fit;
    return true;
}

QMargins WindowMode::RestoredFrame(const QMargins& seen)
{
    if (!seen.isNull())
        restoredFrame_ = seen;
    return restoredFrame_;
}

} // namespace krusora
