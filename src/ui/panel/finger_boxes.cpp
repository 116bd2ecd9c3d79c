// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#include "finger_boxes.h"

#include <QApplication>
#include <QCheckBox>
#include <QPointer>
#include <QStyleOption>

#include <cmath>

namespace krusora {

namespace {

QPointer<FingerBoxes> installed;
constexpr char kFactor[] = "krusoraFingerFactor";

double FactorOf(const QWidget* widget)
{
    if (!widget)
        return 1;
    const QVariant factor = widget->property(kFactor);
    return factor.isValid() ? factor.toDouble() : 1;
}

} // namespace

FingerBoxes::FingerBoxes(QStyle* base) : QProxyStyle(base) {}

void FingerBoxes::Size(QCheckBox& box, double factor)
{
    if (factor != 1 && !installed && qobject_cast<QApplication*>(QCoreApplication::instance())) {
        installed = new FingerBoxes(QApplication::style());
        QApplication::setStyle(installed);
    }
    box.setProperty(kFactor, factor == 1 ? QVariant() : QVariant(factor));
    box.updateGeometry();
    box.update();
}

int FingerBoxes::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    const int own = QProxyStyle::pixelMetric(metric, option, widget);
    if ((metric == PM_IndicatorWidth || metric == PM_IndicatorHeight) && qobject_cast<const QCheckBox*>(widget))
        return static_cast<int>(std::lround(own * FactorOf(widget)));
    return own;
}

QRect FingerBoxes::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const
{
    if (element == SE_CheckBoxClickRect && FactorOf(widget) != 1)
        return option->rect;
    return QProxyStyle::subElementRect(element, option, widget);
}

} // namespace krusora
