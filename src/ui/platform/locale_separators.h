// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user's decimal and thousands separators, from the platform: on Windows its regional
// settings, elsewhere the C library's locale (LC_ALL, LC_NUMERIC, LANG). One file a platform
// (locale_separators_windows.cpp, locale_separators_posix.cpp). QLocale is not used: it takes
// CLDR's data, and gives the C locale a ',' grouping symbol where the C library gives none.

#include "wave/numtext.h"

namespace krusora {

// The first character of the decimal point and of the grouping symbol, as UTF-8; "." and ","
// where a setting cannot be read as a character; an empty grouping symbol means no
// thousands separator.
Separators LocaleSeparators();

} // namespace krusora
