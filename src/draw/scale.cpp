// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scale.h"

#include "font.h"

#include <cmath>

namespace krusora {

namespace {

double& Ratio()
{
    static double ratio = 1;   // pictures are drawn on the user-interface thread only
    return ratio;
}

} // namespace

double DeviceRatio() { return Ratio(); }

void SetDeviceRatio(double ratio)
{
    Ratio() = ratio > 0 ? ratio : 1;
    SetFontPixelSize(static_cast<int>(std::lround(11 * Ratio())));
}

Coord Scaled(int designPixels) { return std::lround(designPixels * Ratio()); }

MarkerSquare Marker() { return {Scaled(2), Scaled(6)}; }

} // namespace krusora
