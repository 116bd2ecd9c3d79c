// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// The language a Linux session asks for: LANGUAGE's list first, then the locale of messages
// (LC_ALL over LC_MESSAGES over LANG); the first the program speaks, else its own Swedish.

#include "ui/languages/languages.h"

#include <gtest/gtest.h>

#include <array>

namespace krusora {
namespace {

constexpr std::array<const char*, 4> kNames{"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

struct Environment {
    std::array<QByteArray, 4> saved;
    std::array<bool, 4> had{};
    Environment()
    {
        for (std::size_t k = 0; k < kNames.size(); ++k) {
            had[k] = qEnvironmentVariableIsSet(kNames[k]);
            saved[k] = qgetenv(kNames[k]);
            qunsetenv(kNames[k]);
        }
    }
    ~Environment()
    {
        for (std::size_t k = 0; k < kNames.size(); ++k)
            had[k] ? qputenv(kNames[k], saved[k]) : qunsetenv(kNames[k]);
    }
};

// The language asked for where the program has it: `wanted` once translated, else `otherwise`.
QString Expected(const char* wanted, const char* otherwise)
{
    return languages::Translated(QString::fromLatin1(wanted)) ? QString::fromLatin1(wanted) : QString::fromLatin1(otherwise);
}

TEST(UserLanguages, TheSessionsFirstLanguageTheProgramSpeaks)
{
    const struct {
        const char *language, *all, *messages, *lang;
        QString expected;
    } cases[] = {
        {"fi:en", nullptr, nullptr, nullptr, Expected("fi", "en")},
        {nullptr, nullptr, nullptr, "C", QStringLiteral("sv")},
        {nullptr, nullptr, nullptr, "POSIX", QStringLiteral("sv")},
        {nullptr, nullptr, "de_DE.UTF-8", nullptr, Expected("de", "sv")},
        {nullptr, nullptr, "en_GB.UTF-8", "sv_SE.UTF-8", QStringLiteral("en")},
        {nullptr, "C.UTF-8", "en_GB.UTF-8", nullptr, QStringLiteral("sv")},   // LC_ALL over the rest
        {nullptr, nullptr, nullptr, "en_US.UTF-8", QStringLiteral("en")},
        {nullptr, nullptr, nullptr, "tlh_XX", QStringLiteral("sv")},
        {"tlh:xx", nullptr, nullptr, "en_US", QStringLiteral("en")},
        {"sv:en", nullptr, nullptr, nullptr, QStringLiteral("sv")},
        {"", nullptr, nullptr, "sv_FI@euro", QStringLiteral("sv")},
        {nullptr, nullptr, nullptr, nullptr, QStringLiteral("sv")},
    };
    for (const auto& c : cases) {
        Environment env;
        const char* values[] = {c.language, c.all, c.messages, c.lang};
        std::string row;
        for (std::size_t k = 0; k < kNames.size(); ++k)
            if (values[k]) {
                qputenv(kNames[k], values[k]);
                row += std::string(kNames[k]) + "=" + values[k] + " ";
            }
        EXPECT_EQ(languages::Choose(languages::UserLanguages()), c.expected) << row;
    }
}

TEST(UserLanguages, ANameInAnyOfItsForms)
{
    const struct {
        QStringList preferred;
        QString expected;
    } cases[] = {
        {{QStringLiteral("en-GB")}, QStringLiteral("en")},
        {{QStringLiteral("EN_us.utf8")}, QStringLiteral("en")},
        {{QStringLiteral("en@quot")}, QStringLiteral("en")},
        {{QStringLiteral("de-DE"), QStringLiteral("en")}, Expected("de", "en")},
        {{QStringLiteral("no_NO"), QStringLiteral("en")}, Expected("nb", "en")},
        {{QStringLiteral("C"), QStringLiteral("en")}, QStringLiteral("en")},
        {{QStringLiteral(""), QStringLiteral("-"), QStringLiteral("_")}, QStringLiteral("sv")},
        {{}, QStringLiteral("sv")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(languages::Choose(c.preferred), c.expected) << c.preferred.join(QLatin1Char(',')).toStdString();
}

} // namespace
} // namespace krusora
