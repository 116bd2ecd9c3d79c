// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's controls by kind, and its fields, boxes and pictures as the wave model and the
// drawing read and write them.
#include "mainWin.h"

namespace krusora {

// ---- The controls by kind ---------------------------------------------------------------

std::array<QWidget*, 7> TmainFrm::PicturesAndBars() const { return {IM1, IM2, IM3, Shape1, Shape2, Shape3, Shape4}; }

// ---- FormFields ---------------------------------------------------------------------------

QLineEdit* TmainFrm::Edit(Field f) const
{
    switch (f) {
    case Field::AMP: return AMP;
    case Field::TIME: return TIME;
    case Field::FREQ: return FREQ;
    case Field::OMEGA: return OMEGA;
    case Field::LAMBDA: return LAMBDA;
    case Field::INVLAMBDA: return INVLAMBDA;
    case Field::WAVENUM: return WAVENUM;
    case Field::PHASE: return PHASE;
    case Field::X1: return X1;
    case Field::X2: return X2;
    case Field::CLOCK: return CLOCK;
    case Field::PERF: return PERF;
    case Field::XSCALE: return XSCALE;
    case Field::YSCALE: return YSCALE;
    }
    return AMP;
}

QCheckBox* TmainFrm::Box(Check c) const
{
    switch (c) {
    case Check::cbSHOW: return cbSHOW;
    case Check::cbN: return cbN;
    case Check::cbSUPER: return cbSUPER;
    case Check::cbSuperN: return cbSuperN;
    case Check::cbAutoHide: return cbAutoHide;
    }
    return cbSHOW;
}

std::string TmainFrm::Text(Field f) const { return Edit(f)->text().toStdString(); }

void TmainFrm::SetText(Field f, const std::string& text)
{
    QLineEdit* e = Edit(f);
    e->setText(QString::fromStdString(text));
    e->setCursorPosition(0);   // a written number shows from its sign and first digit
}

bool TmainFrm::Checked(Check c) const { return Box(c)->isChecked(); }

void TmainFrm::SetChecked(Check c, bool checked) { Box(c)->setChecked(checked); }   // toggled runs the click handler

int TmainFrm::PictureWidth() const { return IM1->picture().Width(); }

int TmainFrm::PictureHeight() const { return IM1->picture().Height(); }

Picture& TmainFrm::PictureOf(int index)
{
    return index == 1 ? IM1->picture() : index == 2 ? IM2->picture() : IM3->picture();
}

} // namespace krusora
