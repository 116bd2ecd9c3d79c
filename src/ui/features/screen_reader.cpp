// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// The accessible names and descriptions of the window's controls and pictures.
#include "screen_reader.h"

#include "ui_mainWin.h"

#include <QAccessible>

#include <utility>

namespace krusora {

void ScreenReader::NameControls()
{
    const QString wave = ui_.TC->TabIndex() == 0 ? QStringLiteral(", våg 1") : QStringLiteral(", våg 2");
    const std::pair<QWidget*, QString> perWave[] = {
        {ui_.AMP, QStringLiteral("Amplitud")},       {ui_.TIME, QStringLiteral("Periodtid")},
        {ui_.FREQ, QStringLiteral("Frekvens")},      {ui_.OMEGA, QStringLiteral("Vinkelfrekvens")},
        {ui_.LAMBDA, QStringLiteral("Våglängd")},    {ui_.INVLAMBDA, QStringLiteral("Inverterad våglängd")},
        {ui_.WAVENUM, QStringLiteral("Vågtal")},     {ui_.PHASE, QStringLiteral("Initialfas")},
        {ui_.cbSHOW, QStringLiteral("Rita denna våg")}, {ui_.cbN, QStringLiteral("Rita enskilda punkter")}};
    for (const auto& [w, name] : perWave)
        w->setAccessibleName(name + wave);
    const std::pair<QWidget*, QString> fixed[] = {
        {ui_.X1, QStringLiteral("Rumsintervall, från")},
        {ui_.X2, QStringLiteral("Rumsintervall, till")},
        {ui_.CLOCK, QStringLiteral("Klocka")},
        {ui_.XSCALE, QStringLiteral("Axelskala, x-axeln")},
        {ui_.YSCALE, QStringLiteral("Axelskala, y-axeln")},
        {ui_.cbSUPER, QStringLiteral("Visa superponerad våg")},
        {ui_.cbSuperN, QStringLiteral("Rita enskilda punkter, superponerad våg")},
        {ui_.PERF, QStringLiteral("Uppdateringsintervall (ms)")},
        {ui_.cbAutoHide, QStringLiteral("Dölj panelen automatiskt")}};
    for (const auto& [w, name] : fixed)
        w->setAccessibleName(name);
}

void ScreenReader::NamePictures()
{
    ui_.IM1->setAccessibleName(QStringLiteral("Våg 1"));
    ui_.IM2->setAccessibleName(QStringLiteral("Våg 2"));
    ui_.IM3->setAccessibleName(QStringLiteral("Superposition"));
    if (described_) {   // a new picture still shows the message
        described_ = false;
        ui_.IM2->setAccessibleDescription({});
    }
}

QString ScreenReader::Describe(const MessageLines& lines)
{
    QString text;
    for (const std::string& line : lines)
        if (!line.empty())
            text += (text.isEmpty() ? QString() : QStringLiteral(" ")) + QString::fromStdString(line);
    described_ = !text.isEmpty();
    ui_.IM2->setAccessibleDescription(text);
    if (described_) {
        QAccessibleEvent alert(ui_.IM2, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }
    return text;
}

} // namespace krusora
