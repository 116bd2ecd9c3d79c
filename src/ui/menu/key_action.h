// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A key of the window's as an action: its key sequences held by the action, so that a menu
// holding it shows the first of them, and the keys screen names them all, as Qt writes keys
// in the language shown.

#include <QKeySequence>
#include <QList>

#include <functional>
#include <string>
#include <vector>

class QAction;
class QWidget;

namespace krusora {

enum class KeyRepeat { Once, Repeats };

// An action on `window` that `keys` trigger wherever the keyboard is in it (but where a
// control takes the key itself: a field its letters and Ctrl+C). A key held down triggers it
// once, or at the keyboard's rate where it `Repeats`.
QAction* AddKeyAction(QWidget& window, const QList<QKeySequence>& keys, std::function<void()> triggered,
                      KeyRepeat repeat = KeyRepeat::Once);

// A key as the language shown writes it ("Ctrl+Shift+L", "Strg+Umschalt+L").
std::string KeyText(const QKeySequence& key);
// An action's first key, and all its keys.
std::string KeyText(const QAction* action);
std::vector<std::string> KeyTexts(const QAction* action);

} // namespace krusora
