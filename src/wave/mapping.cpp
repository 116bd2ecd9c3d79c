// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#include "mapping.h"

#include "numtext.h"

namespace krusora {

Extended Lx(const FormFields& f, std::int64_t i)
{
    ScreenMap m;
    m.X2 = StrToFloat(f.Text(Field::X2));   // d := X2 - X1 reads X2 first
    m.X1 = StrToFloat(f.Text(Field::X1));
    m.W = f.PictureWidth();
    return m.Lx(i);
}

std::int64_t Sx(const FormFields& f, Extended x)
{
    ScreenMap m;
    m.X1 = StrToFloat(f.Text(Field::X1));   // x - X1 comes first
    m.X2 = StrToFloat(f.Text(Field::X2));
    m.W = f.PictureWidth();
    return m.Sx(x);
}

std::int64_t Sy(const FormFields& f, const TWave& wave1, const TWave& wave2, Extended y)
{
    ScreenMap m;
    m.S = Add(wave1.Amp, wave2.Amp);
    m.H = f.PictureHeight();
    return m.Sy(y);
}

} // namespace krusora
