// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// The separators from the user's regional settings. ctest runs this once per user locale
// (wine takes it from LANG) and names the locale it set in KRUSORA_EXPECTED_LOCALE.

#include "ui/platform/locale_separators.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace krusora {
namespace {

std::string UserLocaleName()
{
    wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
    const int n = GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH);
    return n > 1 ? std::string(name, name + n - 1) : std::string();
}

TEST(LocaleSeparators, FollowTheUsersRegionalSettings)
{
    const struct {
        const char* locale;
        const char* decimal;
        const char* thousands;
    } cases[] = {
        {"sv-SE", ",", "\u00A0"},   // a no-break space groups the thousands
        {"en-US", ".", ","},
        {"de-CH", ".", "\u2019"},    // a right single quotation mark: three bytes of UTF-8
    };
    const char* expected = std::getenv("KRUSORA_EXPECTED_LOCALE");
    ASSERT_NE(expected, nullptr) << "ctest names the user locale it set";
    ASSERT_EQ(UserLocaleName(), expected) << "wine did not take the user locale from LANG";
    for (const auto& c : cases) {
        if (std::string(c.locale) != expected)
            continue;
        const Separators s = LocaleSeparators();
        EXPECT_EQ(s.decimal, c.decimal);
        EXPECT_EQ(s.thousands, c.thousands);
        return;
    }
    FAIL() << "no expectation for " << expected;
}

} // namespace
} // namespace krusora
