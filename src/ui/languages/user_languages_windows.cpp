// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// Windows: the user's display languages, most preferred first.
#include "languages.h"

#include <windows.h>

#include <cwchar>
#include <vector>

namespace krusora::languages {

QStringList UserLanguages()
{
    ULONG count = 0, size = 0;
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &size) || size == 0)
        return {};
    std::vector<wchar_t> buffer(size);
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, buffer.data(), &size))
        return {};
    // Names ended by a null each, the list by a second one: "fi-FI\0sv-SE\0\0".
    QStringList list;
    for (const wchar_t* p = buffer.data(); *p != 0; p += wcslen(p) + 1)
        list << QString::fromWCharArray(p);
    return list;
}

} // namespace krusora::languages
