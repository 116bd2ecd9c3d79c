// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The straightforward composition, step by step as the design writes it: every field read
// at every use, every frame composed whole in a work picture and copied whole. Slow; the
// yardstick for the real drawing.

#include "draw/canvas.h"
#include "draw/picture.h"
#include "wave/fields.h"
#include "wave/wave.h"

#include <cstdint>
#include <vector>

namespace krusora::test {

void ReferenceBackground(Canvas& bg, const FormFields& f, const TWave& w1, const TWave& w2,
                         Extended xs, Extended ys);

// lineWidth > 1: each curve drawn as ReferenceWideLines draws it.
void ReferenceTick(FormFields& f, PictureSet& pictures, const TWave& w1, const TWave& w2,
                   const Canvas& bg, std::int32_t clockStep, Canvas& frameBitmap, int lineWidth = 1);

// The lines from (i - 1, rows[i - 1]) to (i, rows[i]) drawn one pixel wide (MoveTo, LineTo)
// on a blank picture with a margin, then every pixel of them painted as a square of side
// `width`, (width - 1) / 2 up and left of it: the plain way to a wide curve.
void ReferenceWideLines(Canvas& c, const std::vector<Coord>& rows, int width);

} // namespace krusora::test
