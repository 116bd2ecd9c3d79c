// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Grid lines and markers stand at x_i = i*d for i = 0..N, and N can be huge (a spacing tiny
// against the interval). Only the indices whose coordinate lands in or near the picture
// change any pixel, and the coordinate is monotone in i. So a long loop runs its body for
// index 0, for the run of indices whose coordinate lies in [lo, hi] (found by bisection),
// and for the first index that raises an error, if any: exactly what the plain loop shows,
// in the same order, with the same error. Should more than kMaxShown indices land in the
// picture (several per pixel even at 4K), an even selection of them is drawn.

#include "wave/errors.h"

#include <algorithm>
#include <cstdint>

namespace krusora {

inline constexpr std::int64_t kPlainLoop = 4096;
inline constexpr std::int64_t kMaxShown = 16384;

// coord(i): the index's coordinate, computed as the body computes it (it raises where the
// body raises). increasing(): whether the coordinate grows with i, asked after body(0) has
// run, so it may read what body(0) read. body(i): the loop's body.
template <class CoordFn, class IncreasingFn, class Body>
void ForShownIndices(std::int64_t N, IncreasingFn increasingFn, std::int64_t lo, std::int64_t hi,
                     CoordFn coord, Body body)
{
    if (N < 0)
        return;
    if (N <= kPlainLoop) {
        for (std::int64_t i = 0; i <= N; ++i)
            body(i);
        return;
    }
    body(0);
    const bool increasing = increasingFn();

    // Errors grow with the index (a column or a product past the range): find the first.
    auto raises = [&](std::int64_t i) {
        try {
            coord(i);
            return false;
        } catch (const Exception&) {
            return true;
        }
    };
    std::int64_t firstBad = N + 1;
    if (raises(N)) {
        std::int64_t a = 1, b = N;   // raises(b) holds
        while (a < b) {
            const std::int64_t m = a + (b - a) / 2;
            if (raises(m))
                b = m;
            else
                a = m + 1;
        }
        firstBad = b;
    }
    const std::int64_t last = firstBad - 1;   // [1, last] raises nothing

    // Coordinates before lo (in the direction of the loop) come first, beyond hi last.
    auto before = [&](std::int64_t i) {
        const std::int64_t c = coord(i);
        return increasing ? c < lo : c > hi;
    };
    auto beyond = [&](std::int64_t i) {
        const std::int64_t c = coord(i);
        return increasing ? c > hi : c < lo;
    };
    std::int64_t a = 1, b = last + 1;   // first index not before
    while (a < b) {
        const std::int64_t m = a + (b - a) / 2;
        if (before(m))
            a = m + 1;
        else
            b = m;
    }
    const std::int64_t first = a;
    a = first;
    b = last + 1;   // first index beyond
    while (a < b) {
        const std::int64_t m = a + (b - a) / 2;
        if (beyond(m))
            b = m;
        else
            a = m + 1;
    }
    const std::int64_t end = a;   // shown: [first, end)
    const std::int64_t count = end - first;
    const std::int64_t stride = count > kMaxShown ? (count + kMaxShown - 1) / kMaxShown : 1;
    for (std::int64_t i = first; i < end; i += stride)
        body(i);
    if (firstBad <= N)
        body(firstBad);
}

} // namespace krusora
