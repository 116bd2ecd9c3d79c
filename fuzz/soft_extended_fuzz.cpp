// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// SoftExtended against the x87 unit over any two 80-bit patterns: the four operations, the
// comparisons, the conversions and roundings the same bits (or both NaN); the sine within a
// unit in the last place; the decimal digits of a value and the value of decimal digits as
// the C library gives them.

#include "fuzz_input.h"
#include "support/x87_reference.h"
#include "wave/soft_extended.h"

#include <cstdlib>
#include <string>

namespace {

using krusora::SoftExtended;
using krusora::test::Same;
using krusora::test::Unit;

SoftExtended TakeValue(krusora::fuzz::Input& in)
{
    const auto sig = in.Take<std::uint64_t>();
    const auto se = in.Take<std::uint16_t>();
    return SoftExtended::FromBits(sig, se);
}

void Expect(bool ok)
{
    if (!ok)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace krusora;
    fuzz::Input in(data, size);
    const SoftExtended a = TakeValue(in), b = TakeValue(in);
    const Unit x = test::ToUnit(a), y = test::ToUnit(b);
    Expect(Same(a + b, x + y) && Same(a - b, x - y) && Same(a * b, x * y) && Same(a / b, x / y));
    Expect((a < b) == (x < y) && (a == b) == (x == y) && (a > b) == (x > y) && (a <= b) == (x <= y));
    const double d = static_cast<double>(a), dx = static_cast<double>(x);
    Expect(std::memcmp(&d, &dx, sizeof d) == 0 || (d != d && dx != dx));
    Expect(Same(SoftExtended(d), static_cast<Unit>(d)) || d != d);
    Expect(Same(Trunc(a), std::trunc(x)));
    const SoftExtended twoTo63(std::uint64_t{1} << 63);
    if (Abs(a) < twoTo63) {
        Expect(a.NearestInt64() == test::UnitRound(x));
        Expect(static_cast<std::int64_t>(a) == static_cast<std::int64_t>(x));
        Expect(test::SineUlps(test::ToUnit(soft::UnitSin(a)), test::UnitSine(x)) <= 1);
    }
    if (a.IsFinite() && Abs(a) >= std::numeric_limits<SoftExtended>::min()) {
        char mine[18];
        std::int64_t E = 0, e = 0;
        soft::EighteenDigits(Abs(a), mine, E);
        Expect(std::string(mine, 18) == test::LibraryDigits(std::fabs(x), e) && E == e);
    }
    // The rest of the input as digits (up to 41) and a power of ten.
    const int power = in.Take<std::int16_t>() % 5100;
    std::string digits;
    for (std::string text = in.Text(); const char c : text)
        if (digits.size() < 41)
            digits += static_cast<char>('0' + static_cast<unsigned char>(c) % 10);
    if (!digits.empty()) {
        const Unit theirs = std::strtold((digits + "e" + std::to_string(power)).c_str(), nullptr);
        Expect(Same(soft::ScaleDigits(digits.data(), static_cast<int>(digits.size()), power), theirs));
    }
    return 0;
}
