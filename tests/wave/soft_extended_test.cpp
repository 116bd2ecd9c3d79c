// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// SoftExtended's known answers, taken from the x87 unit: they hold on every build, also
// where no unit is there to compare with (the whole comparison is soft_extended_x87_test).

#include "wave/soft_extended.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

namespace krusora {
namespace {

using S = SoftExtended;

std::string Hex(S v)
{
    char out[40];
    std::snprintf(out, sizeof out, "%04x:%016llx", v.SignExponent(), static_cast<unsigned long long>(v.Significand()));
    return out;
}

S Bits(std::uint16_t se, std::uint64_t sig) { return S::FromBits(sig, se); }

TEST(SoftExtended, RoundsToNearestEvenAtSixtyFourBits)
{
    const S one = 1, half = Bits(0x3fbf, 0x8000000000000000u);   // 2^-64, half a unit of 1
    EXPECT_EQ(Hex(one + half), Hex(one)) << "a tie to the even 1";
    EXPECT_EQ(Hex(Bits(0x3fff, 0x8000000000000001u) + half), Hex(Bits(0x3fff, 0x8000000000000002u)))
        << "a tie to the even 1 + 2^-62";
    EXPECT_EQ(Hex(one - half), Hex(Bits(0x3ffe, 0xffffffffffffffffu))) << "exact below 1";
    EXPECT_EQ(Hex(S(3) / S(10)), Hex(Bits(0x3ffd, 0x999999999999999au)));
    EXPECT_EQ(Hex(S(1) / S(3)), Hex(Bits(0x3ffd, 0xaaaaaaaaaaaaaaabu)));
    EXPECT_EQ(Hex(S(0.1) * S(10)), Hex(Bits(0x3fff, 0x8000000000000200u))) << "the double 0.1 is 0.1 + 2^-57.4";
}

TEST(SoftExtended, UnderflowsGraduallyAndOverflowsToInfinity)
{
    const S tiny = std::numeric_limits<S>::denorm_min(), largest = std::numeric_limits<S>::max();
    EXPECT_EQ(Hex(tiny / S(2)), Hex(S(0))) << "half the smallest denormal ties to 0";
    EXPECT_EQ(Hex(tiny * S(3) / S(2)), Hex(Bits(0x0000, 2))) << "one and a half ties to 2";
    EXPECT_EQ(Hex(std::numeric_limits<S>::min() - tiny), Hex(Bits(0x0000, 0x7fffffffffffffffu)));
    EXPECT_EQ(Hex(Bits(0x0000, 0x7fffffffffffffffu) + tiny), Hex(std::numeric_limits<S>::min()));
    EXPECT_TRUE((largest * S(2)).IsInf());
    EXPECT_TRUE((largest + largest).IsInf());
    EXPECT_EQ(Hex(S::Infinity() - S::Infinity()), Hex(S::DefaultNaN()));
    EXPECT_EQ(Hex(S(0) / S(0)), Hex(S::DefaultNaN()));
    EXPECT_EQ(Hex(S(-0.0) + S(-0.0)), "8000:0000000000000000");
    EXPECT_EQ(Hex(S(5) - S(5)), "0000:0000000000000000");
}

TEST(SoftExtended, ConvertsAndRoundsToIntegersAsTheUnit)
{
    EXPECT_EQ(S(2.5).NearestInt64(), 2);
    EXPECT_EQ(S(3.5).NearestInt64(), 4);
    EXPECT_EQ(S(-2.5).NearestInt64(), -2);
    EXPECT_EQ(S(0.5).NearestInt64(), 0);
    EXPECT_EQ(S(0.5000001).NearestInt64(), 1);
    EXPECT_EQ(static_cast<std::int64_t>(S(-7.9)), -7);
    EXPECT_EQ(Hex(Trunc(S(-7.9))), Hex(S(-7)));
    EXPECT_EQ(static_cast<double>(Bits(0x3fff, 0x8000000000000400u)), 1.0) << "a tie at the double's last bit";
    EXPECT_EQ(static_cast<double>(Bits(0x3fff, 0x8000000000000c00u)), 1.0 + 0x1p-51);
    EXPECT_EQ(Hex(S(std::int64_t{-9223372036854775807 - 1})), "c03e:8000000000000000");
}

// fsin's answers, the unit's own 66-bit pi showing at multiples of pi and far out.
TEST(SoftExtended, SineAsTheUnitReducesIt)
{
    struct Row {
        std::uint16_t ae;
        std::uint64_t a;
        std::uint16_t se;
        std::uint64_t s;
    };
    const Row rows[] = {
        {0x4000, 0xc90fdaa22168c235u, 0xbfbf, 0x8000000000000000u},   // pi
        {0x4001, 0xc90fdaa22168c235u, 0x3fc0, 0x8000000000000000u},   // 2 pi
        {0x4014, 0xbfbf629d46a48bd6u, 0x3fd3, 0xd32a000000000000u},   // 1e6 pi
        {0x401b, 0xb8f115eadd903344u, 0xbfdb, 0x9c727d8800000000u},   // 123456789 pi
        {0x403d, 0xff59ee833b300000u, 0x3ffd, 0xea34c7ff196ceaf6u},   // 9.2e18
        {0x403a, 0xde0b6b3a76400000u, 0xbffe, 0xfe293239d98b5dc4u},   // 1e18
        {0x4007, 0xb180000000000000u, 0xbfef, 0xfcde8183e8f34c10u},   // 355
        {0x401c, 0xee6b280000000000u, 0x3ffe, 0x8bbc65741f647991u},   // 1e9
        {0x3ffe, 0x8000000000000000u, 0x3ffd, 0xf57743a2582f7f44u},   // 0.5
    };
    for (const Row& r : rows)
        EXPECT_EQ(Hex(soft::UnitSin(Bits(r.ae, r.a))), Hex(Bits(r.se, r.s))) << Hex(Bits(r.ae, r.a));
}

TEST(SoftExtended, DecimalDigitsBothWays)
{
    char d[18];
    std::int64_t E = 0;
    soft::EighteenDigits(S(0.1), d, E);
    EXPECT_EQ(std::string(d, 18) + "E" + std::to_string(E), "100000000000000006E0");
    soft::EighteenDigits(S(std::uint64_t{1234567890123456785}), d, E);
    EXPECT_EQ(std::string(d, 18) + "E" + std::to_string(E), "123456789012345678E19") << "a tie to even";
    soft::EighteenDigits(std::numeric_limits<S>::max(), d, E);
    EXPECT_EQ(std::string(d, 18) + "E" + std::to_string(E), "118973149535723177E4933");
    EXPECT_EQ(Hex(soft::ScaleDigits("18446744073709551617", 20, 0)), "403f:8000000000000000") << "a tie to even";
    EXPECT_EQ(Hex(soft::ScaleDigits("18446744073709551619", 20, 0)), "403f:8000000000000002");
    EXPECT_EQ(Hex(soft::ScaleDigits("1", 1, -1)), Hex(S(1) / S(10)));
    EXPECT_TRUE(soft::ScaleDigits("12", 2, 4932).IsInf());
    EXPECT_EQ(Hex(soft::ScaleDigits("1", 1, -4952)), Hex(S(0)));
    EXPECT_EQ(Hex(soft::ScaleDigits("37", 2, -4952)), "0000:0000000000000001") << "the smallest denormal";
    EXPECT_EQ(Hex(soft::ScaleDigits("0000000000075", 13, 4922)), Hex(soft::ScaleDigits("75", 2, 4922)))
        << "leading zeros count for nothing, also near the largest value";
}

} // namespace
} // namespace krusora
