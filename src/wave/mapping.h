// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The wave formula and the mapping between picture pixels and world coordinates.
// Column 0 is a picture's left edge and row 0 its top; y = S maps to row 0, y = 0 to the
// row nearest H/2 and y = -S to row H, with S = Wave1.Amp + Wave2.Amp for all pictures.
// Every operation raises the errors of the checked arithmetic (real.h) and nothing else.

#include "fields.h"
#include "real.h"
#include "wave.h"

#include <cstdint>

namespace krusora {

// The argument of the sine, (t*Omega - kx) + Phase in that order, with the product kx as
// the caller forms it: x*WaveNum at a place (PlaceKx), d*(j*WaveNum) at grid point j of
// spacing d (GridKx). Every operation may raise only the overflow error, so the order in
// which the two products are formed shows in no result.
inline Extended WaveArgument(const TWave& w, Extended t, Extended kx) { return Add(Sub(Mul(t, w.Omega), kx), w.Phase); }
inline Extended PlaceKx(const TWave& w, Extended x) { return Mul(x, w.WaveNum); }
inline Extended GridKx(const TWave& w, Extended d, std::int64_t j) { return Mul(d, Mul(static_cast<Extended>(j), w.WaveNum)); }

// Amp * Sin((t*Omega - x*WaveNum) + Phase), in exactly that order of operations.
inline Extended WaveValue(const TWave& w, Extended x, Extended t) { return Mul(Sin(WaveArgument(w, t, PlaceKx(w, x))), w.Amp); }

// The height of a marker: the same at grid point j, the product formed as d*(j*WaveNum).
inline Extended GridValue(const TWave& w, Extended d, std::int64_t j, Extended t)
{
    return Mul(Sin(WaveArgument(w, t, GridKx(w, d, j))), w.Amp);
}

// The mapping for given values of the space interval, picture size and half-range.
// Columns and rows are the exact nearest integers (ties to even) in 64 bits: a place far
// outside the picture maps to a far-away column rather than a wrapped-around one.
struct ScreenMap {
    Extended X1 = 0, X2 = 0;
    Extended W = 0, H = 0;   // picture width and height in pixels
    Extended S = 0;          // Wave1.Amp + Wave2.Amp

    // (d*i)/W + X1 with d = X2 - X1: the place shown at column i.
    Extended Lx(std::int64_t i) const
    {
        return Add(Div(Mul(Sub(X2, X1), static_cast<Extended>(i)), W), X1);
    }
    // Round(((x - X1)*W)/(X2 - X1)): the column that shows x.
    std::int64_t Sx(Extended x) const { return Round(Div(Mul(Sub(x, X1), W), Sub(X2, X1))); }
    // Round(((S - y)*H)/(S*2)): the row that shows y.
    std::int64_t Sy(Extended y) const { return Round(Div(Mul(Sub(S, y), H), Mul(S, 2))); }
};

// The same operations reading X1, X2 and the picture size afresh from the window.
Extended Lx(const FormFields& f, std::int64_t i);
std::int64_t Sx(const FormFields& f, Extended x);
std::int64_t Sy(const FormFields& f, const TWave& wave1, const TWave& wave2, Extended y);

// The last index N of the grid positions x_j = j*d, j = 0..N: Ceil(X2/d). They start at 0
// whatever X1 is, and reach the first multiple of d at or beyond X2; N < 0 means none.
inline std::int64_t GridCount(Extended X2, Extended d) { return Ceil(Div(X2, d)); }

} // namespace krusora
