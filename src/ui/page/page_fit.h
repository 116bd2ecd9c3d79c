// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The browser only (page_fit_web.cpp): the restored window shrunk to fit a smaller page.

namespace krusora::page {

// Before the window is made; from then on the page's size is followed.
void FitWindowToPage();

} // namespace krusora::page
