// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// X11 and Wayland: a window manager's own window menu cannot be extended from a program.
#include "system_menu.h"

namespace krusora {

void AppendSystemMenuItem(QWidget&, unsigned, const QString&) {}

bool PopupSystemMenu(QWidget&, QPoint) { return false; }

bool HasSystemMenu(QWidget&) { return false; }

unsigned SystemMenuCommand(const QByteArray&, const void*) { return 0; }

} // namespace krusora
