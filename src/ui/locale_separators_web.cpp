// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// The browser: the separators of its languages, as Intl.NumberFormat writes a number in them
// (a Swedish browser "1 234 567,5", an English one "1,234,567.5").
#include "locale_separators.h"

#include <QList>
#include <QString>

#include <emscripten/val.h>

#include <string>

namespace krusora {

namespace {

// The first character of a separator as UTF-8, empty for an empty text.
std::string FirstCharacter(const std::string& separator)
{
    const QList<uint> characters = QString::fromStdString(separator).toUcs4();
    if (characters.isEmpty())
        return {};
    const char32_t first = characters.front();
    return QString::fromUcs4(&first, 1).toStdString();
}

} // namespace

Separators LocaleSeparators()
{
    using emscripten::val;
    Separators s;
    const val intl = val::global("Intl");
    if (intl.isUndefined() || intl["NumberFormat"].isUndefined())
        return s;
    const val parts = intl["NumberFormat"].new_(val::global("navigator")["languages"]).call<val>("formatToParts", 1234567.5);
    std::string group;
    const int count = parts["length"].as<int>();
    for (int k = 0; k < count; ++k) {
        const val part = parts[k];
        const std::string type = part["type"].as<std::string>();
        if (type == "decimal") {
            if (std::string d = FirstCharacter(part["value"].as<std::string>()); !d.empty())
                s.decimal = d;
        } else if (type == "group" && group.empty()) {
            group = FirstCharacter(part["value"].as<std::string>());
        }
    }
    s.thousands = group;   // a language that groups no digits has no thousands separator
    return s;
}

} // namespace krusora
