// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything a setup holds as one text, the records bit for bit, for comparing two programs: the
// wave in the fields as a start captures it from them (its record waits for that start).

#include "link/setup_target.h"
#include "wave/real.h"

#include <cstdint>
#include <sstream>
#include <string>

namespace krusora::test {

inline std::string Bits(Extended v)
{
    std::uint64_t significand = 0;
    std::uint16_t signExponent = 0;
    ExtendedToBits(v, significand, signExponent);
    std::ostringstream s;
    s << std::hex << signExponent << ':' << significand;
    return s.str();
}

// `shownForms`: also the texts of the forms that are shown only (period, frequency, wavelength,
// inverse wavelength), which a start never reads.
inline std::string SetupState(const SetupTarget& m, bool shownForms = true)
{
    std::ostringstream s;
    for (const Field f : {Field::AMP, Field::TIME, Field::FREQ, Field::OMEGA, Field::LAMBDA, Field::INVLAMBDA,
                          Field::WAVENUM, Field::PHASE, Field::X1, Field::X2, Field::CLOCK, Field::PERF,
                          Field::XSCALE, Field::YSCALE}) {
        const bool shownOnly = f == Field::TIME || f == Field::FREQ || f == Field::LAMBDA || f == Field::INVLAMBDA;
        if (shownForms || !shownOnly)
            s << m.Text(f);
        s << '|';
    }
    for (const Check c : {Check::cbSHOW, Check::cbN, Check::cbSUPER, Check::cbSuperN, Check::cbAutoHide})
        s << m.Checked(c);
    s << " tab " << m.TabIndex() << " step " << m.UpdateInterval() << " example " << m.Example() << " width "
      << m.LineWidth() << " light " << m.LightPictures() << " running " << m.Running();
    for (int k = 0; k < 2; ++k) {
        TWave r = m.Record(k);
        if (k == m.TabIndex()) {
            try {
                CaptureWave(m, r);
            } catch (...) {
                s << " [fields do not read]";
                continue;
            }
        }
        s << " [" << Bits(r.Amp) << ' ' << Bits(r.Omega) << ' ' << Bits(r.WaveNum) << ' ' << Bits(r.Phase) << ' '
          << r.Show << r.Points << ']';
    }
    return s.str();
}

} // namespace krusora::test
