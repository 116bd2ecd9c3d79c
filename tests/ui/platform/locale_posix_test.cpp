// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// The user's separators as the platform gives them.

#include "ui/platform/locale_separators.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace krusora {
namespace {

TEST(LocaleSeparators, FollowTheEnvironmentWithFallbacks)
{
    // C.UTF-8 is always there: a point, and no grouping symbol at all.
    ::setenv("LC_ALL", "C.UTF-8", 1);
    Separators c = LocaleSeparators();
    EXPECT_EQ(c.decimal, ".");
    EXPECT_EQ(c.thousands, "");
    ::setenv("LC_ALL", "no_such_LOCALE.UTF-8", 1);
    Separators missing = LocaleSeparators();
    EXPECT_EQ(missing.decimal, ".");
    EXPECT_EQ(missing.thousands, ",");
    ::setenv("LC_ALL", "C.UTF-8", 1);
}

} // namespace
} // namespace krusora
