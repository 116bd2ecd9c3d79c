// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#include "real.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace krusora {

void EighteenDigits(Extended a, char* out, std::int64_t& E)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17Le", a);   // rounds to nearest, ties to even
    int n = 0;
    const char* p = buf;
    for (; *p != 'e' && *p != '\0'; ++p)   // the radix character is the C locale's: skip it
        if (*p >= '0' && *p <= '9' && n < 18)
            out[n++] = *p;
    E = (*p == 'e' ? std::strtol(p + 1, nullptr, 10) : 0) + 1;
}

// Digits only, no radix character: the locale of the C library does not matter.
Extended ScaleDigits(const char* digits, int len, std::int64_t e10)
{
    char buf[96];
    std::memcpy(buf, digits, static_cast<std::size_t>(len));
    std::snprintf(buf + len, sizeof buf - static_cast<std::size_t>(len), "e%lld", static_cast<long long>(e10));
    return std::strtold(buf, nullptr);
}

} // namespace krusora
