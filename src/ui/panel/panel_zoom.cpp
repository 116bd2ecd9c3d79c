// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// The side panel drawn larger for a finger, and back to the design's size exactly.
#include "panel_zoom.h"

#include "ui/panel/finger_boxes.h"

#include <QCheckBox>

#include <cmath>

namespace krusora {

PanelZoom::PanelZoom(QWidget& panel, std::vector<QWidget*> controls) : panel_(panel)
{
    for (QWidget* w : controls)
        controls_.emplace_back(w);
}

void PanelZoom::Set(double factor)
{
    if (factor == factor_)
        return;
    if (factor_ != 1) {   // back to the design first
        for (const Kept& k : kept_)
            if (k.widget)
                k.widget->setGeometry(k.geometry);
        kept_.clear();
        if (ownFont_)   // the font first: the panel lays out its tab row by it as it is resized
            panel_.setFont(panelFont_);
        else
            panel_.setFont(QFont());   // inherits the window's again
        panel_.resize(panelSize_);
    }
    factor_ = factor;
    for (const QPointer<QWidget>& w : controls_)   // their squares too
        if (auto* box = qobject_cast<QCheckBox*>(w.data()))
            FingerBoxes::Size(*box, factor);
    if (factor == 1)
        return;
    ownFont_ = panel_.testAttribute(Qt::WA_SetFont);
    panelFont_ = panel_.font();
    panelSize_ = panel_.size();
    const auto scaled = [factor](int v) { return static_cast<int>(std::lround(v * factor)); };
    QFont font = panelFont_;
    font.setPixelSize(static_cast<int>(std::floor(QFontInfo(panelFont_).pixelSize() * factor)));
    panel_.setFont(font);
    panel_.resize(scaled(panelSize_.width()), scaled(panelSize_.height()));
    for (const QPointer<QWidget>& w : controls_) {
        if (!w)
            continue;
        const QRect r = w->geometry();
        kept_.push_back({w, r});
        w->setGeometry(scaled(r.x()), scaled(r.y()), scaled(r.width()), scaled(r.height()));
    }
}

} // namespace krusora
