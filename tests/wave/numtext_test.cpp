// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// Number texts: the exact characters written and the exact values read.

#include "support/separators.h"
#include "wave/errors.h"
#include "wave/numtext.h"
#include "wave/wave.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace krusora {
namespace {

using test::SeparatorGuard;

// Checks the texts that FloatToStr and FloatToStrF write and the values that StrToFloat and
// StrToInt read. The expected texts of the real numbers stand in tables with point and comma, and
// Localise adapts them to the separators a SeparatorGuard sets, since writing and reading both
// follow the current ones. Values read are compared through Bits, which prints the ten value bytes
// in hex, sign and exponent first, and leaves out any padding. The round-trip tests join both
// directions, with RoundTo15 as an independent reference.
std::string Bits(Extended v)
{
    unsigned char b[10];
    std::memcpy(b, &v, 10);
    char out[32];
    std::snprintf(out, sizeof out, "%02x%02x:%02x%02x%02x%02x%02x%02x%02x%02x", b[9], b[8], b[7],
                  b[6], b[5], b[4], b[3], b[2], b[1], b[0]);
    return out;
}

// Comparing bits tells zero from minus zero, which == treats as equal, and a failure shows which
// bits differ.
#define EXPECT_SAME_EXTENDED(a, b) EXPECT_EQ(Bits(a), Bits(b)) << #a " vs " #b

// Writes the expected texts of the tables (point and comma) for other separators.
std::string Localise(const std::string& s, const Separators& sep)
{
    std::string out;
    // One pass over the characters, so that an inserted separator is not replaced again: with
    // comma and point swapped, "1,234.500" becomes "1.234,500". Two replacements in a row would
    // mix them up.
    for (char c : s)
        out += c == '.' ? sep.decimal : c == ',' ? sep.thousands : std::string(1, c);
    return out;
}

const Separators kPointComma{".", ","};
// The non-breaking space takes two bytes in UTF-8, so separators are strings and not single
// characters.
const Separators kCommaNbsp{",", "\u00A0"};
// Both characters of the first set in swapped roles, which exposes code that confuses the two.
const Separators kCommaPoint{",", "."};

struct GeneralRow {
    // Becomes part of the test name, so it must be unique within its table and hold only letters,
    // digits and underscores.
    const char* name;
    Extended value;
    const char* text;
};
// GoogleTest finds this by argument lookup and prints the name where it would otherwise dump the
// bytes of the row.
void PrintTo(const GeneralRow& row, std::ostream* os) { *os << row.name; }


const GeneralRow kGeneral[] = {
    {"zero", 0, "0"},
    {"minus_zero", -0.0L, "0"},
    {"three", 3, "3"},
    {"five_hundredths", 0.05L, "0.05"},
    {"one_third", 1.0L / 3, "0.333333333333333"},
    {"two_thirds", 2.0L / 3, "0.666666666666667"},
    {"omega_of_wave_1", kTwoPi / 1.8L, "3.49065850398866"},
    {"sixteen_digits", 123456789012345.6L, "123456789012346"},
    {"carry_into_exponent", 999999999999999.5L, "1E15"},
    {"sixteen_integer_digits", 1234567890123456.0L, "1.23456789012346E15"},
    {"ten_thousandth", 0.0001L, "0.0001"},
    {"small_exponent", 0.000012L, "1.2E-5"},
    {"negative_small", -2.5e-7L, "-2.5E-7"},
    {"ten_to_ten", 1e10L, "10000000000"},
    {"fifteen_digit_integer", 999999999999999.0L, "999999999999999"},
    {"pi", kPi, "3.14159265358979"},
    {"largest", kExtendedMax, "1.18973149535723E4932"},
    {"denormal_counts_as_zero", kExtendedMin / 4, "0"},
    {"smallest_normal", kExtendedMin, "3.36210314311209E-4932"},
    {"negative_one", -1, "-1"},
};

class GeneralFormat : public ::testing::TestWithParam<GeneralRow> {};

TEST_P(GeneralFormat, WritesTheTableTextWithEitherSeparator)
{
    for (const Separators& sep : {kPointComma, kCommaNbsp}) {
        SeparatorGuard guard(sep);
        EXPECT_EQ(FloatToStr(GetParam().value), Localise(GetParam().text, sep));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, GeneralFormat, ::testing::ValuesIn(kGeneral),
                         [](const auto& row) { return std::string(row.param.name); });

struct NumberRow {
    const char* name;
    Extended value;
    // The text for precision 10 with 3 decimals; p3d0 is the one for precision 3 with none.
    const char* p10d3;
    const char* p3d0;
};
void PrintTo(const NumberRow& row, std::ostream* os) { *os << row.name; }


// A value whose integer part needs more digits than the precision takes an exponent: with
// precision 3, 1234.5 becomes 1.23E3, and 999.5 first rounds to 1000 and then becomes 1E3. The
// exponent is padded to three digits with 3 decimals (1E010) and not padded with none (1E10).
// Halves move away from zero, 2.5 to 3, unlike Round, which goes to even. A value that rounds to
// zero loses its minus.
const NumberRow kNumber[] = {
    {"zero", 0, "0.000", "0"},
    {"five_hundredths", 0.05L, "0.050", "0"},
    {"four_ten_thousandths", 0.0004L, "0.000", "0"},
    {"minus_four_ten_thousandths", -0.0004L, "0.000", "0"},
    {"five_ten_thousandths", 0.0005L, "0.001", "0"},
    {"half", 0.5L, "0.500", "1"},
    {"two_and_a_half", 2.5L, "2.500", "3"},
    {"minus_six_tenths", -0.6L, "-0.600", "-1"},
    {"twelve", 12.3456L, "12.346", "12"},
    {"minus_ten", -10, "-10.000", "-10"},
    {"nine_nine_nine", 999, "999.000", "999"},
    {"carry_to_thousand", 999.5L, "999.500", "1E3"},
    {"fifteen_hundred", 1500, "1,500.000", "1.5E3"},
    {"twelve_thirty_four", 1234.5L, "1,234.500", "1.23E3"},
    {"minus_million", -1234567.8912L, "-1,234,567.891", "-1.23E6"},
    {"ten_to_ten", 1e10L, "1E010", "1E10"},
    {"clock_a_tick_in", 0.05L, "0.050", "0"},
    {"clock_past_a_thousand", 1000.05L, "1,000.050", "1E3"},
    {"tiny_exponent", 1e-300L, "0.000", "0"},
};

class NumberFormat : public ::testing::TestWithParam<NumberRow> {};

TEST_P(NumberFormat, WritesTheTableTextWithEitherSeparator)
{
    // The third set matters here because this format groups thousands, so both separators can
    // appear in one text.
    for (const Separators& sep : {kPointComma, kCommaNbsp, kCommaPoint}) {
        SeparatorGuard guard(sep);
        EXPECT_EQ(FloatToStrF(GetParam().value, FloatFormat::Number, 10, 3),
                  Localise(GetParam().p10d3, sep));
        EXPECT_EQ(FloatToStrF(GetParam().value, FloatFormat::Number, 3, 0),
                  Localise(GetParam().p3d0, sep));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, NumberFormat, ::testing::ValuesIn(kNumber),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(NumberFormatSeparators, NonBreakingSpaceGroupsAndEmptyGroupingDoesNot)
{
    {
        SeparatorGuard guard(kCommaNbsp);
        EXPECT_EQ(FloatToStrF(1234.5L, FloatFormat::Number, 10, 3), "1\u00A0234,500");
    }
    {
        SeparatorGuard guard({".", ""});
        EXPECT_EQ(FloatToStrF(-1234567.8912L, FloatFormat::Number, 10, 3), "-1234567.891");
    }
}

struct ReadRow {
    const char* name;
    const char* text;
    Extended value;
};
void PrintTo(const ReadRow& row, std::ostream* os) { *os << row.name; }


// The reader is lenient about missing parts: a separator alone is 0, and "1E" is 1. Results too
// small for Extended become zero without an error, while 1E-4940 must survive as a denormal. The
// expected values are literals converted by the compiler, so the reader has to reach the same
// nearest value.
const ReadRow kReads[] = {
    {"blanks_around", " 1.5 ", 1.5L},
    {"plus", "+2", 2},
    {"leading_separator", ".5", 0.5L},
    {"trailing_separator", "5.", 5},
    {"separator_alone", ".", 0},
    {"exponent_without_digits", "1E", 1},
    {"small_e", "1e3", 1000},
    {"five_hundred", "1E500", 1e500L},
    {"exponent_with_leading_zero", "1E0500", 1e500L},
    {"negative_exponent", "-2.5E-7", -2.5e-7L},
    {"fifteen_digits", "3.49065850398866", 3.49065850398866L},
    {"nineteen_digits", "1234567890123456789", 1234567890123456789.0L},
    {"twenty_seven_power", "1E27", 1e27L},
    {"beyond_the_fast_path", "1.25E-100", 1.25e-100L},
    {"many_digits", "3.14159265358979323846264338327950288419716939937510", kPi},
    {"underflow_to_zero", "1E-4999", 0},
    {"underflow_to_denormal", "1E-4940", 1e-4940L},
    {"leading_zeros", "0000000000000000000000000012.5", 12.5L},
    {"max_plus_sign_exponent", "1e+3", 1000},
};

class Reading : public ::testing::TestWithParam<ReadRow> {};

TEST_P(Reading, ReadsTheNearestValueWithEitherSeparator)
{
    for (const Separators& sep : {kPointComma, kCommaNbsp}) {
        SeparatorGuard guard(sep);
        // Bitwise, so the rows that expect 0 also demand a positive zero.
        EXPECT_SAME_EXTENDED(StrToFloat(Localise(GetParam().text, sep)), GetParam().value);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Reading, ::testing::ValuesIn(kReads),
                         [](const auto& row) { return std::string(row.param.name); });

struct InvalidRow {
    const char* name;
    // A std::string because one text contains a zero byte, at which a plain C string would end.
    std::string text;
};
void PrintTo(const InvalidRow& row, std::ostream* os) { *os << row.name; }


// Grouped text is refused, so what the Number format writes for 1500, "1,500.000", cannot be read
// back. Blanks around a number are accepted but tabs are not. 1E-5000 is an error although 1E-4999
// reads as zero, so the limit on the written exponent applies before any underflow. 2E4932 has an
// acceptable exponent and overflows only once the digits are scaled.
const InvalidRow kInvalidReals[] = {
    {"empty", ""},
    {"minus_alone", "-"},
    {"blank_alone", " "},
    {"thousands_separator", "1,000.000"},
    {"other_decimal_separator", "1,5"},
    {"two_separators", "1.2.3"},
    {"trailing_tab", "1.5\t"},
    {"leading_tab", "\t1.5"},
    {"letters", "12a"},
    {"hex", "0x10"},
    {"currency", "$5"},
    {"exponent_past_500", "1E5000"},
    {"negative_exponent_past_500", "1E-5000"},
    {"exponent_only", "E5"},
    {"overflow", "1E4933"},
    {"overflow_by_scaling", "2E4932"},
    {"digits_overflow", std::string(5000, '9')},
    {"nbsp", "1\u00A05"},
    {"high_bytes", "1\xff"},
    {"control_character", std::string("1\0", 2)},
    {"two_signs", "+-1"},
    {"blank_inside", "1 5"},
};

class InvalidReal : public ::testing::TestWithParam<InvalidRow> {};

TEST_P(InvalidReal, RaisesTheConversionErrorQuotingTheWholeText)
{
    SeparatorGuard guard(kPointComma);
    try {
        StrToFloat(GetParam().text);
        FAIL() << "read as a number";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.ClassName(), "EConvertError");
        // The message must carry the text unshortened and unescaped, including the zero byte, the
        // 0xFF byte and all 5000 nines.
        EXPECT_EQ(e.Message(), "'" + GetParam().text + "' is not a valid floating point value");
    }
}

INSTANTIATE_TEST_SUITE_P(Table, InvalidReal, ::testing::ValuesIn(kInvalidReals),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(ReadingSeparators, OnlyTheCurrentDecimalSeparatorIsAccepted)
{
    {
        SeparatorGuard guard(kCommaPoint);
        // The point groups thousands here. It must be refused and not skipped, or "1.5" would
        // silently read as 15.
        EXPECT_THROW(StrToFloat("1.5"), EConvertError);
        EXPECT_SAME_EXTENDED(StrToFloat("1,5"), 1.5L);
    }
    // Declared after the inner block has closed, so the two guards do not overlap.
    SeparatorGuard guard(kPointComma);
    EXPECT_THROW(StrToFloat("1,5"), EConvertError);
}

TEST(ReadingSeparators, ASwitchOfSeparatorLeavesOldTextsUnreadable)
{
    SeparatorGuard guard(kPointComma);
    const std::string written = FloatToStr(kTwoPi / 1.8L);
    SetSeparators(kCommaNbsp);
    // The stored text still has its point. Code that switches separators must therefore rewrite
    // any texts it means to read again.
    EXPECT_THROW(StrToFloat(written), EConvertError);
    // A text written after the switch reads well, but yields the 15-digit value and not the full
    // quotient.
    EXPECT_SAME_EXTENDED(StrToFloat(FloatToStr(kTwoPi / 1.8L)), StrToFloat("3,49065850398866"));
}

TEST(ReadingLongTexts, MillionCharacterTextsReadOrFailWithoutHanging)
{
    SeparatorGuard guard(kPointComma);
    const std::string zeros(1'000'000, '0');
    // Leading zeros add nothing to the accumulated digits, so their number does not matter.
    EXPECT_SAME_EXTENDED(StrToFloat(zeros + "1"), 1);
    EXPECT_SAME_EXTENDED(StrToFloat("0." + zeros + "1"), 0);   // underflows silently
    // The digits are accumulated as one integer before scaling, so a million trailing
    // zeros overflow it, as 5000 digits of any kind do.
    EXPECT_THROW(StrToFloat("1." + zeros), EConvertError);
    EXPECT_THROW(StrToFloat(std::string(1'000'000, '7')), EConvertError);   // the digits overflow
    // The offending character comes last, after a million acceptable ones, so the refusal is
    // possible only once the whole text has been scanned. The blanks in the next check do the same
    // for the skipping of leading blanks.
    EXPECT_THROW(StrToFloat(zeros + "x"), EConvertError);
    EXPECT_THROW(StrToFloat(std::string(1'000'000, ' ') + "\x01"), EConvertError);
    std::string bytes(1'000'000, '\0');
    // 131 is odd, so each run of 256 steps goes through all byte values once. The text starts with
    // byte 7, a control character.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 131 + 7);
    EXPECT_THROW(StrToFloat(bytes), EConvertError);
    EXPECT_THROW(StrToInt(bytes), EConvertError);
    EXPECT_THROW(StrToInt(zeros + "1" + zeros), EConvertError);
    EXPECT_EQ(StrToInt(zeros + "7"), 7);
}

TEST(RoundTrip, PiReadsBackAsItsFifteenDigitText)
{
    SeparatorGuard guard(kPointComma);
    EXPECT_EQ(FloatToStr(kPi), "3.14159265358979");
    EXPECT_SAME_EXTENDED(StrToFloat(FloatToStr(kPi)), 3.14159265358979L);
    // Writing and reading back loses whatever lies beyond the fifteenth digit, so a value that
    // must stay exact cannot be kept as text.
    EXPECT_NE(StrToFloat(FloatToStr(kPi)), kPi);
}

// The value rounded to 15 significant digits, halves away from zero, from its 18 correctly
// rounded digits as the C library prints them.
Extended RoundTo15(Extended v)
{
    char buf[80];
    // One digit before the point and 17 after it make the 18 digits.
    std::snprintf(buf, sizeof buf, "%.17Le", static_cast<long double>(v));
    std::string s(buf);
    const std::size_t e = s.find('e');
    std::string mant;
    // Only digits before the 'e' are kept, which drops the sign and the decimal point, whichever
    // character the C locale uses for it.
    for (std::size_t i = 0; i < e; ++i)
        if (s[i] >= '0' && s[i] <= '9')
            mant += s[i];
    long exp10 = std::stol(s.substr(e + 1));
    std::string kept = mant.substr(0, 15);
    // Index 15 is the sixteenth digit, the first one dropped; it alone decides the direction.
    if (mant[15] >= '5') {
        // The carry runs leftwards through nines: 129999999999999 becomes 130000000000000.
        int i = 14;
        while (i >= 0 && kept[i] == '9')
            kept[i--] = '0';
        // All fifteen digits were nines and are now zeros. The value becomes a 1 with fourteen
        // zeros, one power of ten higher.
        if (i < 0) {
            kept = "1" + kept.substr(0, 14);
            ++exp10;
        } else {
            ++kept[i];
        }
    }
    // The digits are written as a 15-digit integer, so the exponent drops by 14: 3.14159265358979
    // becomes 314159265358979e-14.
    const std::string text = (v < 0 ? "-" : "") + kept + "e" + std::to_string(exp10 - 14);
    return std::strtold(text.c_str(), nullptr);
}

TEST(RoundTrip, RandomValuesComeBackRoundedToFifteenDigits)
{
    SeparatorGuard guard(kPointComma);
    std::mt19937_64 rng(20261215);
    // RoundTo15 goes through long double, so it can judge the result only where that type has the
    // 64-bit mantissa of Extended.
    if (std::numeric_limits<long double>::digits != 64)
        GTEST_SKIP() << "the C library, the oracle here, has no extended type on this processor";
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> exponent(-30, 30);
    for (int n = 0; n < 20000; ++n) {
        // The random double fills only 53 bits of the mantissa. The power of ten and the factor
        // that grows with n are computed in extended precision and bring the lower bits into play.
        const Extended v = static_cast<Extended>(mantissa(rng)) *
                           std::pow(10.0L, exponent(rng)) * (1 + static_cast<Extended>(n) * 1e-9L);
        const std::string text = FloatToStr(v);
        // A minus sign must come with a nonzero digit, so "-0" would fail here.
        if (text[0] == '-') {
            ASSERT_NE(text.find_first_of("123456789"), std::string::npos) << text;
        }
        const Extended back = StrToFloat(text);
        const Extended expected = RoundTo15(v);
        ASSERT_EQ(Bits(back), Bits(expected)) << text << " from " << static_cast<double>(v);
    }
}

TEST(NeverMinusZero, TinyNegativesWriteAsPlainZero)
{
    // Minus zero, a denormal and an ordinary small number. The last is zero only after rounding to
    // the decimals asked for; General format would write it as -1E-20, so it is missing from the
    // FloatToStr checks below.
    for (Extended v : {Extended(-0.0L), -kExtendedMin / 2, Extended(-1e-20L)}) {
        EXPECT_EQ(FloatToStrF(v, FloatFormat::Number, 10, 3), "0.000");
        EXPECT_EQ(FloatToStrF(v, FloatFormat::Number, 3, 0), "0");
    }
    EXPECT_EQ(FloatToStr(-0.0L), "0");
    EXPECT_EQ(FloatToStr(-kExtendedMin / 2), "0");
}

TEST(NonFinite, InfinitiesAndNaNsAreWrittenAsWordsInEveryFormat)
{
    const Extended inf = std::numeric_limits<Extended>::infinity();
    // NaN has a single spelling without a sign, while the infinities keep theirs.
    const std::pair<Extended, std::string> rows[] = {
        {inf, "INF"}, {-inf, "-INF"}, {std::numeric_limits<Extended>::quiet_NaN(), "NAN"}};
    for (const auto& [v, text] : rows) {
        EXPECT_EQ(FloatToStr(v), text);
        EXPECT_EQ(FloatToStrF(v, FloatFormat::Number, 10, 3), text);
        EXPECT_EQ(FloatToStrF(v, FloatFormat::General, 18, 0), text);
    }
}

struct IntRow {
    const char* name;
    const char* text;
    std::int32_t value;
};
void PrintTo(const IntRow& row, std::ostream* os) { *os << row.name; }


// Hex texts are read as 32-bit patterns: $FFFFFFFF is -1, and a minus in front negates that to 1.
// The smallest value is spelled as a subtraction because 2147483648 does not fit a 32-bit int.
const IntRow kInts[] = {
    {"plain", "50", 50},
    {"leading_blanks", "   50", 50},
    {"plus", "+50", 50},
    {"dollar_hex", "$32", 50},
    {"x_hex", "x32", 50},
    {"upper_x_hex", "X32", 50},
    {"zero_x_hex", "0x32", 50},
    {"zero_upper_x_hex", "0X32", 50},
    {"minus", "-50", -50},
    {"largest", "2147483647", 2147483647},
    {"smallest", "-2147483648", -2147483647 - 1},
    {"all_ones_pattern", "$FFFFFFFF", -1},
    {"negated_pattern", "-$FFFFFFFF", 1},
    {"hex_leading_zeros", "$000000000010", 16},
    {"lower_hex_digits", "$ff", 255},
    {"leading_zero_decimal", "05", 5},
    {"zero", "0", 0},
};

class IntReading : public ::testing::TestWithParam<IntRow> {};

TEST_P(IntReading, ReadsTheValue) { EXPECT_EQ(StrToInt(GetParam().text), GetParam().value); }

INSTANTIATE_TEST_SUITE_P(Table, IntReading, ::testing::ValuesIn(kInts),
                         [](const auto& row) { return std::string(row.param.name); });

// Decimal texts stop at the signed limits, so 2147483648 fails although a hex text may use all 32
// bits; $100000000 needs a 33rd. A trailing blank is refused here, whereas StrToFloat accepts one.
const InvalidRow kInvalidInts[] = {
    {"trailing_blank", "50 "},
    {"decimal_point", "1.5"},
    {"exponent", "1e3"},
    {"empty", ""},
    {"minus_alone", "-"},
    {"too_large", "2147483648"},
    {"too_small", "-2147483649"},
    {"hex_too_wide", "$100000000"},
    {"prefix_alone", "$"},
    {"zero_x_alone", "0x"},
    {"two_signs", "--5"},
    {"bad_hex_digit", "$1G"},
    {"tab", "\t5"},
};

class InvalidInt : public ::testing::TestWithParam<InvalidRow> {};

TEST_P(InvalidInt, RaisesTheIntegerErrorQuotingTheWholeText)
{
    try {
        StrToInt(GetParam().text);
        FAIL() << "read as an integer";
    } catch (const EConvertError& e) {
        // Integers and reals raise the same class, so only the message tells a caller which kind
        // of reading failed.
        EXPECT_EQ(e.ClassName(), "EConvertError");
        EXPECT_EQ(e.Message(), "'" + GetParam().text + "' is not a valid integer value");
    }
}

INSTANTIATE_TEST_SUITE_P(Table, InvalidInt, ::testing::ValuesIn(kInvalidInts),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace krusora
