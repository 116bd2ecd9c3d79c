// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop: no page around the window.
#include "host_page.h"

namespace krusora::page {

bool InBrowser() { return false; }

bool EnterFullScreen() { return false; }

void LeaveFullScreen() {}

void OnFullScreenLeft(std::function<void()>) {}

void Closed() {}

} // namespace krusora::page
