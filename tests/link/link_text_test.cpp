// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// The text of a link: its pairs out of an address, and its numbers exact.

#include "link/link_text.h"
#include "support/separators.h"
#include "wave/errors.h"
#include "wave/numtext.h"
#include "wave/wave.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace krusora {
namespace {

std::string Pairs(const std::vector<LinkEntry>& entries)
{
    std::string s;
    for (const LinkEntry& e : entries)
        s += "[" + e.name + "|" + e.value + "]";
    return s;
}

TEST(LinkText, PairsOutOfEveryFormOfLink)
{
    const struct {
        const char* link;
        const char* pairs;
    } cases[] = {
        {"https://skolan.se/krusora/#amp1=2&per1=1.5", "[amp1|2][per1|1.5]"},
        {"#amp1=2", "[amp1|2]"},
        {"https://skolan.se/krusora/?amp1=2&x2=80", "[amp1|2][x2|80]"},
        {"https://skolan.se/?fel=1#amp1=2", "[amp1|2]"},   // the fragment is the setup
        {"amp1=2&&per1=1E+3&", "[amp1|2][per1|1E+3]"},   // a plus is an exponent's sign
        {"https://skolan.se/krusora/", ""},
        {"", ""},
        {"#", ""},
        {"start", "[start|]"},
        {"a%26b=1%3D2&c=%zz%4", "[a&b|1=2][c|%zz%4]"},   // a broken escape stays as it is
        {"x=1=2", "[x|1=2]"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Pairs(SplitLink(c.link)), c.pairs) << c.link;
}

TEST(LinkText, JoinedPairsSplitBackWhateverTheyHold)
{
    const std::vector<LinkEntry> entries{{"amp1", "-2.5E+3"}, {"a&b=c", "å ä#%"}, {"tom", ""}};
    const std::string link = JoinLink(entries);
    EXPECT_EQ(link.find_first_of(" #"), std::string::npos) << link;
    EXPECT_EQ(Pairs(SplitLink(link)), Pairs(entries));
    EXPECT_EQ(JoinLink({{"amp1", "2"}, {"per1", "1.5"}}), "amp1=2&per1=1.5");
}

// A link means the same in every locale: the full stop, whatever the fields use.
TEST(LinkText, NumbersUseTheFullStopInEveryLocale)
{
    test::SeparatorGuard swedish({",", "\xC2\xA0"});
    EXPECT_EQ(ReadLinkNumber("1.5"), 1.5L);
    EXPECT_THROW(ReadLinkNumber("1,5"), EConvertError);
    EXPECT_EQ(ExactNumber(1.5L), "1.5");
    EXPECT_EQ(FieldText("-1.5E-3"), "-1,5E-3");
    EXPECT_EQ(StrToFloat(FieldText(ExactNumber(0.1L))), 0.1L);
}

TEST(LinkText, ExactNumbersAreShortWhereTheyCanBe)
{
    const struct {
        Extended v;
        const char* text;
    } cases[] = {{0, "0"}, {1.8L, "1.8"}, {-20, "-20"}, {0.05L, "0.05"}, {1e-5L, "1E-5"}, {1e15L, "1E15"},
                 {StrToFloat("3.49065850398866"), "3.49065850398866"},
                 {StrToFloat("0.123456789012345678"), "0.123456789012345678"}};
    for (const auto& c : cases)
        EXPECT_EQ(ExactNumber(c.v), c.text);
}

// Values no 18 digits give back: the full-precision quotients of the start, texts of more
// digits than 18, the extremes of the range. Each must read back bit for bit.
TEST(LinkText, ExactNumbersReadBackBitForBit)
{
    std::vector<Extended> values{kTwoPi / 1.4L, kTwoPi / 11, kPi, kTwoPi, kExtendedMax, -kExtendedMax, kExtendedMin,
                                 StrToFloat("1E-4950"), StrToFloat("3.14159265358979323846264338327950288")};
    std::mt19937_64 random(7);
    for (int k = 0; k < 2000; ++k) {   // texts of 19 to 24 digits over a wide range
        std::string t = std::to_string(1 + random() % 9) + ".";
        for (int d = 0, n = 18 + static_cast<int>(random() % 6); d < n; ++d)
            t += static_cast<char>('0' + random() % 10);
        t += "E" + std::to_string(static_cast<int>(random() % 200) - 100);
        values.push_back(StrToFloat(t));
    }
    int longer = 0;
    for (const Extended v : values) {
        const std::string text = ExactNumber(v);
        ASSERT_EQ(ReadLinkNumber(text), v) << text;
        ASSERT_LE(text.size(), 30u) << text;
        longer += FloatToStrF(v, FloatFormat::General, 18, 0, {".", ""}) != text;
    }
    EXPECT_GT(longer, 100) << "the texts of more digits were needed for a good share of them";
}

} // namespace
} // namespace krusora
