// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts, from Qt's translations or from the copy built into the program.
#include "ui/languages/qttexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace krusora {

QTranslator* InstallQtTexts(QCoreApplication& app, const QLocale& locale)
{
    // Qt's own where it has them, else the copy built into the program (a web page has no
    // files of Qt's).
    auto* qt = new QTranslator(&app);
    if (!qt->load(locale, QStringLiteral("qt"), QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        !qt->load(locale, QStringLiteral("qt"), QStringLiteral("_"), QStringLiteral(":/krusora/translations"))) {
        delete qt;
        return nullptr;
    }
    if (!QCoreApplication::installTranslator(qt)) {   // Qt's English: nothing to translate
        delete qt;
        return nullptr;
    }
    return qt;
}

bool InstallSwedishQtTexts(QCoreApplication& app)
{
    return InstallQtTexts(app, QLocale(QLocale::Swedish, QLocale::Sweden)) != nullptr;
}

} // namespace krusora
