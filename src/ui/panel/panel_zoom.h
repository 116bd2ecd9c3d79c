// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The side panel drawn larger for a finger: the panel, its controls' places and sizes, its
// text and its check boxes' squares scaled by one factor, so that the design's layout stays as
// it is, only larger; and put back exactly, pixel for pixel, at the factor 1.

#include <QFont>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <vector>

namespace krusora {

class PanelZoom {
public:
    // `controls`: the children of `panel` that stand where the design put them (not those the
    // panel places itself, as its tab row).
    PanelZoom(QWidget& panel, std::vector<QWidget*> controls);

    // 1 is the design's size. The text's pixel size is rounded down, so that a caption never
    // outgrows its scaled control.
    void Set(double factor);
    double Factor() const { return factor_; }

private:
    struct Kept {
        QPointer<QWidget> widget;
        QRect geometry;
    };

    QWidget& panel_;
    std::vector<QPointer<QWidget>> controls_;
    std::vector<Kept> kept_;   // the design's places while zoomed
    QSize panelSize_;
    QFont panelFont_;
    bool ownFont_ = false;     // whether the panel had a font of its own, or its window's
    double factor_ = 1;
};

} // namespace krusora
