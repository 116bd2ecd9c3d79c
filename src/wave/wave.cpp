// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#include "wave.h"

#include "errors.h"
#include "numtext.h"

namespace krusora {

TWave DefaultWave1()
{
    return {3, kTwoPi / 1.8L, kTwoPi / 20, 0, true, true};
}

TWave DefaultWave2()
{
    return {2, kTwoPi / 1.4L, kTwoPi / 11, kPi, true, true};
}

namespace {

Extended Read(const FormFields& f, Field field) { return StrToFloat(f.Text(field)); }

void Write(FormFields& f, Field field, Extended v) { f.SetText(field, FloatToStr(v)); }

} // namespace

std::int32_t ReadClockStep(const std::string& text)
{
    const std::int32_t step = StrToInt(text);
    if (step < 0)
        throw EConvertError(Phrase(KRUSORA_TR("Errors", "'%1' is not a valid integer value"), {text}));
    return step;
}

void TIMEChange(FormFields& f)
{
    const Extended T = Read(f, Field::TIME);
    Write(f, Field::FREQ, Div(1, T));
    Write(f, Field::OMEGA, Div(kTwoPi, T));
}

void FREQChange(FormFields& f)
{
    const Extended v = Read(f, Field::FREQ);
    Write(f, Field::TIME, Div(1, v));
    Write(f, Field::OMEGA, Mul(v, kTwoPi));
}

void OMEGAChange(FormFields& f)
{
    const Extended w = Read(f, Field::OMEGA);
    Write(f, Field::TIME, Div(kTwoPi, w));
    Write(f, Field::FREQ, Div(w, kTwoPi));
}

void LAMBDAChange(FormFields& f)
{
    const Extended l = Read(f, Field::LAMBDA);
    Write(f, Field::INVLAMBDA, Div(1, l));
    Write(f, Field::WAVENUM, Div(kTwoPi, l));
}

void INVLAMBDAChange(FormFields& f)
{
    const Extended s = Read(f, Field::INVLAMBDA);
    Write(f, Field::LAMBDA, Div(1, s));
    Write(f, Field::WAVENUM, Mul(s, kTwoPi));
}

void WAVENUMChange(FormFields& f)
{
    const Extended k = Read(f, Field::WAVENUM);
    Write(f, Field::LAMBDA, Div(kTwoPi, k));
    Write(f, Field::INVLAMBDA, Div(k, kTwoPi));
}

void CaptureWave(const FormFields& f, TWave& w)
{
    w.Amp = Read(f, Field::AMP);
    w.Omega = Read(f, Field::OMEGA);
    w.WaveNum = Read(f, Field::WAVENUM);
    w.Phase = Read(f, Field::PHASE);
    w.Show = f.Checked(Check::cbSHOW);
    w.Points = f.Checked(Check::cbN);
}

namespace {

void FillTexts(FormFields& f, const TWave& w)
{
    Write(f, Field::AMP, w.Amp);
    Write(f, Field::OMEGA, w.Omega);
    OMEGAChange(f);
    Write(f, Field::WAVENUM, w.WaveNum);
    WAVENUMChange(f);
    Write(f, Field::PHASE, w.Phase);
}

} // namespace

void FillFields(FormFields& f, const TWave& w)
{
    FillTexts(f, w);
    f.SetChecked(Check::cbSHOW, w.Show);
    f.SetChecked(Check::cbN, w.Points);
}

void FirstFill(FormFields& f, TWave& wave1, TWave& wave2)
{
    wave1 = DefaultWave1();
    wave2 = DefaultWave2();
    FillTexts(f, wave1);
}

} // namespace krusora
