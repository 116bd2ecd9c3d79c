// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window stand-in: field texts and check boxes as plain values, with the window's start-up
// texts, and a log of every write so tests can check the order of writes.

#include "wave/fields.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace krusora::test {

class FakeFields : public FormFields {
public:
    FakeFields()
    {
        texts_ = {{Field::AMP, "1"},  {Field::TIME, "1"},   {Field::FREQ, "1"},
                  {Field::OMEGA, "1"}, {Field::LAMBDA, "20"}, {Field::INVLAMBDA, "1"},
                  {Field::WAVENUM, "1"}, {Field::PHASE, "1"}, {Field::X1, "0"},
                  {Field::X2, "50"},   {Field::CLOCK, "0"},  {Field::PERF, "50"},
                  {Field::XSCALE, "10"}, {Field::YSCALE, "1"}};
        checks_ = {{Check::cbSHOW, true}, {Check::cbN, true}, {Check::cbSUPER, true},
                   {Check::cbSuperN, true}, {Check::cbAutoHide, true}};
    }

    std::string Text(Field f) const override
    {
        ++reads[f];
        return texts_.at(f);
    }
    void SetText(Field f, const std::string& text) override
    {
        writes.push_back(f);
        texts_[f] = text;
    }
    bool Checked(Check c) const override { return checks_.at(c); }
    void SetChecked(Check c, bool checked) override { checks_[c] = checked; }
    int PictureWidth() const override { return width; }
    int PictureHeight() const override { return height; }

    // Sets a text without logging it as a write of the program.
    void Put(Field f, std::string text) { texts_[f] = std::move(text); }

    int width = 931;
    int height = 268;
    std::vector<Field> writes;
    mutable std::map<Field, int> reads;

private:
    std::map<Field, std::string> texts_;
    std::map<Check, bool> checks_;
};

} // namespace krusora::test
