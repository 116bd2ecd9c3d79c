// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The extended reals on a processor with an x87 unit: its own 80-bit long double, its own
// sine and its own rounding to an integer. This is the reference every other build equals.
// Included through real.h alone.

#include "soft_extended.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace krusora {

using Extended = long double;

static_assert(std::numeric_limits<long double>::digits == 64 &&
                  std::numeric_limits<long double>::max_exponent == 16384,
              "the x87 build needs long double as the 80-bit extended type (GCC or Clang on x86, "
              "without -mlong-double-64 or -mlong-double-128)");

inline Extended Abs(Extended v) { return std::fabs(v); }
inline bool IsFinite(Extended v) { return v - v == 0; }   // false for infinities and NaNs
inline bool IsNan(Extended v) { return v != v; }
inline bool IsInf(Extended v) { return !IsNan(v) && !IsFinite(v); }
inline Extended Trunc(Extended v) { return std::trunc(v); }

// The nearest integer, ties to even (the unit's rounding mode); |v| < 2^63.
inline std::int64_t NearestInt64(Extended v)
{
    std::int64_t r;
    __asm__("fistpll %0" : "=m"(r) : "t"(v) : "st");
    return r;
}

// The unit's fsin; |a| < 2^63.
inline Extended UnitSin(Extended a)
{
    Extended r;
    __asm__("fsin" : "=t"(r) : "0"(a));
    return r;
}

// The argument of a quick sine reduced to x in [-pi/4, pi/4] (as a double) and its
// quadrant, for |a| < 2^24: a three-part pi/2 whose first two parts have 32 bits, so that
// n*P1 and n*P2 are exact in extended precision for |n| < 2^32.
inline double ReduceForSin(Extended a, int& quadrant)
{
    constexpr Extended kTwoOverPi = 0xa2f9836e4e44152ap-64L;
    constexpr Extended kP1 = 0xc90fdaa200000000p-63L;
    constexpr Extended kP2 = 0x85a308d300000000p-97L;
    constexpr Extended kP3 = 0x98cc51701b839a25p-132L;
    const std::int64_t n = NearestInt64(a * kTwoOverPi);
    const Extended nn = static_cast<Extended>(n);
    quadrant = static_cast<int>(n & 3);
    return static_cast<double>(((a - nn * kP1) - nn * kP2) - nn * kP3);
}

// The ten bytes of the unit's format, made canonical as the portable type makes them.
inline Extended ExtendedFromBits(std::uint64_t significand, std::uint16_t signExponent)
{
    return static_cast<long double>(SoftExtended::FromBits(significand, signExponent));
}
inline void ExtendedToBits(Extended v, std::uint64_t& significand, std::uint16_t& signExponent)
{
    std::memcpy(&significand, &v, 8);
    std::memcpy(&signExponent, reinterpret_cast<const unsigned char*>(&v) + 8, 2);
}

// The decimal conversions, by the C library, which is exact on the x87 type.
void EighteenDigits(Extended a, char* out, std::int64_t& E);
Extended ScaleDigits(const char* digits, int len, std::int64_t e10);

} // namespace krusora
