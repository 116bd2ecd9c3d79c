// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the program asks of its platform before Qt starts, and of Qt once it has
// (platform_windows.cpp, platform_web.cpp, platform_other.cpp).

namespace krusora {

void PreparePlatform();
void PrepareApplication();

} // namespace krusora
