// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Checked 80-bit extended arithmetic.
//
// Every real of the program is `Extended`, the x87 extended type, rounded to nearest with
// ties to even. An operation whose result overflows raises EOverflow, a division of a
// non-zero value by zero raises EZeroDivide, 0/0 raises EInvalidOp, each at the step where
// it happens. Underflow and inexact results pass silently (gradual underflow). Because the
// operands of these functions are always finite (nothing produces an infinity or a NaN
// without raising), a non-finite result can only be an overflow.

#include <cstdint>
#include <limits>

namespace krusora {

using Extended = long double;

static_assert(std::numeric_limits<long double>::digits == 64 &&
                  std::numeric_limits<long double>::max_exponent == 16384,
              "Krusora computes with the 80-bit x87 extended type: long double must have a "
              "64-bit significand and a 15-bit exponent (GCC or Clang on x86-64, without "
              "-mlong-double-64 or -mlong-double-128)");
#if !defined(__x86_64__) && !defined(__i386__)
#error "Krusora's sine and rounding use the x87 unit: build for x86-64 or i386"
#endif

[[noreturn]] void RaiseOverflow();
[[noreturn]] void RaiseZeroDivide();
[[noreturn]] void RaiseInvalidOp();

inline Extended Checked(Extended r)
{
    if (!(r - r == 0)) [[unlikely]]   // false only for an infinity (or a NaN)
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

inline constexpr Extended kTwoTo63 = 9223372036854775808.0L;

// The nearest integer to v, ties to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
// Raises EInvalidOp when the rounded value does not fit in 64 signed bits.
inline std::int64_t Round(Extended v)
{
    if (!(v >= -kTwoTo63 - 0.5L && v < kTwoTo63 - 0.5L)) [[unlikely]]
        RaiseInvalidOp();
    std::int64_t r;
    __asm__("fistpll %0" : "=m"(r) : "t"(v) : "st");   // rounds in the FPU's mode: nearest-even
    return r;
}

// The least integer not below v: trunc(v), plus 1 when v - trunc(v) > 0.
// Raises EInvalidOp when that integer does not fit in 64 signed bits.
std::int64_t Ceil(Extended v);

// The sine of a in radians; 0 for |a| >= 2^63, where the x87 unit cannot reduce the argument.
inline Extended Sin(Extended a)
{
    if (!(a < kTwoTo63 && a > -kTwoTo63)) [[unlikely]]
        return 0;
    Extended r;
    __asm__("fsin" : "=t"(r) : "0"(a));
    return r;
}

} // namespace krusora
