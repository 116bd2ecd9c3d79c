// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two waves' records and the relations between the alternative forms of their
// quantities: period / frequency / angular frequency and wavelength / inverse wavelength /
// wave number. Only the angular frequency and the wave number are stored.

#include "fields.h"
#include "real.h"

#include <cstdint>
#include <string>

namespace krusora {

// One wave's captured parameters; y = Amp * sin(Omega*t - WaveNum*x + Phase).
struct TWave {
    Extended Amp = 0;
    Extended Omega = 0;     // radians per second of the simulation clock
    Extended WaveNum = 0;   // radians per unit of the space axis
    Extended Phase = 0;     // radians
    bool Show = false;      // draw the curve
    bool Points = false;    // draw the markers at the grid points
};

// The extended values nearest to 2*pi and pi.
inline constexpr Extended kTwoPi = 6.283185307179586476925286766559005768L;
inline constexpr Extended kPi = 3.141592653589793238462643383279502884L;

// Period 1.8 s, wavelength 20; and period 1.4 s, wavelength 11, phase pi. The quotients
// are extended quotients of the extended 2*pi, not exact quotients rounded.
TWave DefaultWave1();
TWave DefaultWave2();

// The six conversions: each reads its field with StrToFloat, then writes the other two of
// its group with FloatToStr, both computed from the value read (not from the first text
// written). The source keeps its text. A text that does not read raises EConvertError
// before any write; 0 raises the division error before any write; an overflow of the
// second result leaves the first written.
void TIMEChange(FormFields& f);        // FREQ := 1/T,  OMEGA := 2pi/T
void FREQChange(FormFields& f);        // TIME := 1/f,  OMEGA := f*2pi
void OMEGAChange(FormFields& f);       // TIME := 2pi/w, FREQ := w/2pi
void LAMBDAChange(FormFields& f);      // INVLAMBDA := 1/l, WAVENUM := 2pi/l
void INVLAMBDAChange(FormFields& f);   // LAMBDA := 1/s, WAVENUM := s*2pi
void WAVENUMChange(FormFields& f);     // LAMBDA := 2pi/k, INVLAMBDA := k/2pi

// The clock step in milliseconds that an update interval text gives: StrToInt, with a
// negative step refused as no integer (a clock running backwards on a timer of 49 days).
std::int32_t ReadClockStep(const std::string& text);

// Reads AMP, OMEGA, WAVENUM, PHASE, cbSHOW, cbN into w, each stored as soon as it is read:
// a text that does not read ends the capture with the earlier values already stored.
void CaptureWave(const FormFields& f, TWave& w);

// Writes w into AMP, OMEGA (then OMEGAChange), WAVENUM (then WAVENUMChange), PHASE, then
// sets cbSHOW and cbN. A zero Omega or WaveNum stops it at that conversion.
void FillFields(FormFields& f, const TWave& w);

// The first fill when the window is created: both records get their defaults, then the
// texts of wave 1 are written (FillFields without the check boxes, which start checked).
void FirstFill(FormFields& f, TWave& wave1, TWave& wave2);

} // namespace krusora
