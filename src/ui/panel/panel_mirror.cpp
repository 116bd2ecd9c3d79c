// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// The side panel mirrored for a right-to-left reader.
#include "panel_mirror.h"

#include <QEvent>
#include <QLineEdit>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace krusora {

PanelMirror::PanelMirror(QWidget& panel, const std::vector<QWidget*>& controls) : QObject(&panel), panel_(panel)
{
    for (QWidget* w : controls) {
        const auto* field = qobject_cast<QLineEdit*>(w);
        controls_.push_back({w, w->x(), field ? field->alignment() : Qt::Alignment(), field != nullptr});
        w->installEventFilter(this);
    }
    panel.installEventFilter(this);
}

Qt::Alignment PanelMirror::NumberAlignment(Qt::LayoutDirection direction, Qt::Alignment design)
{
    if (direction != Qt::RightToLeft)
        return design;
    // Qt's line edit mirrors its alignment by its text's direction, not the window's, and a
    // number has none: it would stand at the left. Absolute, so that whatever is typed keeps
    // to the right edge.
    return Qt::AlignRight | Qt::AlignAbsolute | (design & Qt::AlignVertical_Mask);
}

void PanelMirror::Apply()
{
    for (const Control& c : controls_)
        Place(c);
}

void PanelMirror::Place(const Control& c) const
{
    QWidget* w = c.widget;
    if (!w)
        return;
    const bool rtl = panel_.layoutDirection() == Qt::RightToLeft;
    const int left = static_cast<int>(std::lround(c.left * scale_));
    const int x = rtl ? panel_.width() - left - w->width() : left;
    if (w->x() != x)
        w->move(x, w->y());
    if (c.number) {
        auto* field = static_cast<QLineEdit*>(w);
        if (const Qt::Alignment a = NumberAlignment(panel_.layoutDirection(), c.alignment); field->alignment() != a)
            field->setAlignment(a);
    }
}

bool PanelMirror::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && panel_.layoutDirection() == Qt::RightToLeft) {
        if (watched == &panel_) {
            Apply();
            return false;
        }
        const auto it = std::find_if(controls_.begin(), controls_.end(),
                                     [&](const Control& c) { return c.widget == watched; });
        if (it != controls_.end())
            Place(*it);
    }
    return false;
}

} // namespace krusora
