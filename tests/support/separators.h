// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Puts the separators back to the point and comma after every test that changes them.

#include "wave/numtext.h"

#include <gtest/gtest.h>

namespace krusora::test {

class SeparatorGuard {
public:
    explicit SeparatorGuard(Separators s = {}) : saved_(CurrentSeparators()) { SetSeparators(std::move(s)); }
    ~SeparatorGuard() { SetSeparators(saved_); }
    SeparatorGuard(const SeparatorGuard&) = delete;
    SeparatorGuard& operator=(const SeparatorGuard&) = delete;

private:
    Separators saved_;
};

} // namespace krusora::test
