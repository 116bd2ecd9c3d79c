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

namespace krusora::test {

void ReferenceBackground(Canvas& bg, const FormFields& f, const TWave& w1, const TWave& w2,
                         Extended xs, Extended ys);

void ReferenceTick(FormFields& f, PictureSet& pictures, const TWave& w1, const TWave& w2,
                   const Canvas& bg, std::int32_t clockStep, Canvas& frameBitmap);

} // namespace krusora::test
