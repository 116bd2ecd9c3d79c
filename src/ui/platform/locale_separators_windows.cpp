// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// Windows: the separators of the user's regional settings.
#include "locale_separators.h"

#include <windows.h>

#include <QString>

namespace krusora {

namespace {

// The first character of a regional setting, as UTF-8; empty if the setting is empty,
// cannot be read or begins with half a surrogate pair.
std::string FirstCharacterUtf8(LCTYPE setting, bool& empty)
{
    wchar_t text[16] = {};
    empty = false;
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, setting, text, 16) == 0)
        return {};
    if (text[0] == L'\0') {
        empty = true;
        return {};
    }
    const QString all = QString::fromWCharArray(text);
    const bool pair = all.size() > 1 && all.at(0).isHighSurrogate() && all.at(1).isLowSurrogate();
    if (all.at(0).isSurrogate() && !pair)
        return {};
    return all.left(pair ? 2 : 1).toStdString();
}

} // namespace

Separators LocaleSeparators()
{
    Separators s;
    bool empty = false;
    if (std::string d = FirstCharacterUtf8(LOCALE_SDECIMAL, empty); !d.empty())
        s.decimal = d;
    if (std::string t = FirstCharacterUtf8(LOCALE_STHOUSAND, empty); !t.empty())
        s.thousands = t;
    else if (empty)
        s.thousands.clear();
    return s;
}

} // namespace krusora
