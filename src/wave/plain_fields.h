// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fields of one wave alone, as plain texts (an unwritten field holds "0") and boxes: a
// record comes from the same texts and conversions as it would from the window's fields.

#include "fields.h"

#include <array>
#include <map>
#include <string>

namespace krusora {

class PlainFields : public FormFields {
public:
    std::string Text(Field f) const override
    {
        const auto it = texts_.find(f);
        return it == texts_.end() ? std::string("0") : it->second;
    }
    void SetText(Field f, const std::string& text) override { texts_[f] = text; }
    bool Checked(Check c) const override { return checks_[static_cast<int>(c)]; }
    void SetChecked(Check c, bool checked) override { checks_[static_cast<int>(c)] = checked; }
    int PictureWidth() const override { return 0; }
    int PictureHeight() const override { return 0; }

private:
    std::map<Field, std::string> texts_;
    std::array<bool, 5> checks_{};
};

} // namespace krusora
