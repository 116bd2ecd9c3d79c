// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// The browser: the languages the user set in it (navigator.languages), most preferred first.
#include "languages.h"

#include <emscripten.h>

#include <cstdlib>

namespace {

// The list joined by commas, in memory the caller frees.
EM_JS_DEPS(krusora_languages, "$stringToNewUTF8");
EM_JS(char*, KrusoraBrowserLanguages, (), {
    const list = navigator.languages && navigator.languages.length ? navigator.languages
                                                                   : [navigator.language || ""];
    return stringToNewUTF8(Array.from(list).join(","));
});

} // namespace

namespace krusora::languages {

QStringList UserLanguages()
{
    char* joined = KrusoraBrowserLanguages();
    const QStringList list = QString::fromUtf8(joined).split(QLatin1Char(','), Qt::SkipEmptyParts);
    std::free(joined);
    return list;
}

} // namespace krusora::languages
