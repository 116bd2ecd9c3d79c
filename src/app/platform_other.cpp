// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// X11 and Wayland: Qt's choices as they are; FreeType draws the pictures' text already.
#include "platform.h"

namespace krusora {

void PreparePlatform() {}

void PrepareApplication() {}

} // namespace krusora
