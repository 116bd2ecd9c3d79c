// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// The accessible names and descriptions of the window's controls and pictures.
#include "screen_reader.h"

#include "box_accessible.h"

#include "ui_mainWin.h"

#include <QAccessible>
#include <QCoreApplication>

#include <utility>

namespace krusora {

ScreenReader::ScreenReader(const Ui::mainFrm& ui) : ui_(ui) { BoxAccessible::Install(); }

void ScreenReader::NameControls()
{
    const auto name = [](const char* text) { return QCoreApplication::translate("Names", text); };
    const QString wave = ui_.TC->TabIndex() == 0 ? QStringLiteral("1") : QStringLiteral("2");
    const std::pair<QWidget*, const char*> perWave[] = {
        {ui_.AMP, QT_TRANSLATE_NOOP("Names", "Amplitud")},
        {ui_.TIME, QT_TRANSLATE_NOOP("Names", "Periodtid")},
        {ui_.FREQ, QT_TRANSLATE_NOOP("Names", "Frekvens")},
        {ui_.OMEGA, QT_TRANSLATE_NOOP("Names", "Vinkelfrekvens")},
        {ui_.LAMBDA, QT_TRANSLATE_NOOP("Names", "Våglängd")},
        {ui_.INVLAMBDA, QT_TRANSLATE_NOOP("Names", "Inverterad våglängd")},
        {ui_.WAVENUM, QT_TRANSLATE_NOOP("Names", "Vågtal")},
        {ui_.PHASE, QT_TRANSLATE_NOOP("Names", "Initialfas")},
        {ui_.cbSHOW, QT_TRANSLATE_NOOP("Names", "Rita denna våg")},
        {ui_.cbN, QT_TRANSLATE_NOOP("Names", "Rita enskilda punkter")}};
    for (const auto& [w, text] : perWave)   // "Amplitud, våg 1", as a link names the field
        w->setAccessibleName(QCoreApplication::translate("Names", "%1, våg %2").arg(name(text), wave));
    const std::pair<QWidget*, const char*> fixed[] = {
        {ui_.X1, QT_TRANSLATE_NOOP("Names", "Rumsintervall, från")},
        {ui_.X2, QT_TRANSLATE_NOOP("Names", "Rumsintervall, till")},
        {ui_.CLOCK, QT_TRANSLATE_NOOP("Names", "Klocka")},
        {ui_.XSCALE, QT_TRANSLATE_NOOP("Names", "Axelskala, x-axeln")},
        {ui_.YSCALE, QT_TRANSLATE_NOOP("Names", "Axelskala, y-axeln")},
        {ui_.cbSUPER, QT_TRANSLATE_NOOP("Names", "Visa superponerad våg")},
        {ui_.cbSuperN, QT_TRANSLATE_NOOP("Names", "Rita enskilda punkter, superponerad våg")},
        {ui_.PERF, QT_TRANSLATE_NOOP("Names", "Uppdateringsintervall (ms)")},
        {ui_.cbAutoHide, QT_TRANSLATE_NOOP("Names", "Dölj panelen automatiskt")}};
    for (const auto& [w, text] : fixed)
        w->setAccessibleName(name(text));
}

void ScreenReader::NamePictures()
{
    ui_.IM1->setAccessibleName(QCoreApplication::translate("Names", "Våg 1"));
    ui_.IM2->setAccessibleName(QCoreApplication::translate("Names", "Våg 2"));
    ui_.IM3->setAccessibleName(QCoreApplication::translate("Names", "Superposition"));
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

void ScreenReader::Moved(QWidget& widget)
{
    QAccessibleEvent moved(&widget, QAccessible::LocationChanged);
    QAccessible::updateAccessibility(&moved);
}

} // namespace krusora
