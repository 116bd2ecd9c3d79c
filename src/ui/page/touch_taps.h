// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The browser only (touch_taps_web.cpp): two taps far apart are two taps, not a double click.

namespace krusora::page {

// From now on, for every window.
void KeepTapsApart();

} // namespace krusora::page
