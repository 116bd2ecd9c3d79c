// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel_model.h"

namespace krusora {

PanelModel::PanelModel()
    : texts_{{Field::AMP, "1"},    {Field::TIME, "1"},      {Field::FREQ, "1"},    {Field::OMEGA, "1"},
             {Field::LAMBDA, "20"}, {Field::INVLAMBDA, "1"}, {Field::WAVENUM, "1"}, {Field::PHASE, "1"},
             {Field::X1, "0"},      {Field::X2, "50"},       {Field::CLOCK, "0"},   {Field::PERF, "50"},
             {Field::XSCALE, "10"}, {Field::YSCALE, "1"}}
{
    checks_.fill(true);
    FirstFill(*this, records_[0], records_[1]);
}

// The boxes of a wave set the record of the tab shown, as their click handlers do.
void PanelModel::SetChecked(Check c, bool checked)
{
    checks_[static_cast<int>(c)] = checked;
    if (c == Check::cbSHOW)
        records_[tab_].Show = checked;
    if (c == Check::cbN)
        records_[tab_].Points = checked;
}

void PanelModel::SelectTab(int index)
{
    if (index == tab_)
        return;
    CaptureWave(*this, records_[tab_]);
    tab_ = index;
    FillFields(*this, records_[tab_]);
}

void PanelModel::SetUpdateInterval(std::int32_t step)
{
    texts_[Field::PERF] = std::to_string(step);
    clockStep_ = step;
}

void PanelModel::FillExample(int index)
{
    FillExampleInto(*this, index);
    example_ = index;
}

} // namespace krusora
