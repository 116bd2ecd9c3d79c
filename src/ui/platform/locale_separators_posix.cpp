// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// Linux and other POSIX systems: the separators of the C library's locale (LC_NUMERIC).
#include "locale_separators.h"

#include <cstring>
#include <iconv.h>
#include <langinfo.h>
#include <locale.h>
#include <string>

namespace krusora {

namespace {

// The first character of a setting in the locale's code set, as UTF-8; empty if the
// setting is empty or cannot be converted.
std::string FirstCharacterUtf8(const char* setting, const char* codeset)
{
    if (setting == nullptr || *setting == '\0')
        return {};
    std::string utf8;
    const bool isUtf8 = codeset != nullptr && (std::strcmp(codeset, "UTF-8") == 0 ||
                                               std::strcmp(codeset, "utf8") == 0);
    if (isUtf8 || static_cast<unsigned char>(setting[0]) < 0x80) {
        utf8 = setting;
    } else {
        iconv_t cd = iconv_open("UTF-8", codeset);
        if (cd == reinterpret_cast<iconv_t>(-1))
            return {};
        char in[16] = {};
        std::strncpy(in, setting, sizeof in - 1);
        char out[64] = {};
        char* ip = in;
        char* op = out;
        std::size_t il = std::strlen(in), ol = sizeof out - 1;
        const std::size_t rc = iconv(cd, &ip, &il, &op, &ol);
        iconv_close(cd);
        if (rc == static_cast<std::size_t>(-1))
            return {};
        utf8.assign(out, op);
    }
    const auto lead = static_cast<unsigned char>(utf8[0]);
    const std::size_t len = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3
                          : (lead >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || len > utf8.size())
        return {};
    for (std::size_t j = 1; j < len; ++j)
        if ((static_cast<unsigned char>(utf8[j]) >> 6) != 0x2)
            return {};
    return utf8.substr(0, len);
}

} // namespace

Separators LocaleSeparators()
{
    Separators s;
    locale_t loc = newlocale(LC_NUMERIC_MASK | LC_CTYPE_MASK, "", static_cast<locale_t>(nullptr));
    if (loc == static_cast<locale_t>(nullptr))
        return s;
    const char* codeset = nl_langinfo_l(CODESET, loc);
    const char* radix = nl_langinfo_l(RADIXCHAR, loc);
    const char* grouping = nl_langinfo_l(THOUSEP, loc);
    if (std::string d = FirstCharacterUtf8(radix, codeset); !d.empty())
        s.decimal = d;
    if (grouping != nullptr && *grouping == '\0')
        s.thousands.clear();
    else if (std::string t = FirstCharacterUtf8(grouping, codeset); !t.empty())
        s.thousands = t;
    freelocale(loc);
    return s;
}

} // namespace krusora
