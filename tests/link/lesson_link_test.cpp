// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// A lesson in a link on the window's start-up state in plain values: what each name does,
// what the panel refuses, and setups that come back exactly from the link they give.

#include "link/lesson_link.h"
#include "link/link_text.h"
#include "link/panel_model.h"
#include "support/separators.h"
#include "support/setup_state.h"
#include "wave/examples.h"
#include "wave/numtext.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace krusora {
namespace {

std::string State(const PanelModel& m) { return test::SetupState(m); }

// A model opened with a link, started where the link asks for it.
PanelModel Opened(const std::string& link, LinkReport* report = nullptr)
{
    PanelModel m;
    const LinkReport r = ReadSetup(m, link);
    if (r.Clean() && r.start)
        m.SetRunning(true);
    if (report)
        *report = r;
    return m;
}

class LessonLink : public ::testing::Test {
protected:
    test::SeparatorGuard guard;
};

TEST_F(LessonLink, EachNameGoesWhereThePanelHasIt)
{
    const struct {
        const char* link;
        std::function<bool(const PanelModel&)> holds;
    } cases[] = {
        {"amp1=2.5", [](const PanelModel& m) { return m.Text(Field::AMP) == "2.5"; }},
        {"per1=2", [](const PanelModel& m) {
             return m.Text(Field::TIME) == "2" && m.Text(Field::FREQ) == "0.5" && m.Text(Field::OMEGA) == "3.14159265358979";
         }},
        {"frek1=0.5", [](const PanelModel& m) { return m.Text(Field::TIME) == "2" && m.Text(Field::FREQ) == "0.5"; }},
        {"vfrek1=3.14159265358979", [](const PanelModel& m) {
             return m.Text(Field::TIME) == "2" && m.Text(Field::FREQ) == "0.499999999999999";   // as Enter gives it
         }},
        {"vl1=10", [](const PanelModel& m) { return m.Text(Field::INVLAMBDA) == "0.1" && m.Text(Field::WAVENUM) == "0.628318530717959"; }},
        {"ivl1=0.1", [](const PanelModel& m) { return m.Text(Field::LAMBDA) == "10"; }},
        {"vt1=0.628318530717959", [](const PanelModel& m) { return m.Text(Field::LAMBDA) == "9.99999999999999"; }},
        {"fas1=-1.5", [](const PanelModel& m) { return m.Text(Field::PHASE) == "-1.5"; }},
        {"rita1=0&punkt1=nej", [](const PanelModel& m) {
             return !m.Checked(Check::cbSHOW) && !m.Checked(Check::cbN) && !m.Record(0).Show && !m.Record(0).Points;
         }},
        // Wave 2 is in its record while the fields show wave 1.
        {"amp2=5&per2=2&vl2=-8&fas2=0&punkt2=0", [](const PanelModel& m) {
             const TWave& r = m.Record(1);
             return m.Text(Field::AMP) == "3" && r.Amp == 5 && r.Omega == StrToFloat("3.14159265358979") &&
                    r.WaveNum == StrToFloat("-0.785398163397448") && r.Phase == 0 && r.Show && !r.Points;
         }},
        {"x1=-10&x2=1E2&klocka=2.25&xskala=5&yskala=0.5", [](const PanelModel& m) {
             return m.Text(Field::X1) == "-10" && m.Text(Field::X2) == "1E2" && m.Text(Field::CLOCK) == "2.25" &&
                    m.Text(Field::XSCALE) == "5" && m.Text(Field::YSCALE) == "0.5";
         }},
        {"super=0&superpunkt=0&dolj=0", [](const PanelModel& m) {
             return !m.Checked(Check::cbSUPER) && !m.Checked(Check::cbSuperN) && !m.Checked(Check::cbAutoHide);
         }},
        {"intervall=20&linje=3&ljus=ja&start=1", [](const PanelModel& m) {
             return m.UpdateInterval() == 20 && m.Text(Field::PERF) == "20" && m.LineWidth() == 3 && m.LightPictures() && m.Running();
         }},
        {"flik=2", [](const PanelModel& m) { return m.TabIndex() == 1 && m.Text(Field::AMP) == "2" && m.Text(Field::TIME) == "1.4"; }},
        {"flik=2&amp2=4&amp1=6", [](const PanelModel& m) { return m.Text(Field::AMP) == "4" && m.Record(0).Amp == 6; }},
        // A later form of a group converts over an earlier one, as in the panel.
        {"per1=2&frek1=4", [](const PanelModel& m) { return m.Text(Field::TIME) == "0.25" && m.Text(Field::FREQ) == "4"; }},
        // A stored form keeps a value of 0, as the panel keeps a typed one.
        {"vfrek1=0", [](const PanelModel& m) { return m.Text(Field::OMEGA) == "0" && m.Text(Field::TIME) == "1.8"; }},
        {"AMP1=7", [](const PanelModel& m) { return m.Text(Field::AMP) == "7"; }},
    };
    for (const auto& c : cases) {
        LinkReport report;
        const PanelModel m = Opened(c.link, &report);
        EXPECT_TRUE(report.Clean()) << c.link << ": " << (ReportLines(report).empty() ? "" : ReportLines(report).back());
        EXPECT_TRUE(c.holds(m)) << c.link << ": " << State(m);
    }
}

TEST_F(LessonLink, ANumberGoesIntoAFieldWithTheLocalesSeparator)
{
    test::SeparatorGuard swedish({",", "\xC2\xA0"});
    const PanelModel m = Opened("amp1=2.5&per1=2&klocka=0.125");
    EXPECT_EQ(m.Text(Field::AMP), "2,5");
    EXPECT_EQ(m.Text(Field::FREQ), "0,5");
    EXPECT_EQ(m.Text(Field::CLOCK), "0,125");
}

TEST_F(LessonLink, AnExampleByNumberOrNameStartsUnlessTheLinkSaysNot)
{
    PanelModel shown;
    shown.FillExample(1);
    shown.SetRunning(true);
    for (const char* link : {"exempel=2", "exempel=svavning", "exempel=Sv%C3%A4vning", "exempel=SVÄV"})
        EXPECT_EQ(State(Opened(link)), State(shown)) << link;
    shown.SetRunning(false);
    EXPECT_EQ(State(Opened("exempel=2&start=0")), State(shown));
    ASSERT_EQ(ExampleNames().size(), WaveExamples().size());
    for (std::size_t k = 0; k < ExampleNames().size(); ++k)
        EXPECT_EQ(Opened("exempel=" + ExampleNames()[k]).Example(), static_cast<int>(k));
}

// What the panel refuses is left out with the panel's own error, naming the field; the rest of
// the link goes in; nothing starts.
TEST_F(LessonLink, RefusedValuesAreNamedAndTheRestGoesIn)
{
    const struct {
        const char* link;
        const char* className;
        const char* message;
        const char* field;
    } cases[] = {
        {"amp1=abc", "EConvertError", "'abc' is not a valid floating point value", "Amplitud, våg 1"},
        {"amp1=1,5", "EConvertError", "'1,5' is not a valid floating point value", "Amplitud, våg 1"},
        {"per1=0", "EZeroDivide", "Floating point division by zero", "Periodtid, våg 1"},
        {"ivl2=0", "EZeroDivide", "Floating point division by zero", "Inverterad våglängd, våg 2"},
        {"per2=1E-4940", "EOverflow", "Floating point overflow", "Periodtid, våg 2"},
        {"klocka=", "EConvertError", "'' is not a valid floating point value", "Klocka"},
        {"intervall=-5", "EConvertError", "'-5' is not a valid integer value", "Uppdateringsintervall (ms)"},
        {"intervall=2.5", "EConvertError", "'2.5' is not a valid integer value", "Uppdateringsintervall (ms)"},
        {"rita1=kanske", "EConvertError", "'kanske' is not a valid boolean value", "Rita denna våg, våg 1"},
        {"linje=4", "EConvertError", "'4' is not a valid line width (1, 2 or 3)", "Linjebredd"},
        {"flik=3", "EConvertError", "'3' is not a valid tab (1 or 2)", "Våg 1, Våg 2"},
        {"exempel=9", "EConvertError", "'9' is not a valid example (1 to 5, or its name)", "Exempel"},
        {"exempel=interferens", "EConvertError", "'interferens' is not a valid example (1 to 5, or its name)", "Exempel"},
        {"exempel=s", "EConvertError", "'s' is not a valid example (1 to 5, or its name)", "Exempel"},
    };
    for (const auto& c : cases) {
        const std::string link = std::string(c.link) + "&amp2=4&start=1";
        LinkReport report;
        const PanelModel m = Opened(link, &report);
        ASSERT_EQ(report.refused.size(), 1u) << link;
        EXPECT_EQ(report.refused[0].className, c.className) << link;
        EXPECT_EQ(report.refused[0].message, c.message) << link;
        EXPECT_EQ(report.refused[0].field, c.field) << link;
        EXPECT_EQ(report.refused[0].entry, c.link) << link;
        EXPECT_EQ(m.Record(1).Amp, 4) << "the rest goes in: " << link;
        EXPECT_FALSE(m.Running()) << link;
        const auto lines = ReportLines(report);
        ASSERT_EQ(lines.size(), 4u);
        EXPECT_EQ(lines[1], std::string("Returnerat undantag: ") + c.className);
        EXPECT_EQ(lines[3], std::string("I länken: ") + c.link + " (" + c.field + ")");
    }
    // A refused form leaves its group as it was: no half of a conversion.
    PanelModel before;
    EXPECT_EQ(State(Opened("per1=0&amp1=abc&rita2=2")), State(before));
}

TEST_F(LessonLink, UnknownNamesAreListedOnceAndIgnored)
{
    LinkReport report;
    const PanelModel m = Opened("https://skolan.se/#foo=1&amp1=2&bar&foo=3&amp3=1&x3=2&start=1", &report);
    EXPECT_TRUE(report.refused.empty());
    EXPECT_EQ(report.unknown, (std::vector<std::string>{"foo", "bar", "amp3", "x3"}));
    EXPECT_EQ(m.Text(Field::AMP), "2");
    EXPECT_FALSE(m.Running()) << "the screen that lists them stays until a start";
    EXPECT_EQ(ReportLines(report).back(), "Okända namn i länken: foo, bar, amp3, x3");
}

TEST_F(LessonLink, EmptyHugeAndEndlessLinks)
{
    PanelModel start;
    LinkReport report;
    for (const char* link : {"", "#", "https://skolan.se/krusora/", "&&&"}) {
        EXPECT_EQ(State(Opened(link, &report)), State(start)) << link;
        EXPECT_TRUE(report.Clean() && ReportLines(report).empty()) << link;
    }
    // Over the longest link: nothing read, and said why.
    const std::string tooLong = "amp1=2&" + std::string(kMaxLinkLength, 'a');
    EXPECT_EQ(State(Opened(tooLong, &report)), State(start));
    EXPECT_EQ(report.tooLong, tooLong.size());
    EXPECT_EQ(ReportLines(report)[0], "Länken är för lång och lästes inte.");
    // Just within it: tens of thousands of names, all different, read in one go; the screen
    // shows a few.
    std::string many;
    for (int k = 0; many.size() < kMaxLinkLength - 20; ++k)
        many += "n" + std::to_string(k) + "&";
    Opened(many + "amp1=9", &report);
    EXPECT_GT(report.unknown.size(), 5000u);
    EXPECT_LT(ReportLines(report).back().size(), 200u);
    // A value as long as the link: refused, its text cut on the screen.
    const PanelModel m = Opened("amp1=" + std::string(kMaxLinkLength - 10, '9') + "x", &report);
    EXPECT_EQ(m.Text(Field::AMP), "3");
    for (const std::string& line : ReportLines(report))
        EXPECT_LT(line.size(), 300u);
}

// ---- Written and read back -------------------------------------------------------------------

void Type(PanelModel& m, Field f, const char* text, void (*enter)(FormFields&) = nullptr)
{
    m.SetText(f, text);
    if (enter)
        enter(m);
}

TEST_F(LessonLink, NothingChangedIsAnEmptyLinkAndAChangeIsReadable)
{
    PanelModel m;
    EXPECT_EQ(WriteSetup(m), "");
    Type(m, Field::AMP, "2");
    Type(m, Field::TIME, "1.5", TIMEChange);
    m.SetRunning(true);
    EXPECT_EQ(WriteSetup(m), "amp1=2&per1=1.5&start=1");
    PanelModel example;
    example.FillExample(1);
    example.SetRunning(true);
    EXPECT_EQ(WriteSetup(example), "exempel=svavning");
}

// Each setup comes back whole from its link: every text, box and record bit for bit.
TEST_F(LessonLink, SetupsComeBackExactlyFromTheirLinks)
{
    const struct {
        const char* what;
        std::function<void(PanelModel&)> make;
    } cases[] = {
        {"a period typed and converted", [](PanelModel& m) { Type(m, Field::TIME, "2", TIMEChange); }},
        {"a frequency", [](PanelModel& m) { Type(m, Field::FREQ, "0.3", FREQChange); }},
        {"an angular frequency of 21 digits, typed",
         [](PanelModel& m) { Type(m, Field::OMEGA, "3.14159265358979323846", OMEGAChange); }},
        {"an inverse wavelength and a wave number",
         [](PanelModel& m) {
             Type(m, Field::INVLAMBDA, "0.04", INVLAMBDAChange);
             Type(m, Field::WAVENUM, "0.7", WAVENUMChange);
         }},
        {"wave 2 edited on its tab, then back to wave 1",
         [](PanelModel& m) {
             m.SelectTab(1);
             Type(m, Field::AMP, "0.75");
             Type(m, Field::LAMBDA, "-11", LAMBDAChange);
             m.SetChecked(Check::cbN, false);
             m.SelectTab(0);
         }},
        {"tab 2 shown, wave 1 still at its start", [](PanelModel& m) { m.SelectTab(1); }},
        {"tab 2, with a 25-digit amplitude",
         [](PanelModel& m) {
             m.SelectTab(1);
             Type(m, Field::AMP, "1.234567890123456789012345");
         }},
        {"an example, then a value back to the start's",
         [](PanelModel& m) {
             m.FillExample(2);
             m.SetRunning(true);
             Type(m, Field::AMP, "3");
         }},
        {"an example on tab 2, stopped", [](PanelModel& m) {
             m.SelectTab(1);
             m.FillExample(4);
         }},
        {"the rest of the panel and the tools",
         [](PanelModel& m) {
             Type(m, Field::X1, "-25");
             Type(m, Field::X2, "25.5");
             Type(m, Field::CLOCK, "12.35");
             Type(m, Field::XSCALE, "2.5");
             Type(m, Field::YSCALE, "0.25");
             m.SetChecked(Check::cbSUPER, false);
             m.SetChecked(Check::cbSuperN, false);
             m.SetChecked(Check::cbAutoHide, false);
             m.SetUpdateInterval(0);
             m.SetLineWidth(2);
             m.SetLightPictures(true);
         }},
    };
    for (const auto& c : cases) {
        PanelModel m;
        c.make(m);
        const std::string link = WriteSetup(m);
        LinkReport report;
        const PanelModel opened = Opened(link, &report);
        EXPECT_TRUE(report.Clean()) << c.what << ": " << link;
        EXPECT_EQ(State(opened), State(m)) << c.what << ": " << link;
    }
}

// The same setups in Swedish: written with full stops, read back into fields with commas.
TEST_F(LessonLink, ALinkFromOneLocaleOpensInAnother)
{
    std::string link;
    TWave swedishWave;
    {
        test::SeparatorGuard sv({",", "\xC2\xA0"});
        PanelModel swedish;
        Type(swedish, Field::TIME, "2,5", TIMEChange);
        Type(swedish, Field::CLOCK, "1,25");
        link = WriteSetup(swedish);
        CaptureWave(swedish, swedishWave);
    }
    EXPECT_EQ(link, "per1=2.5&klocka=1.25");
    PanelModel english = Opened(link);
    EXPECT_EQ(english.Text(Field::OMEGA), "2.51327412287183");
    TWave englishWave;
    CaptureWave(english, englishWave);
    EXPECT_EQ(englishWave.Omega, swedishWave.Omega);
}

// A period typed without Enter changes no wave: the link carries the wave, and the fields of the
// opened program agree with it.
TEST_F(LessonLink, APeriodTypedWithoutEnterIsNotTheWave)
{
    PanelModel m;
    Type(m, Field::TIME, "7");
    Type(m, Field::OMEGA, "2");
    const std::string link = WriteSetup(m);
    EXPECT_EQ(link, "vfrek1=2");
    const PanelModel opened = Opened(link);
    EXPECT_EQ(opened.Text(Field::OMEGA), "2");
    EXPECT_EQ(opened.Text(Field::TIME), "3.14159265358979");
}

} // namespace
} // namespace krusora
