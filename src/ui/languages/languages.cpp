// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// The languages built into the program, and the one in use: its translation and Qt's own.
#include "languages.h"

#include "link/language_codes.h"
#include "ui/languages/alt_letters.h"
#include "ui/languages/qttexts.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace krusora::languages {

namespace {

QString QmPath(const QString& code) { return QStringLiteral(":/krusora/i18n/krusora_%1.qm").arg(code); }

struct Shown {
    QString code = kSwedish;
    QPointer<QTranslator> program, qt;
};

Shown& State()
{
    static Shown shown;
    return shown;
}

// A locale's name as the program's code: the language alone, lower case ("de_DE.UTF-8" and
// "de-DE" are "de"); Norwegian without its written form is Bokmål.
QString CodeOf(const QString& name)
{
    QString code = name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    code = code.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0).toLower();
    if (code == QLatin1String("no") || code == QLatin1String("nn"))
        return QStringLiteral("nb");
    return code;
}

} // namespace

QStringList All()
{
    QStringList codes;
    for (const std::string& c : LanguageCodes())
        codes << QString::fromStdString(c);
    return codes;
}

bool Translated(const QString& code)
{
    if (code == kSwedish)
        return true;
    if (!All().contains(code))
        return false;
    QTranslator t;
    return t.load(QmPath(code)) && !t.isEmpty();
}

QString OwnName(const QString& code)
{
    static const std::pair<const char*, const char*> names[] = {
        {"sv", "Svenska"}, {"en", "English"}, {"fi", "Suomi"},     {"nb", "Norsk bokmål"},
        {"da", "Dansk"},   {"de", "Deutsch"}, {"fr", "Français"}, {"es", "Español"},
        {"ar", "العربية"},  {"fa", "فارسی"},   {"uk", "Українська"}};
    for (const auto& [c, name] : names)
        if (code == QLatin1String(c))
            return QString::fromUtf8(name);
    // A language a teacher added: Qt's name of it, with a capital as a menu has it.
    QString own = QLocale(code).nativeLanguageName();
    if (!own.isEmpty())
        own[0] = own[0].toUpper();
    return own.isEmpty() ? code : own;
}

QString Choose(const QStringList& preferred)
{
    for (const QString& name : preferred) {
        const QString code = CodeOf(name.trimmed());
        if (code.isEmpty() || code == QLatin1String("c") || code == QLatin1String("posix"))
            continue;
        if (Translated(code))
            return code;
    }
    return kSwedish;
}

bool Use(const QString& code)
{
    if (!All().contains(code))
        return false;
    Shown& s = State();
    auto* program = new QTranslator(QCoreApplication::instance());
    if (code != kSwedish && !program->load(QmPath(code))) {
        delete program;
        return false;
    }
    for (QPointer<QTranslator>* t : {&s.program, &s.qt})
        if (*t) {
            QCoreApplication::removeTranslator(*t);
            delete t->data();
        }
    // Qt's texts first, so that the program's own are asked before them.
    s.qt = InstallQtTexts(*QCoreApplication::instance(), QLocale(code));
    if (code != kSwedish) {
        QCoreApplication::installTranslator(program);
        s.program = program;
    } else {
        delete program;
    }
    s.code = code;
    // Set, not left to Qt's own texts (their "QT_LAYOUT_DIRECTION"): a browser's program has
    // only the catalogue of Qt's texts built in, not the files it names, and would stay left to
    // right.
    QGuiApplication::setLayoutDirection(RightToLeft(code) ? Qt::RightToLeft : Qt::LeftToRight);
    AltLetters::Install();   // a right-to-left script's captions drawn joined
    return true;
}

bool RightToLeft(const QString& code) { return code == QLatin1String("ar") || code == QLatin1String("fa"); }

QString Current() { return State().code; }

std::string Tr(const char* context, const char* source) { return QCoreApplication::translate(context, source).toStdString(); }

} // namespace krusora::languages
