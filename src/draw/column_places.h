// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The places Lx(i) of a picture's columns, kept from tick to tick while X1, X2 and the width
// stay the same: the curves of every tick need them all, and they cost a division each.
// Part of the fast path; without it each place is Lx(i) of the tick's inputs.

#include "tick_inputs.h"

#include <cstddef>
#include <vector>

namespace krusora {

class ColumnPlaces {
public:
    // Makes the places of columns 0..width current, computed with the tick's X1, X2 and W up
    // to the first that fails; returns how many there are (the next one raises its error
    // when the caller computes it at its turn).
    std::size_t Update(TickInputs& in, int width);

    // The place of column i: the kept one below `known`, else computed (and raising) now.
    Extended At(TickInputs& in, std::size_t i, std::size_t known) const
    {
        return i < known ? places_[i] : in.Lx(static_cast<std::int64_t>(i));
    }

private:
    std::vector<Extended> places_;
    Extended x1_ = 0, x2_ = 0, w_ = -1;
};

} // namespace krusora
