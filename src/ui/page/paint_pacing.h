// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The browser only (paint_pacing_web.cpp): widgets painted once a display frame.

namespace krusora::page {

// From now on, for every window.
void PacePaintsToFrames();

} // namespace krusora::page
