// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's own Swedish again after a test that showed another language, and the
// translations' sources (the .ts files, built into the test) to read what is finished.

#include "ui/languages/languages.h"

#include <QFile>
#include <QRegularExpression>
#include <QString>

#include <ostream>

// A language's code as GoogleTest prints a row of a table.
inline void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }

namespace krusora::test {

struct LanguageGuard {
    ~LanguageGuard() { languages::Use(languages::kSwedish); }
};

// The .ts of a language as the repository holds it.
inline QString TsText(const QString& code)
{
    QFile f(QStringLiteral(":/ts/krusora_%1.ts").arg(code));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

inline int Unfinished(const QString& ts) { return static_cast<int>(ts.count(QStringLiteral("type=\"unfinished\""))); }

} // namespace krusora::test
