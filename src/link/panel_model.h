// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window as it starts, in plain values: the fields' texts and boxes of its description,
// wave 1 in the fields, both records at their defaults, the clock step 50, stopped. Handlers
// as the window's own (the tab's change, an example's fill), without any picture.

#include "setup_target.h"

#include <array>
#include <map>
#include <string>

namespace krusora {

class PanelModel : public SetupTarget {
public:
    PanelModel();

    std::string Text(Field f) const override { return texts_.at(f); }
    void SetText(Field f, const std::string& text) override { texts_[f] = text; }
    bool Checked(Check c) const override { return checks_[static_cast<int>(c)]; }
    void SetChecked(Check c, bool checked) override;
    int PictureWidth() const override { return 0; }
    int PictureHeight() const override { return 0; }

    int TabIndex() const override { return tab_; }
    void SelectTab(int index) override;
    TWave& Record(int index) override { return records_[index == 0 ? 0 : 1]; }
    using SetupTarget::Record;
    std::int32_t UpdateInterval() const override { return clockStep_; }
    void SetUpdateInterval(std::int32_t step) override;
    int Example() const override { return example_; }
    void FillExample(int index) override;
    int LineWidth() const override { return lineWidth_; }
    void SetLineWidth(int width) override { lineWidth_ = width; }
    bool LightPictures() const override { return light_; }
    void SetLightPictures(bool light) override { light_ = light; }
    bool Running() const override { return running_; }
    void SetRunning(bool running) { running_ = running; }
    std::string Language() const override { return language_; }
    void SetLanguage(const std::string& code) override { language_ = code; }

private:
    std::map<Field, std::string> texts_;
    std::array<bool, 5> checks_{};
    int tab_ = 0;
    std::array<TWave, 2> records_;
    std::int32_t clockStep_ = 50;
    int example_ = -1;
    int lineWidth_ = 1;
    bool light_ = false;
    bool running_ = false;
    std::string language_;
};

} // namespace krusora
