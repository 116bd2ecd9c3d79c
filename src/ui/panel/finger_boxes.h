// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The side panel's check boxes drawn for a finger: the square grown with the caption's text,
// and the whole box (square, caption and the room beyond the caption) taking a tap, where the
// style would take only the square and the caption's words. At the factor 1 a box is the
// style's own, exactly.

#include <QProxyStyle>

class QCheckBox;

namespace krusora {

class FingerBoxes : public QProxyStyle {
public:
    // `box` drawn `factor` times the design's size. The style wraps the application's the
    // first time a box grows, once for the application's life.
    static void Size(QCheckBox& box, double factor);

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override;

private:
    explicit FingerBoxes(QStyle* base);
};

} // namespace krusora
