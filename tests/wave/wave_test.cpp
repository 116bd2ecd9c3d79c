// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// The wave records, the six conversions and the transfers between records and fields.

#include "support/fake_fields.h"
#include "support/separators.h"
#include "wave/errors.h"
#include "wave/numtext.h"
#include "wave/wave.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace krusora {
namespace {

using test::FakeFields;
using test::SeparatorGuard;

TEST(Defaults, AreExtendedQuotientsOfTheExtendedTwoPi)
{
    const TWave w1 = DefaultWave1();
    const TWave w2 = DefaultWave2();
    EXPECT_EQ(w1.Amp, 3);
    EXPECT_EQ(w1.Omega, kTwoPi / 1.8L);
    EXPECT_EQ(w1.WaveNum, kTwoPi / 20);
    EXPECT_EQ(w1.Phase, 0);
    EXPECT_TRUE(w1.Show && w1.Points);
    EXPECT_EQ(w2.Amp, 2);
    EXPECT_EQ(w2.Omega, kTwoPi / 1.4L);
    EXPECT_EQ(w2.WaveNum, kTwoPi / 11);
    EXPECT_EQ(w2.Phase, kPi);
    EXPECT_TRUE(w2.Show && w2.Points);
}

struct FieldTable {
    Field field;
    const char* wave1;
    const char* wave2;
};

const FieldTable kAfterFill[] = {
    {Field::AMP, "3", "2"},
    {Field::TIME, "1.8", "1.4"},
    {Field::FREQ, "0.555555555555556", "0.714285714285715"},
    {Field::OMEGA, "3.49065850398866", "4.48798950512828"},
    {Field::LAMBDA, "20", "11"},
    {Field::INVLAMBDA, "0.0499999999999999", "0.0909090909090909"},
    {Field::WAVENUM, "0.314159265358979", "0.571198664289053"},
    {Field::PHASE, "0", "3.14159265358979"},
};

TEST(FirstFill, WritesWaveOnesTextsAndLeavesTheCheckBoxes)
{
    for (const Separators& sep : {Separators{".", ","}, Separators{",", "\u00A0"}}) {
        SeparatorGuard guard(sep);
        FakeFields f;
        f.SetChecked(Check::cbSHOW, true);
        TWave w1, w2;
        FirstFill(f, w1, w2);
        for (const auto& row : kAfterFill) {
            std::string expected = row.wave1;
            for (auto& c : expected)
                if (c == '.')
                    c = sep.decimal[0];
            EXPECT_EQ(f.Text(row.field), expected) << static_cast<int>(row.field);
        }
        EXPECT_EQ(w2.Omega, kTwoPi / 1.4L);
        const std::vector<Field> order = {Field::AMP,    Field::OMEGA,   Field::TIME,
                                          Field::FREQ,   Field::WAVENUM, Field::LAMBDA,
                                          Field::INVLAMBDA, Field::PHASE};
        EXPECT_EQ(f.writes, order);
    }
}

TEST(FillFields, WaveTwoShowsTheTableAtTheFirstSwitch)
{
    SeparatorGuard guard;
    FakeFields f;
    FillFields(f, DefaultWave2());
    for (const auto& row : kAfterFill)
        EXPECT_EQ(f.Text(row.field), row.wave2) << static_cast<int>(row.field);
}

struct ConversionRow {
    const char* name;
    void (*convert)(FormFields&);
    Field source;
    const char* text;
    Field first;
    const char* firstText;
    Field second;
    const char* secondText;
};
void PrintTo(const ConversionRow& row, std::ostream* os) { *os << row.name; }


const ConversionRow kConversions[] = {
    {"period_2", TIMEChange, Field::TIME, "2", Field::FREQ, "0.5", Field::OMEGA, "3.14159265358979"},
    {"wavelength_20", LAMBDAChange, Field::LAMBDA, "20", Field::INVLAMBDA, "0.05", Field::WAVENUM,
     "0.314159265358979"},
    {"omega_below_pi", OMEGAChange, Field::OMEGA, "3.14159265358979", Field::TIME, "2", Field::FREQ,
     "0.499999999999999"},
    {"frequency_half", FREQChange, Field::FREQ, "0.5", Field::TIME, "2", Field::OMEGA,
     "3.14159265358979"},
    {"inverse_wavelength", INVLAMBDAChange, Field::INVLAMBDA, "0.05", Field::LAMBDA, "20",
     Field::WAVENUM, "0.314159265358979"},
    {"wave_number", WAVENUMChange, Field::WAVENUM, "0.314159265358979", Field::LAMBDA, "20",
     Field::INVLAMBDA, "0.0499999999999999"},
    {"negative_period", TIMEChange, Field::TIME, "-4", Field::FREQ, "-0.25", Field::OMEGA,
     "-1.5707963267949"},
};

class Conversion : public ::testing::TestWithParam<ConversionRow> {};

TEST_P(Conversion, WritesBothTargetsInOrderAndKeepsTheSource)
{
    SeparatorGuard guard;
    const auto& row = GetParam();
    FakeFields f;
    f.Put(row.source, row.text);
    row.convert(f);
    EXPECT_EQ(f.Text(row.source), row.text);
    EXPECT_EQ(f.Text(row.first), row.firstText);
    EXPECT_EQ(f.Text(row.second), row.secondText);
    EXPECT_EQ(f.writes, (std::vector<Field>{row.first, row.second}));
}

TEST_P(Conversion, ZeroRaisesTheDivisionErrorBeforeAnyWrite)
{
    FakeFields f;
    f.Put(GetParam().source, "0");
    EXPECT_THROW(GetParam().convert(f), EZeroDivide);
    EXPECT_TRUE(f.writes.empty());
}

TEST_P(Conversion, AnUnreadableTextRaisesTheConversionErrorBeforeAnyWrite)
{
    FakeFields f;
    f.Put(GetParam().source, "1,8");
    try {
        GetParam().convert(f);
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "'1,8' is not a valid floating point value");
    }
    EXPECT_TRUE(f.writes.empty());
}

INSTANTIATE_TEST_SUITE_P(Table, Conversion, ::testing::ValuesIn(kConversions),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(Conversion, OverflowOfTheSecondResultLeavesTheFirstWritten)
{
    SeparatorGuard guard;
    FakeFields f;
    f.Put(Field::FREQ, "2E4931");   // 1/f is fine, f*2pi overflows
    EXPECT_THROW(FREQChange(f), EOverflow);
    EXPECT_EQ(f.Text(Field::TIME), "5E-4932");
    EXPECT_EQ(f.Text(Field::OMEGA), "1");
    f.writes.clear();
    f.Put(Field::TIME, "1E-4940");   // a denormal period: 1/T overflows first
    EXPECT_THROW(TIMEChange(f), EOverflow);
    EXPECT_TRUE(f.writes.empty());
}

TEST(CaptureWave, StoresEachValueAsReadAndStopsAtTheFirstBadText)
{
    SeparatorGuard guard;
    FakeFields f;
    f.Put(Field::AMP, "2.5");
    f.Put(Field::OMEGA, "7");
    f.Put(Field::WAVENUM, "abc");
    f.Put(Field::PHASE, "1");
    f.Put(Field::TIME, "99");   // typed without Enter: never captured
    TWave w = DefaultWave1();
    EXPECT_THROW(CaptureWave(f, w), EConvertError);
    EXPECT_EQ(w.Amp, 2.5L);
    EXPECT_EQ(w.Omega, 7);
    EXPECT_EQ(w.WaveNum, DefaultWave1().WaveNum);
    EXPECT_EQ(w.Phase, 0);

    f.Put(Field::WAVENUM, "0.5");
    f.SetChecked(Check::cbSHOW, false);
    CaptureWave(f, w);
    EXPECT_EQ(w.WaveNum, 0.5L);
    EXPECT_EQ(w.Phase, 1);
    EXPECT_FALSE(w.Show);
    EXPECT_TRUE(w.Points);
}

TEST(CaptureWave, AfterFillFieldsRoundsTheRealsToFifteenDigitsAndKeepsTheFlags)
{
    SeparatorGuard guard;
    FakeFields f;
    TWave original = DefaultWave2();
    original.Points = false;
    FillFields(f, original);
    TWave back;
    CaptureWave(f, back);
    EXPECT_EQ(back.Amp, 2);
    EXPECT_EQ(back.Omega, 4.48798950512828L);
    EXPECT_EQ(back.WaveNum, 0.571198664289053L);
    EXPECT_EQ(back.Phase, 3.14159265358979L);
    EXPECT_TRUE(back.Show);
    EXPECT_FALSE(back.Points);
}

TEST(FillFields, AZeroOmegaStopsTheFillAtItsConversion)
{
    SeparatorGuard guard;
    FakeFields f;
    TWave w = DefaultWave2();
    w.Omega = 0;
    w.Show = false;
    EXPECT_THROW(FillFields(f, w), EZeroDivide);
    EXPECT_EQ(f.Text(Field::AMP), "2");
    EXPECT_EQ(f.Text(Field::OMEGA), "0");
    EXPECT_EQ(f.Text(Field::TIME), "1");
    EXPECT_EQ(f.Text(Field::WAVENUM), "1");
    EXPECT_TRUE(f.Checked(Check::cbSHOW));
}

TEST(FillFields, AZeroWaveNumberStopsAfterThePeriodFields)
{
    SeparatorGuard guard;
    FakeFields f;
    TWave w = DefaultWave1();
    w.WaveNum = 0;
    EXPECT_THROW(FillFields(f, w), EZeroDivide);
    EXPECT_EQ(f.Text(Field::TIME), "1.8");
    EXPECT_EQ(f.Text(Field::WAVENUM), "0");
    EXPECT_EQ(f.Text(Field::LAMBDA), "20");   // the window's design text, never overwritten
    EXPECT_EQ(f.Text(Field::PHASE), "1");
}

} // namespace
} // namespace krusora
