// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A mouse movement over a control, as the platform reports one: what the side panel's
// auto-hide counts.

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace krusora::test {

inline void MoveMouseOver(QWidget* target)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), target->mapToGlobal(QPointF(3, 3)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(target, &move);
}

} // namespace krusora::test
