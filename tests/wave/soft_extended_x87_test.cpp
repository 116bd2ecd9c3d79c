// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// SoftExtended against the x87 unit itself, on edge and random operands: every operation,
// conversion and number text the same bits; the sine within its bound and every picture
// row it gives the same. Built wherever the processor has the unit, whichever type the
// build computes with.

#include "support/x87_reference.h"
#include "wave/soft_extended.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace krusora {
namespace {

using L = test::Unit;
using test::Hex;
using test::Same;
using test::UnitRound;
using test::UnitSine;

L Native(SoftExtended v) { return test::ToUnit(v); }

SoftExtended Make(std::uint64_t sig, int field, bool negative = false)
{
    return SoftExtended::FromBits(sig, static_cast<std::uint16_t>((negative ? 0x8000 : 0) | field));
}

// Values at every edge of the format, both signs.
std::vector<SoftExtended> Edges()
{
    const std::uint64_t top = std::uint64_t{1} << 63, all = ~std::uint64_t{0};
    const std::vector<SoftExtended> positive = {
        Make(0, 0), Make(1, 0), Make(2, 0), Make(3, 0), Make(top - 1, 0), Make(top >> 1, 0), Make(top, 1),
        Make(top + 1, 1), Make(all, 1), Make(top, 2), Make(top, 16382), Make(all, 16382), Make(top, 16383),
        Make(top + 1, 16383), Make(all, 16383), Make(0xc000000000000000u, 16383), Make(top, 16384),
        Make(0xa000000000000000u, 16384), Make(all, 16445), Make(top, 16446), Make(top + 1, 16446),
        Make(top, 16447), Make(all, 16447), Make(top, 16448), Make(top, 0x7ffd), Make(all, 0x7ffd), Make(top, 0x7ffe),
        Make(all, 0x7ffe), Make(0xfffffffffffffffeu, 0x7ffe), SoftExtended::Infinity(), SoftExtended::DefaultNaN(),
        Make(0xc000000000000001u, 0x7fff), Make(0x8000000000000001u, 0x7fff), SoftExtended(0.1), SoftExtended(1e-300),
        SoftExtended(3.141592653589793), Make(0xc90fdaa22168c235u, 16384), Make(0xaaaaaaaaaaaaaaabu, 16381)};
    std::vector<SoftExtended> v;
    for (const SoftExtended x : positive) {
        v.push_back(x);
        v.push_back(-x);
    }
    return v;
}

// Random operands: any exponent, near a given one (for cancellation and ties), or near the
// ends of the range; significands with long runs of ones or zeros now and then.
class Operands {
public:
    explicit Operands(std::uint64_t seed) : rng_(seed) {}
    SoftExtended Any()
    {
        const int kind = Pick(0, 9);
        const int field = kind < 4   ? Pick(1, 0x7ffe)
                          : kind < 7 ? Pick(16383 - 80, 16383 + 80)
                          : kind < 8 ? Pick(1, 70)
                                     : Pick(0x7ffe - 70, 0x7ffe);
        return Near(field);
    }
    SoftExtended Near(int field)
    {
        std::uint64_t sig = rng_() | (std::uint64_t{1} << 63);
        switch (Pick(0, 5)) {
        case 0: sig &= ~((std::uint64_t{1} << Pick(0, 62)) - 1); break;   // trailing zeros
        case 1: sig |= (std::uint64_t{1} << Pick(0, 62)) - 1; break;      // trailing ones
        default: break;
        }
        field = std::clamp(field + Pick(-3, 3), 0, 0x7ffe);
        if (field == 0)
            sig >>= Pick(1, 63);   // a denormal
        return Make(sig, field, rng_() & 1);
    }
    int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    std::mt19937_64& Rng() { return rng_; }

private:
    std::mt19937_64 rng_;
};

// Counts and reports the first few differences of one check.
class Mismatches {
public:
    explicit Mismatches(const char* what) : what_(what) {}
    ~Mismatches() { EXPECT_EQ(count_, 0) << what_ << ": " << count_ << " of " << checks_ << " differ"; }
    void Check(bool same, const std::string& detail)
    {
        ++checks_;
        if (!same && ++count_ <= 5)
            ADD_FAILURE() << what_ << ": " << detail;
    }

private:
    const char* what_;
    long long count_ = 0, checks_ = 0;
};

void CheckArithmetic(SoftExtended a, SoftExtended b, Mismatches& sums, Mismatches& products, Mismatches& quotients,
                     Mismatches& comparisons)
{
    const L x = Native(a), y = Native(b);
    const std::string operands = Hex(a) + " and " + Hex(b);
    sums.Check(Same(a + b, x + y), operands + " +: " + Hex(a + b) + " vs " + Hex(x + y));
    sums.Check(Same(a - b, x - y), operands + " -: " + Hex(a - b) + " vs " + Hex(x - y));
    products.Check(Same(a * b, x * y), operands + " *: " + Hex(a * b) + " vs " + Hex(x * y));
    quotients.Check(Same(a / b, x / y), operands + " /: " + Hex(a / b) + " vs " + Hex(x / y));
    comparisons.Check((a < b) == (x < y) && (a == b) == (x == y) && (a > b) == (x > y) && (a <= b) == (x <= y) &&
                          (a != b) == (x != y),
                      operands);
}

TEST(SoftExtendedAgainstTheUnit, ArithmeticOnEdgesAndRandomOperands)
{
    Mismatches sums("sum"), products("product"), quotients("quotient"), comparisons("comparison");
    const auto edges = Edges();
    for (const SoftExtended a : edges)
        for (const SoftExtended b : edges)
            CheckArithmetic(a, b, sums, products, quotients, comparisons);
    Operands ops(20261216);
    for (int n = 0; n < 300000; ++n) {
        const SoftExtended a = ops.Any();
        // Operands of nearby exponents half the time: cancellation, carries, ties.
        const SoftExtended b = n % 2 ? ops.Any() : ops.Near(a.ExponentField() + ops.Pick(-70, 70));
        CheckArithmetic(a, b, sums, products, quotients, comparisons);
        CheckArithmetic(a, edges[static_cast<std::size_t>(n) % edges.size()], sums, products, quotients, comparisons);
    }
    // Exact ties of a sum: 1 + k/2 units in the last place either way.
    for (int k = -8; k <= 8; ++k)
        for (const SoftExtended big : {SoftExtended(1), Make(0xffffffffffffffffu, 16383), Make(0x8000000000000003u, 200)})
            CheckArithmetic(big, big * SoftExtended(std::ldexp(static_cast<double>(k), -65)), sums, products, quotients,
                            comparisons);
}

TEST(SoftExtendedAgainstTheUnit, ConversionsAndRounding)
{
    Mismatches doubles("to double"), fromDoubles("from double"), integers("to and from integers"),
        nearest("nearest integer"), truncs("integer part");
    Operands ops(7);
    std::vector<SoftExtended> values = Edges();
    for (int n = 0; n < 200000; ++n)
        values.push_back(n % 2 ? ops.Any() : ops.Near(ops.Pick(16383 - 70, 16383 + 70)));
    for (int field : {16383 - 1075, 16383 - 1074, 16383 - 1023, 16383 - 1022, 16383 + 1023})   // a double's edges
        for (int n = 0; n < 2000; ++n)
            values.push_back(ops.Near(field));
    for (int k = -40; k <= 40; ++k)   // halves: ties of the nearest integer
        values.push_back(SoftExtended(k) + SoftExtended(0.5));
    const SoftExtended twoTo63(std::uint64_t{1} << 63);
    for (const SoftExtended v : values) {
        const L x = Native(v);
        const double d = static_cast<double>(v), dx = static_cast<double>(x);
        doubles.Check(std::memcmp(&d, &dx, sizeof d) == 0 || (d != d && dx != dx), Hex(v));
        if (v.IsNan())
            continue;
        truncs.Check(Same(Trunc(v), std::trunc(x)), Hex(v));
        if (Abs(v) < twoTo63) {
            nearest.Check(v.NearestInt64() == UnitRound(x), Hex(v));
            const auto i = static_cast<std::int64_t>(v);
            integers.Check(i == static_cast<std::int64_t>(x) && Same(SoftExtended(i), static_cast<L>(i)), Hex(v));
        }
    }
    for (int n = 0; n < 200000; ++n) {
        std::uint64_t bits = ops.Rng()();
        if (n % 4 == 0)
            bits &= 0x800fffffffffffffu;   // denormal doubles
        double d;
        std::memcpy(&d, &bits, sizeof d);
        if (d == d)
            fromDoubles.Check(Same(SoftExtended(d), static_cast<L>(d)), std::to_string(d));
        const std::uint64_t u = ops.Rng()() >> ops.Pick(0, 63);
        integers.Check(Same(SoftExtended(u), static_cast<L>(u)), std::to_string(u));
    }
}

// The decimal texts' building blocks against the C library, which is exact on the unit's
// type: 18 digits of a value, and the value of digits times a power of ten.
TEST(SoftExtendedAgainstTheUnit, DecimalDigitsBothWays)
{
    Mismatches written("18 digits"), read("digits read");
    Operands ops(11);
    const SoftExtended smallest = std::numeric_limits<SoftExtended>::min();
    std::vector<SoftExtended> values;
    for (const SoftExtended v : Edges())
        if (v.IsFinite() && Abs(v) >= smallest)
            values.push_back(Abs(v));
    for (int n = 0; n < 20000; ++n)
        values.push_back(Abs(n % 3 ? ops.Near(ops.Pick(16383 - 200, 16383 + 200)) : ops.Near(ops.Pick(1, 0x7ffe))));
    // Integers with a 19th digit of 5 and nothing after it: exact ties at 18 digits.
    for (std::uint64_t k : {1234567890123456785u, 1000000000000000005u, 9999999999999999995u, 2000000000000000015u})
        values.push_back(SoftExtended(k));
    for (const SoftExtended v : values) {
        char mine[18];
        std::int64_t E = 0;
        soft::EighteenDigits(v, mine, E);
        std::int64_t e = 0;
        const std::string digits = test::LibraryDigits(Native(v), e);
        written.Check(std::string(mine, 18) == digits && E == e, Hex(v) + ": " + std::string(mine, 18) + "E" +
                                                                     std::to_string(E) + " vs " + digits + "E" + std::to_string(e));
    }
    const std::vector<std::pair<std::string, int>> texts = {
        {"18446744073709551617", 0},   // 2^64 + 1: a tie, to 2^64
        {"18446744073709551619", 0},   // 2^64 + 3: a tie, to 2^64 + 4
        {"1", 4933}, {"118973149535723176502", 4912}, {"118973149535723176509", 4912}, {"36451", -4955},
        {"18225", -4955}, {"18226", -4955}, {"1", -4951}, {"33621031431120935063", -4951}, {"5", -1}, {"1", -27},
        {"1", 27}, {"12345678901234567890123456789012345678901", -30}};
    for (const auto& [d, e] : texts) {
        const SoftExtended mine = soft::ScaleDigits(d.data(), static_cast<int>(d.size()), e);
        const L theirs = std::strtold((d + "e" + std::to_string(e)).c_str(), nullptr);
        read.Check(Same(mine, theirs), d + "e" + std::to_string(e) + ": " + Hex(mine) + " vs " + Hex(theirs));
    }
    for (int n = 0; n < 20000; ++n) {
        std::string d(static_cast<std::size_t>(ops.Pick(1, 41)), '0');
        for (char& c : d)
            c = static_cast<char>('0' + ops.Pick(0, 9));
        const int e = n % 4 == 0 ? ops.Pick(-5000, 5000) : n % 4 == 1 ? ops.Pick(-4990, -4900) : ops.Pick(-60, 60);
        const SoftExtended mine = soft::ScaleDigits(d.data(), static_cast<int>(d.size()), e);
        const L theirs = std::strtold((d + "e" + std::to_string(e)).c_str(), nullptr);
        read.Check(Same(mine, theirs), d + "e" + std::to_string(e) + ": " + Hex(mine) + " vs " + Hex(theirs));
    }
}

// The row Round(((S - y)*H)/(2S)) of a height, in the unit's arithmetic.
std::int64_t Row(L S, L H, L y) { return UnitRound(((S - y) * H) / (S * 2)); }

// The sine: the unit's argument reduction by its 66-bit pi reproduced, the rest within a
// unit in the last place; and over a million heights, no picture row other than the unit's.
TEST(SoftExtendedAgainstTheUnit, SineWithinAUnitInTheLastPlaceAndTheSameRows)
{
    std::mt19937_64 rng(31);
    std::uniform_real_distribution<double> unit(-1, 1), logScale(-45, 63);
    const SoftExtended twoTo63(std::uint64_t{1} << 63);
    long long same = 0, count = 0, beyond = 0;
    double worstUlps = 0;
    auto compare = [&](SoftExtended a) {
        if (!(Abs(a) < twoTo63))
            return;
        const L mine = Native(soft::UnitSin(a)), theirs = UnitSine(Native(a));
        const double ulps = test::SineUlps(mine, theirs);
        worstUlps = std::max(worstUlps, ulps);
        same += mine == theirs;
        ++count;
        if (ulps > 1 && ++beyond <= 5)
            ADD_FAILURE() << "sin " << Hex(a) << ": " << Hex(mine) << " vs " << Hex(theirs);
    };
    for (const SoftExtended a : Edges())
        if (a.IsFinite())
            compare(a);
    for (std::int64_t k = 1; k < 2000000000000000000; k = k * 3 + 1)   // near multiples of pi/2
        for (const L d : {0.0L, 1e-15L, -1e-15L})
            compare(SoftExtended(static_cast<L>(k) * 1.5707963267948966192313216916397514L + d));
    for (int n = 0; n < 1000000; ++n)
        compare(SoftExtended(static_cast<L>(unit(rng)) * std::exp2(static_cast<L>(logScale(rng)))));
    EXPECT_LE(worstUlps, 1.0);
    std::printf("sine: %lld of %lld the same bits, at most %.3g units in the last place apart\n", same, count, worstUlps);

    // Rows: amplitudes of the pictures' sizes, arguments of the clock's range and beyond.
    std::uniform_real_distribution<double> amplitude(0.001, 1000), argument(-1, 1);
    const L heights[] = {268, 348, 708, 2160};
    const double ranges[] = {10, 1e4, 1e7, 1e9, 1e12, 9e18};
    long long moved = 0;
    for (int n = 0; n < 1000000; ++n) {
        const L a1 = amplitude(rng), a2 = amplitude(rng), H = heights[n % 4];
        const L arg = static_cast<L>(argument(rng)) * ranges[n % 6];
        const L y = a1 * UnitSine(arg), yMine = a1 * Native(soft::UnitSin(SoftExtended(arg)));
        if (Row(a1 + a2, H, y) != Row(a1 + a2, H, yMine) && ++moved <= 5)
            ADD_FAILURE() << "row of " << static_cast<double>(a1) << " * sin " << Hex(arg) << " moved";
    }
    EXPECT_EQ(moved, 0);
}

} // namespace
} // namespace krusora
