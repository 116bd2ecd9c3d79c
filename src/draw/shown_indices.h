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
#include <optional>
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
    // The first index of from..to at which pred, holding for a leading run of them, fails;
    // none if it holds throughout. Bisected over offsets, so that no index past `to` is
    // formed (to may be the largest 64-bit integer). By hand: clang 14 cannot compile
    // std::ranges with libstdc++ 12, and the standard partition_point wants iterators.
    auto firstFailing = [](std::int64_t from, std::int64_t to, auto pred) -> std::optional<std::int64_t> {
        if (from > to || pred(to))
            return std::nullopt;
        std::int64_t a = 0, b = to - from;   // pred fails at offset b
        while (a < b) {
            const std::int64_t m = a + (b - a) / 2;
            if (pred(from + m))
                a = m + 1;
            else
                b = m;
        }
        return from + a;
    };
    std::optional<std::int64_t> firstBad;
    if (raises(N))
        firstBad = firstFailing(1, N, [&](std::int64_t i) { return !raises(i); });
    const std::int64_t last = firstBad ? *firstBad - 1 : N;   // [1, last] raises nothing

    // Coordinates before lo (in the direction of the loop) come first, beyond hi last.
    auto before = [&](std::int64_t i) {
        const std::int64_t c = coord(i);
        return increasing ? c < lo : c > hi;
    };
    auto beyond = [&](std::int64_t i) {
        const std::int64_t c = coord(i);
        return increasing ? c > hi : c < lo;
    };
    if (const auto first = firstFailing(1, last, before)) {
        const auto past = firstFailing(*first, last, [&](std::int64_t i) { return !beyond(i); });
        const std::int64_t lastShown = past ? *past - 1 : last;
        if (lastShown >= *first) {
            const std::int64_t count = lastShown - *first + 1;
            const std::int64_t stride = count > kMaxShown ? (count - 1) / kMaxShown + 1 : 1;   // rounded up
            for (std::int64_t i = *first;; i += stride) {
                body(i);
                if (lastShown - i < stride)
                    break;
            }
        }
    }
    if (firstBad)
        body(*firstBad);
}

} // namespace krusora
