// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#include "box_accessible.h"

#include <QAccessible>
#include <QCheckBox>
#include <QKeySequence>

namespace krusora {

namespace {

QAccessibleInterface* Make(const QString& className, QObject* object)
{
    if (className != QLatin1String("QCheckBox"))
        return nullptr;
    auto* box = qobject_cast<QCheckBox*>(object);
    return box ? new BoxAccessible(box) : nullptr;
}

// A caption as it reads: without its Alt letter's mark, "&&" an ampersand.
QString Read(QString caption)
{
    for (qsizetype k = 0; k < caption.size(); ++k)
        if (caption[k] == QLatin1Char('&'))
            caption.remove(k, 1);   // the next one stays, an ampersand for "&&"
    return caption;
}

} // namespace

BoxAccessible::BoxAccessible(QCheckBox* box) : QAccessibleWidget(box, QAccessible::CheckBox)
{
    addControllingSignal(QStringLiteral("clicked(bool)"));
}

void BoxAccessible::Install()
{
    static const bool installed = [] {
        QAccessible::installFactory(&Make);
        return true;
    }();
    (void)installed;
}

QCheckBox* BoxAccessible::box() const { return static_cast<QCheckBox*>(widget()); }

QString BoxAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name:
        return box()->accessibleName().isEmpty() ? Read(box()->text()) : box()->accessibleName();
    case QAccessible::Accelerator:
        return box()->shortcut().toString(QKeySequence::NativeText);
    default:
        return QAccessibleWidget::text(t);
    }
}

QAccessible::State BoxAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.checkable = true;
    s.checked = box()->checkState() == Qt::Checked;
    s.checkStateMixed = box()->checkState() == Qt::PartiallyChecked;
    s.pressed = box()->isDown();
    return s;
}

QStringList BoxAccessible::actionNames() const
{
    return QStringList{toggleAction()} + QAccessibleWidget::actionNames();
}

void BoxAccessible::doAction(const QString& action)
{
    if (action == toggleAction() || action == pressAction()) {
        if (box()->isEnabled())
            box()->click();
        return;
    }
    QAccessibleWidget::doAction(action);
}

QStringList BoxAccessible::keyBindingsForAction(const QString& action) const
{
    if (action == toggleAction() && !box()->shortcut().isEmpty())
        return {box()->shortcut().toString(QKeySequence::NativeText)};
    return QAccessibleWidget::keyBindingsForAction(action);
}

} // namespace krusora
