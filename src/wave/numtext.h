// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Number texts: every number the user reads or types is text, written and read here.
//
// Texts are UTF-8. The two separators are single characters (possibly of several bytes,
// such as the non-breaking space) shared by the whole program; they come from the user's
// locale and can be set explicitly.

#include "real.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace krusora {

struct Separators {
    std::string decimal = ".";    // one character, never empty
    std::string thousands = ",";  // one character, or empty for no grouping
};

// The separators every conversion uses from now on.
const Separators& CurrentSeparators();
void SetSeparators(Separators s);


// The general format with 15 significant digits: "0", "3", "0.05", "3.49065850398866",
// "1E15", "1.2E-5". Halves round away from zero; no text ever shows "-0". Never fails;
// an infinity is "INF" or "-INF", a NaN "NAN".
std::string FloatToStr(Extended v);

enum class FloatFormat { General, Number };

// General: as FloatToStr with `precision` digits. Number: at most `precision` significant
// digits and exactly `digits` decimals, the integer part grouped by the thousands separator
// ("1,234.500"); a value needing more than `precision` integer digits falls back to the
// general format with an exponent of at least `digits` digits when `digits` <= 4 ("1E010").
// Precision is clamped to 1..18 and digits to 0..18. Never fails; infinities and NaNs are
// written as by FloatToStr.
std::string FloatToStrF(Extended v, FloatFormat format, int precision, int digits);
// The same with the given separators instead of the current ones.
std::string FloatToStrF(Extended v, FloatFormat format, int precision, int digits,
                        const Separators& separators);

// Reads a real: blanks (code 32) around it, an optional sign, digits with at most one
// decimal separator (the current one; at least one digit or the separator), an optional
// exponent "E"/"e" with an optional sign whose reading stops at the digit that brings it to
// 500 or more. Texts of up to 19 significant digits and a power of ten within +-27 read as
// the nearest extended value. Underflow gives a denormal or 0 silently.
// Raises EConvertError "'<text>' is not a valid floating point value" for anything else,
// and when the digits or the scaled value overflow the extended range. Linear in the length.
Extended StrToFloat(std::string_view s);
// The same with the given decimal separator instead of the current one (a link's full stop).
Extended StrToFloat(std::string_view s, std::string_view decimal);

// Reads a 32-bit integer: leading blanks, an optional sign, then decimal digits within
// -2147483648..2147483647, or a hexadecimal number after "$", "x", "X", "0x" or "0X" of at
// most 32 significant bits taken as a signed pattern. Nothing may follow.
// Raises EConvertError "'<text>' is not a valid integer value" otherwise.
std::int32_t StrToInt(std::string_view s);

} // namespace krusora
