// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Neighbours of an extended value, one unit in the last place away, for tests that probe
// the values either side of a rounding edge: the same on every build (the C library's
// nextafterl steps in its own long double, which is not the extended type everywhere).

#include "wave/real.h"

#include <cstdint>

namespace krusora::test {

inline Extended NextDown(Extended v);

// The next value above a finite v (the largest finite value stays).
inline Extended NextUp(Extended v)
{
    if (v < 0)
        return -NextDown(-v);
    std::uint64_t sig;
    std::uint16_t se;
    ExtendedToBits(v == 0 ? Extended(0) : v, sig, se);
    if (se == 0x7ffe && sig == ~std::uint64_t{0})
        return v;
    if (++sig == 0) {   // 1.11...1 to 10.0: the next exponent
        sig = std::uint64_t{1} << 63;
        ++se;
    }
    return ExtendedFromBits(sig, se);   // a denormal reaching the integer bit is made normal
}

// The next value below a finite v.
inline Extended NextDown(Extended v)
{
    if (v <= 0)
        return -NextUp(-v);
    std::uint64_t sig;
    std::uint16_t se;
    ExtendedToBits(v, sig, se);
    if (sig == std::uint64_t{1} << 63 && se > 1)
        return ExtendedFromBits(~std::uint64_t{0}, static_cast<std::uint16_t>(se - 1));
    if (se == 1 && sig == std::uint64_t{1} << 63)
        return ExtendedFromBits(sig - 1, 0);   // the largest denormal
    return ExtendedFromBits(sig - 1, se);
}

} // namespace krusora::test
