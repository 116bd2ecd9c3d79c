// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's own system menu, where the platform lets a program extend it (Windows:
// system_menu_windows.cpp). Elsewhere (system_menu_other.cpp) there is none to reach, and the
// window shows a menu of its own in its place.

#include <QByteArray>
#include <QPoint>
#include <QString>

class QWidget;

namespace krusora {

// The window's system menu as the platform makes it, then a separator and an item of this
// command and caption after the platform's own items. No result is tested: a refusal leaves
// the menu as it is.
void AppendSystemMenuItem(QWidget& window, unsigned command, const QString& caption);

// The system menu at a point of the screen (in Qt's device-independent pixels), the choice
// sent to the window as the platform sends any choice of it. False where there is none.
bool PopupSystemMenu(QWidget& window, QPoint globalPos);

// Whether the window has a system menu the program extends (then the tools of the pictures go
// into a menu of their own).
bool HasSystemMenu(QWidget& window);

// The command of a system-menu choice that a native message carries, 0 if it carries none.
unsigned SystemMenuCommand(const QByteArray& eventType, const void* message);

} // namespace krusora
