// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the x87 unit computes the reals, it must be at its full 64-bit precision, rounding
// to nearest, in the thread that draws (this one, with Qt started): Windows' runtime may set
// the unit to 53 bits, and every number text and picture would then differ.

#include "wave/real.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

namespace krusora {
namespace {

TEST(Extended, IsTheX87TypeAtFullPrecisionRoundingToNearest)
{
    static_assert(std::numeric_limits<Extended>::digits == 64);
    EXPECT_EQ(LDBL_MANT_DIG, 64);
    std::uint16_t control = 0;
    __asm__ volatile("fnstcw %0" : "=m"(control));
    EXPECT_EQ((control >> 8) & 3, 3) << "precision control, word " << std::hex << control;
    EXPECT_EQ((control >> 10) & 3, 0) << "rounding control, word " << std::hex << control;
    // Arithmetic that only a 64-bit significand carries out exactly.
    volatile Extended one = 1;
    volatile Extended tiny = std::ldexp(Extended{1}, -63);
    EXPECT_NE(one + tiny, one);
    EXPECT_EQ(one + tiny / 2, one) << "ties to even";
}

} // namespace
} // namespace krusora
