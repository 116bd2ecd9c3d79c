// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The x87 unit itself, as the reference SoftExtended is compared with (x86 only): its
// operations on long double, its sine and its rounding to an integer, and the comparison of
// results byte for byte.

#include "wave/soft_extended.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

namespace krusora::test {

using Unit = long double;
static_assert(std::numeric_limits<Unit>::digits == 64, "the x87 reference needs the x87 long double");

inline Unit ToUnit(SoftExtended v) { return static_cast<Unit>(v); }

inline Unit UnitSine(Unit a)
{
    Unit r;
    __asm__("fsin" : "=t"(r) : "0"(a));
    return r;
}
inline std::int64_t UnitRound(Unit v)
{
    std::int64_t r;
    __asm__("fistpll %0" : "=m"(r) : "t"(v) : "st");
    return r;
}

inline std::string Hex(SoftExtended v)
{
    char out[40];
    std::snprintf(out, sizeof out, "%04x:%016llx", v.SignExponent(), static_cast<unsigned long long>(v.Significand()));
    return out;
}
inline std::string Hex(Unit v) { return Hex(SoftExtended(v)); }

// The same ten bytes, or both NaN: which NaN an operation on NaNs gives differs between the
// makers of x87 units, and the program never computes with one (every NaN raises first).
inline bool Same(SoftExtended soft, Unit unit)
{
    if (soft.IsNan() && unit != unit)
        return true;
    std::uint64_t sig;
    std::uint16_t se;
    std::memcpy(&sig, &unit, 8);
    std::memcpy(&se, reinterpret_cast<const unsigned char*>(&unit) + 8, 2);
    return soft.Significand() == sig && soft.SignExponent() == se;
}

// How many units in the last place of the unit's sine apart the two are.
inline double SineUlps(Unit mine, Unit unit)
{
    if (mine == unit)
        return 0;
    if (unit == 0)
        return 1e9;
    // A denormal's last place is the smallest denormal's.
    const Unit ulp = std::max(std::ldexp(1.0L, std::ilogb(unit) - 63), std::numeric_limits<Unit>::denorm_min());
    return static_cast<double>(std::fabs(mine - unit) / ulp);
}

// The C library's 18 digits of a positive value ("%.17Le"), and its exponent as
// EighteenDigits gives it (0.d1d2... * 10^E).
inline std::string LibraryDigits(Unit v, std::int64_t& E)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17Le", v);
    std::string digits;
    const char* p = buf;
    for (; *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            digits += *p;
    E = std::strtol(p + 1, nullptr, 10) + 1;
    return digits;
}

} // namespace krusora::test
