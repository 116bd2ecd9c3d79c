// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// Linux and other POSIX systems: the session's languages as gettext reads them, LANGUAGE's
// list first, then the locale of messages (LC_ALL over LC_MESSAGES over LANG).
#include "languages.h"

namespace krusora::languages {

QStringList UserLanguages()
{
    QStringList list = qEnvironmentVariable("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const QString value = qEnvironmentVariable(name); !value.isEmpty()) {
            list << value;
            break;
        }
    return list;
}

} // namespace krusora::languages
