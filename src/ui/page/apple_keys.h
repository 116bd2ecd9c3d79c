// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The browser only (apple_keys_web.cpp): the side panel's accelerators on a Mac or an iPad.

namespace krusora::page {

// Before Qt starts listening to the page's keys.
void TakeAppleAltLetters();

} // namespace krusora::page
