// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#include "examples.h"

#include "numtext.h"
#include "phrase.h"
#include "plain_fields.h"

#include <array>

namespace krusora {

std::span<const WaveExample> WaveExamples()
{
    static const std::array<WaveExample, 5> examples{{
        // Two equal waves travelling against each other: nodes a quarter wavelength from 0,
        // then every half wavelength, that never move.
        {KRUSORA_TR_NOOP("Examples", "&Stående våg"), {1, 2, 20, 0}, {1, 2, -20, 0}, 0, 50},
        // Frequencies 2 and 2,5 Hz at one speed: the sum swells and fades every 2 s.
        {KRUSORA_TR_NOOP("Examples", "S&vävning"), {1, 0.5L, 10, 0}, {1, 0.4L, 8, 0}, 0, 80},
        // Equal waves in phase: twice the amplitude.
        {KRUSORA_TR_NOOP("Examples", "&Konstruktiv interferens"), {1, 2, 20, 0}, {1, 2, 20, 0}, 0, 50},
        // Equal waves half a period apart: nothing.
        {KRUSORA_TR_NOOP("Examples", "&Destruktiv interferens"), {1, 2, 20, 0}, {1, 2, 20, kPi}, 0, 50},
        // One period, wavelengths 20 and 10.
        {KRUSORA_TR_NOOP("Examples", "&Olika våglängder"), {1, 2, 20, 0}, {1, 2, 10, 0}, 0, 50},
    }};
    return examples;
}

void FillExample(FormFields& f, const ExampleWave& w)
{
    f.SetText(Field::AMP, FloatToStr(w.amplitude));
    f.SetText(Field::TIME, FloatToStr(w.period));
    TIMEChange(f);
    f.SetText(Field::LAMBDA, FloatToStr(w.wavelength));
    LAMBDAChange(f);
    f.SetText(Field::PHASE, FloatToStr(w.phase));
    f.SetChecked(Check::cbSHOW, true);
    f.SetChecked(Check::cbN, false);
}

TWave ExampleRecord(const ExampleWave& w)
{
    PlainFields f;
    FillExample(f, w);
    TWave record;
    CaptureWave(f, record);
    return record;
}

} // namespace krusora
