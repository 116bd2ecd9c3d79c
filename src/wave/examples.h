// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Ready-made pairs of waves for a lesson on interference: each gives both waves and the space
// interval. A wave is given as a teacher gives it, by amplitude, period, wavelength and
// initial phase, and goes into the fields as typed there: the period and the wavelength
// converted by the fields' own conversions, so that the fields show round numbers. A wave
// that travels towards smaller x has a negative wavelength (and so a negative inverse
// wavelength and wave number).

#include "fields.h"
#include "real.h"
#include "wave.h"

#include <span>

namespace krusora {

struct ExampleWave {
    Extended amplitude, period, wavelength, phase;
};

struct WaveExample {
    const char* caption;   // the menu's, with its accelerator (translated under "Examples")
    ExampleWave wave1, wave2;
    Extended x1, x2;       // the space interval
};

// Standing wave, beats, constructive and destructive interference, different wavelengths.
std::span<const WaveExample> WaveExamples();

// Types the wave into the fields (amplitude; period, then its conversion; wavelength, then its
// conversion; phase) and sets the boxes: its curve drawn, no markers.
void FillExample(FormFields& f, const ExampleWave& w);

// The record of the wave as a start captures it from those fields.
TWave ExampleRecord(const ExampleWave& w);

} // namespace krusora
