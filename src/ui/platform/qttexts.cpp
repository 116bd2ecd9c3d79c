// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own Swedish texts, from Qt's translations or from the copy built into the program.
#include "qttexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace krusora {

bool InstallSwedishQtTexts(QCoreApplication& app)
{
    // Qt's own where it has them, else the copy built into the program (a web page has no
    // files of Qt's).
    auto* qt = new QTranslator(&app);
    const QLocale swedish(QLocale::Swedish, QLocale::Sweden);
    if (!qt->load(swedish, QStringLiteral("qt"), QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        !qt->load(swedish, QStringLiteral("qt"), QStringLiteral("_"), QStringLiteral(":/krusora/translations"))) {
        delete qt;
        return false;
    }
    return QCoreApplication::installTranslator(qt);
}

} // namespace krusora
