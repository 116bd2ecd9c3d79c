// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#include "column_places.h"

#include "wave/errors.h"

#include <algorithm>

namespace krusora {

std::size_t ColumnPlaces::Update(TickInputs& in, int width)
{
    const Extended x2 = in.X2();   // X2 before X1, as Lx reads them
    const Extended x1 = in.X1();
    const Extended W = in.W();
    const std::size_t columns = static_cast<std::size_t>(width) + 1;
    // The list kept may be longer than needed: a narrower request with the same inputs reuses it,
    // and the return value caps the count at width + 1. One cut short by an error is too short, so
    // the next call rebuilds it.
    if (x1 != x1_ || x2 != x2_ || W != w_ || places_.size() < columns) {
        places_.clear();
        x1_ = x1;
        x2_ = x2;
        w_ = W;
        try {
            for (std::size_t i = 0; i < columns; ++i)
                places_.push_back(in.Lx(static_cast<std::int64_t>(i)));
        } catch (const Exception&) {
        }
    }
    return std::min(places_.size(), columns);
}

} // namespace krusora
