// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel_fields.h"

#include "ui_mainWin.h"

namespace krusora {

QLineEdit* PanelFields::Edit(Field f) const
{
    switch (f) {
    case Field::AMP: return ui_.AMP;
    case Field::TIME: return ui_.TIME;
    case Field::FREQ: return ui_.FREQ;
    case Field::OMEGA: return ui_.OMEGA;
    case Field::LAMBDA: return ui_.LAMBDA;
    case Field::INVLAMBDA: return ui_.INVLAMBDA;
    case Field::WAVENUM: return ui_.WAVENUM;
    case Field::PHASE: return ui_.PHASE;
    case Field::X1: return ui_.X1;
    case Field::X2: return ui_.X2;
    case Field::CLOCK: return ui_.CLOCK;
    case Field::PERF: return ui_.PERF;
    case Field::XSCALE: return ui_.XSCALE;
    case Field::YSCALE: return ui_.YSCALE;
    }
    return ui_.AMP;
}

QCheckBox* PanelFields::Box(Check c) const
{
    switch (c) {
    case Check::cbSHOW: return ui_.cbSHOW;
    case Check::cbN: return ui_.cbN;
    case Check::cbSUPER: return ui_.cbSUPER;
    case Check::cbSuperN: return ui_.cbSuperN;
    case Check::cbAutoHide: return ui_.cbAutoHide;
    }
    return ui_.cbSHOW;
}

std::string PanelFields::Text(Field f) const { return Edit(f)->text().toStdString(); }

void PanelFields::SetText(Field f, const std::string& text)
{
    QLineEdit* e = Edit(f);
    e->setText(QString::fromStdString(text));
    e->setCursorPosition(0);
}

bool PanelFields::Checked(Check c) const { return Box(c)->isChecked(); }

void PanelFields::SetChecked(Check c, bool checked) { Box(c)->setChecked(checked); }   // toggled runs the click handler

int PanelFields::PictureWidth() const { return ui_.IM1->picture().Width(); }

int PanelFields::PictureHeight() const { return ui_.IM1->picture().Height(); }

} // namespace krusora
