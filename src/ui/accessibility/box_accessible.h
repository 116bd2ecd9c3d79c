// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A check box as a screen reader meets it, announcing the key that acts on it. Qt's own reads
// the key from the caption's underlined letter; where two controls share a letter, the one made
// first takes it and the box keeps its underline without the key, so a listener would be
// told of a key that does something else. This one tells the box's own shortcut, or none.

#include <QAccessibleWidget>

class QCheckBox;

namespace krusora {

class BoxAccessible : public QAccessibleWidget {
public:
    explicit BoxAccessible(QCheckBox* box);

    // Every check box of the program gets one, once installed; before any box is asked.
    static void Install();

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& action) override;
    QStringList keyBindingsForAction(const QString& action) const override;

private:
    QCheckBox* box() const;
};

} // namespace krusora
