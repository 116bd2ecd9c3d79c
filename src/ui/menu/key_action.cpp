// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#include "key_action.h"

#include <QAction>
#include <QWidget>

#include <utility>

namespace krusora {

QAction* AddKeyAction(QWidget& window, const QList<QKeySequence>& keys, std::function<void()> triggered, KeyRepeat repeat)
{
    auto* action = new QAction(&window);
    action->setShortcuts(keys);
    action->setAutoRepeat(repeat == KeyRepeat::Repeats);
    QObject::connect(action, &QAction::triggered, &window, [triggered = std::move(triggered)] { triggered(); });
    window.addAction(action);   // its keys act while the window has the keyboard, in a menu or not
    return action;
}

std::string KeyText(const QKeySequence& key) { return key.toString(QKeySequence::NativeText).toStdString(); }

std::string KeyText(const QAction* action) { return KeyText(action->shortcut()); }

std::vector<std::string> KeyTexts(const QAction* action)
{
    std::vector<std::string> texts;
    for (const QKeySequence& key : action->shortcuts())
        texts.push_back(KeyText(key));
    return texts;
}

} // namespace krusora
