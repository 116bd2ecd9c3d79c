// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// The picture panel: its bevel and the stacking of its children.
#include "panel.h"

#include <algorithm>

namespace krusora {

TPanel::TPanel(QWidget* parent) : QFrame(parent)
{
    // The pictures never mirror: their x axis grows to the right in every language.
    setLayoutDirection(Qt::LeftToRight);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
}

void TPanel::Stack(QWidget* child, int height)
{
    stack_.append({child, height});
    Realign();
}

void TPanel::BringToTop(QWidget* child)
{
    const auto it = std::find_if(stack_.begin(), stack_.end(), [&](const Entry& e) { return e.widget == child; });
    if (it == stack_.end())
        return;
    const Entry entry = *it;
    stack_.erase(it);
    stack_.prepend(entry);
    Realign();
}

void TPanel::Realign()
{
    stack_.removeIf([](const Entry& e) { return e.widget.isNull(); });
    const QRect inner = contentsRect();
    int top = inner.top();
    for (const Entry& e : stack_) {
        e.widget->setGeometry(inner.left(), top, inner.width(), e.height);
        top += e.height;
    }
}

void TPanel::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    Realign();
}

} // namespace krusora
