// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The extended reals where there is no x87 unit (or where the build asks for them): the
// portable SoftExtended, with the unit's results bit for bit, and the unit's sine as its
// 66-bit pi reduces it. Included through real.h alone.

#include "soft_extended.h"

#include <cstdint>

namespace krusora {

using Extended = SoftExtended;

inline std::int64_t NearestInt64(Extended v) { return v.NearestInt64(); }
inline Extended UnitSin(Extended a) { return soft::UnitSin(a); }
inline double ReduceForSin(Extended a, int& quadrant) { return soft::ReduceForSin(a, quadrant); }

inline Extended ExtendedFromBits(std::uint64_t significand, std::uint16_t signExponent)
{
    return SoftExtended::FromBits(significand, signExponent);
}
inline void ExtendedToBits(Extended v, std::uint64_t& significand, std::uint16_t& signExponent)
{
    significand = v.Significand();
    signExponent = v.SignExponent();
}

inline void EighteenDigits(Extended a, char* out, std::int64_t& E) { soft::EighteenDigits(a, out, E); }
inline Extended ScaleDigits(const char* digits, int len, std::int64_t e10) { return soft::ScaleDigits(digits, len, e10); }

} // namespace krusora
