// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// FloatToStrF over any 80-bit pattern (denormals, infinities, NaNs; the invalid encodings as
// the unit takes them), any precision and digits: never fails and never writes "-0";
// and FloatToStr's text of a finite value reads back.

#include "fuzz_input.h"
#include "wave/errors.h"
#include "wave/numtext.h"

#include <cmath>
#include <cstdlib>

namespace {

// "-0", "-0.000", "-0,000": a minus before nothing but zeros and separators.
bool MinusZero(const std::string& t) { return t.size() > 1 && t[0] == '-' && t.find_first_not_of("0.,", 1) == std::string::npos; }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace krusora;
    fuzz::Input in(data, size);
    const auto sig = in.Take<std::uint64_t>();   // the ten bytes of the format
    const auto se = in.Take<std::uint16_t>();
    const Extended v = ExtendedFromBits(sig, se);
    const auto format = (in.Take<unsigned char>() & 1) ? FloatFormat::Number : FloatFormat::General;
    const int precision = in.Take<signed char>();
    const int digits = in.Take<signed char>();
    const std::string text = FloatToStrF(v, format, precision, digits);
    if (text.empty() || MinusZero(text))
        std::abort();
    // FloatToStr's texts go into fields and are read again: every finite value's must read.
    // (Texts of fewer digits need not: 1.2E4932 rounds past the largest value.)
    const std::string general = FloatToStr(v);
    if (general.empty() || MinusZero(general))
        std::abort();
    if (IsFinite(v)) {
        try {
            (void)StrToFloat(general);
        } catch (const EConvertError&) {
            std::abort();
        }
    }
    return 0;
}
