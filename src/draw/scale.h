// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures are drawn in device pixels. On a display of device pixel ratio r, each fixed
// distance or size of the design (the message screens' line pitch, the labels' offsets, the
// marker square) is r times its design pixels, rounded, as the text grows with the font;
// lines stay one device pixel thin. At ratio 1 every figure is the design's.

#include "canvas.h"

namespace krusora {

double DeviceRatio();
// The ratio, and with it the font's character height: 11 × ratio pixels, rounded.
void SetDeviceRatio(double ratio);

// A design distance at the current ratio: round(pixels × ratio), halves away from zero.
Coord Scaled(int designPixels);

// The white square of a marker at column c, row r: [c - Left, c - Left + Side) across and
// the same down; 2 and 6 at ratio 1.
struct MarkerSquare {
    Coord Left;
    Coord Side;
};
MarkerSquare Marker();

} // namespace krusora
