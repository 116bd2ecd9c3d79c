// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A quick sine for places that only need a rounded consequence of Sin (a pixel row) and can
// fall back on Sin itself where the rounding is close: the argument is reduced by the
// platform's ReduceForSin (real.h), exact to far below 1e-15 for |a| < 2^24, the rest is a
// Taylor polynomial in double precision. Within the range it differs from Sin, the x87 sine, by
// less than kApproxSinError (the x87 unit's own reduction error dominates that bound).

#include "real.h"

#include <cstdint>

namespace krusora {

inline constexpr Extended kApproxSinRange = 16777216.0L;   // 2^24
inline constexpr double kApproxSinError = 1e-12;

// sin(a) from ReduceForSin's result: Taylor polynomials of degree 13 and 14, whose
// truncation errors stay below 3e-14 on [-pi/4, pi/4].
inline double SinOfReduced(double x, int quadrant)
{
    const double x2 = x * x;
    const double x4 = x2 * x2;
    double v;
    if (quadrant & 1) {
        const double a = 1 - x2 * (1.0 / 2);
        const double b = 1.0 / 24 - x2 * (1.0 / 720);
        const double c = 1.0 / 40320 - x2 * (1.0 / 3628800);
        const double d = 1.0 / 479001600 - x2 * (1.0 / 87178291200);
        v = a + x4 * (b + x4 * (c + x4 * d));
    } else {
        const double a = 1 - x2 * (1.0 / 6);
        const double b = 1.0 / 120 - x2 * (1.0 / 5040);
        const double c = 1.0 / 362880 - x2 * (1.0 / 39916800);
        const double d = 1.0 / 6227020800;
        v = x * (a + x4 * (b + x4 * (c + x4 * d)));
    }
    return quadrant & 2 ? -v : v;
}

inline double ApproxSin(Extended a)
{
    int quadrant;
    const double x = ReduceForSin(a, quadrant);
    return SinOfReduced(x, quadrant);
}

} // namespace krusora
