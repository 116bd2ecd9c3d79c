// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the program asks of its platform before Qt starts (platform_windows.cpp,
// platform_other.cpp).

namespace krusora {

void PreparePlatform();

} // namespace krusora
