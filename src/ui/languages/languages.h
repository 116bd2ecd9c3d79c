// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language the program speaks. Its own words are Swedish, the design's; every other
// language is a translation built into the program (translations/krusora_<code>.ts, made a .qm
// at build time), shown with Qt's own texts of that language where Qt has them. The words
// change at once: installing a translation sends every widget a LanguageChange.

#include <QString>
#include <QStringList>

#include <string>

namespace krusora::languages {

// The program's own language, shown where no other is asked for.
inline const QString kSwedish = QStringLiteral("sv");

// Every language of the program by its code, Swedish first, in the order of the list in CMake.
QStringList All();

// Whether the program has words of its own in `code` (Swedish, or a translation with at least
// one finished entry).
bool Translated(const QString& code);

// A language's name in that language ("Suomi", "العربية"), as the menu lists it.
QString OwnName(const QString& code);

// The code of the first of `preferred` that the program speaks, each given as a locale's name
// ("fi_FI.UTF-8", "de-DE", "nb", "sv_SE@euro"), most preferred first; Swedish when none is
// ("C", "POSIX" and what the program does not know count as none).
QString Choose(const QStringList& preferred);

// The user's languages as the platform tells them, most preferred first (one file a platform:
// user_languages_posix.cpp, _windows.cpp, _web.cpp).
QStringList UserLanguages();

// Shows the program's words and Qt's in `code` from now on, the layout in its direction;
// false, with nothing changed, for a code the program does not have.
bool Use(const QString& code);

// Whether `code` is written right to left (Arabic, Persian).
bool RightToLeft(const QString& code);

// The language shown.
QString Current();

// A template of the code below the window (KRUSORA_TR) in the language shown: a Phrase's
// Translate.
std::string Tr(const char* context, const char* source);

} // namespace krusora::languages
