// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The background of a run: black, a white axis across the middle, dark grey grid lines at
// the x grid positions (labelled under the axis) and at whole multiples of the y scale
// above and below the axis (labelled at the left edge).

#include "canvas.h"
#include "wave/fields.h"
#include "wave/real.h"
#include "wave/wave.h"

namespace krusora {

// Draws the background into bg, first sized to the picture IM1 (FormFields' picture size).
// xs and ys are the grid spacings read by the start. X1 and X2 are read from their fields,
// X2 once for the count of x grid lines. An error ends the drawing where it arises, what was
// drawn before it staying: an unreadable X2 after the fill and the axis, X1 equal to X2 at
// the first column, a zero xs or ys at its count, amplitudes that cancel at the first row.
void BuildBackground(Canvas& bg, const FormFields& f, const TWave& wave1, const TWave& wave2,
                     Extended xs, Extended ys);

} // namespace krusora
