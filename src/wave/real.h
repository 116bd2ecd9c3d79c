// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Checked 80-bit extended arithmetic.
//
// Every real of the program is `Extended`: the x87's 80-bit extended format, rounded to
// nearest with ties to even, computed by the unit itself where there is one and by
// SoftExtended, with the same results bit for bit, elsewhere. An operation whose result overflows raises EOverflow, a division of a
// non-zero value by zero raises EZeroDivide, 0/0 raises EInvalidOp, each at the step where
// it happens. Underflow and inexact results pass silently (gradual underflow). Because the
// operands of these functions are always finite (nothing produces an infinity or a NaN
// without raising), a non-finite result can only be an overflow.

// What the processor gives, chosen by CMake: real_x87.h (the unit's own long double) or
// real_portable.h (SoftExtended). Either provides Extended with its operators, Abs,
// IsFinite, IsNan, IsInf, Trunc, NearestInt64, UnitSin, ReduceForSin, the bytes of the
// unit's format, and the decimal digits of a value and the value of decimal digits.
#include "real_platform.h"

#include <cstdint>

namespace krusora {

// The extremes of the format: the smallest normal 2^-16382 and the largest finite value.
inline constexpr Extended kExtendedMin = Extended(std::numeric_limits<Extended>::min());
inline constexpr Extended kExtendedMax = Extended(std::numeric_limits<Extended>::max());

[[noreturn]] void RaiseOverflow();
[[noreturn]] void RaiseZeroDivide();
[[noreturn]] void RaiseInvalidOp();

inline Extended Checked(Extended r)
{
    if (!IsFinite(r)) [[unlikely]]
        RaiseOverflow();
    return r;
}

inline Extended Add(Extended a, Extended b) { return Checked(a + b); }
inline Extended Sub(Extended a, Extended b) { return Checked(a - b); }
inline Extended Mul(Extended a, Extended b) { return Checked(a * b); }

// a / b. Raises EInvalidOp for 0/0, EZeroDivide for any other x/0, EOverflow past the range.
inline Extended Div(Extended a, Extended b)
{
    if (b == 0) [[unlikely]] {
        if (a == 0)
            RaiseInvalidOp();
        RaiseZeroDivide();
    }
    return Checked(a / b);
}

inline constexpr Extended kTwoTo63 = Extended(std::uint64_t{1} << 63);

// The nearest integer to v, ties to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
// Raises EInvalidOp when the rounded value does not fit in 64 signed bits.
inline std::int64_t Round(Extended v)
{
    constexpr Extended kLow = -kTwoTo63 - Extended(0.5), kHigh = kTwoTo63 - Extended(0.5);
    if (!(v >= kLow && v < kHigh)) [[unlikely]]
        RaiseInvalidOp();
    return NearestInt64(v);
}

// The least integer not below v: trunc(v), plus 1 when v - trunc(v) > 0.
// Raises EInvalidOp when that integer does not fit in 64 signed bits.
std::int64_t Ceil(Extended v);

// The sine of a in radians as the x87 unit gives it; 0 for |a| >= 2^63, where the unit
// cannot reduce the argument.
inline Extended Sin(Extended a)
{
    if (!(a < kTwoTo63 && a > -kTwoTo63)) [[unlikely]]
        return 0;
    return UnitSin(a);
}

} // namespace krusora
