// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// A link's language: written only where the teacher chose one, read by its code in any case,
// an unknown code refused as any value the link cannot take; and every text of a report kept
// as templates that another language fills in as the program's own words do.

#include "link/lesson_link.h"
#include "link/panel_model.h"
#include "support/separators.h"
#include "wave/errors.h"
#include "wave/numtext.h"

#include <gtest/gtest.h>

#include <string>

namespace krusora {
namespace {

TEST(LinkLanguage, WrittenOnlyWhereChosen)
{
    test::SeparatorGuard guard;
    PanelModel m;
    EXPECT_EQ(WriteSetup(m).find("sprak"), std::string::npos);
    m.SetLanguage("fi");
    EXPECT_EQ(WriteSetup(m), "sprak=fi");
    m.SetText(Field::AMP, "2");
    PanelModel opened;
    const LinkReport report = ReadSetup(opened, WriteSetup(m));
    EXPECT_TRUE(report.Clean());
    EXPECT_EQ(opened.Language(), "fi");
    EXPECT_EQ(opened.Text(Field::AMP), "2");
}

TEST(LinkLanguage, ReadByItsCodeAndRefusedWhenUnknown)
{
    test::SeparatorGuard guard;
    const struct {
        const char* link;
        const char* language;   // null: refused
    } cases[] = {
        {"sprak=en", "en"}, {"SPRAK=De", "de"}, {"sprak=sv", "sv"}, {"sprak=uk&sprak=ar", "ar"},
        {"sprak=tlh", nullptr}, {"sprak=", nullptr}, {"sprak=en-GB", nullptr}, {"sprak=%00", nullptr},
    };
    for (const auto& c : cases) {
        PanelModel m;
        const LinkReport report = ReadSetup(m, std::string(c.link) + "&amp1=4");
        EXPECT_EQ(m.Text(Field::AMP), "4") << c.link;
        if (c.language) {
            EXPECT_TRUE(report.Clean()) << c.link;
            EXPECT_EQ(m.Language(), c.language) << c.link;
            continue;
        }
        EXPECT_EQ(m.Language(), "") << c.link;
        ASSERT_EQ(report.refused.size(), 1u) << c.link;
        const LinkReport::Refused& r = report.refused[0];
        EXPECT_EQ(r.className, "EConvertError");
        EXPECT_EQ(r.field, "Språk");
        EXPECT_NE(r.message.find("is not a valid language (sv, en, fi, nb, da, de, fr, es, ar, fa, uk)"), std::string::npos)
            << r.message;
        EXPECT_EQ(ReportLines(report).back(), "I länken: " + r.entry + " (Språk)");
    }
}

// Each template's words and arguments apart: another language's words, with the same values.
TEST(LinkLanguage, AReportInAnotherLanguagesWords)
{
    test::SeparatorGuard guard;
    PanelModel m;
    const LinkReport report = ReadSetup(m, "amp1=1%25x&per2=0&x3=1");
    const auto marked = [](const char* context, const char* source) { return std::string("[") + context + "]" + source; };
    const std::vector<std::string> lines = Texts(ReportPhrases(report), marked);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[1], "[Screens]Returnerat undantag: EConvertError");
    EXPECT_EQ(lines[2], "[Screens]Beskrivning: [Errors]'1%x' is not a valid floating point value")
        << "the value as typed, a % in it not taken for an argument";
    EXPECT_EQ(lines[3], "[Link]I länken: amp1=1%x ([Names][Names]Amplitud, våg 1)");
    EXPECT_EQ(lines[4], "[Link]I länken: per2=0 ([Names][Names]Periodtid, våg 2)");
    EXPECT_EQ(lines[5], "[Link]Okända namn i länken: x3");
    EXPECT_EQ(Texts(ReportPhrases(report)), ReportLines(report)) << "the program's own words are the templates filled";
}

TEST(Phrases, ArgumentsAreFilledOnceAndInTheirPlaces)
{
    const struct {
        const char *text;
        std::vector<std::string> args;
        const char* filled;
    } cases[] = {
        {"%1 (%2)", {"a", "b"}, "a (b)"},
        {"%2, %1", {"a", "b"}, "b, a"},
        {"%1", {"%2"}, "%2"},
        {"%1%1", {"x"}, "xx"},
        {"100 %", {}, "100 %"},
        {"%3 %0 %", {"a"}, "%3 %0 %"},
        {"", {"a"}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FillArgs(c.text, c.args), c.filled) << c.text;
}

} // namespace
} // namespace krusora
