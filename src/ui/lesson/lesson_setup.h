// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A lesson in a link, on the window: the panel, the records, the clock step and the tools as
// a link reads and writes them; the link the program was opened with, and the link to the
// setup now ("Kopiera länk"), after the page's address where there is one.

#include "draw/screens.h"
#include "link/setup_target.h"

#include <functional>
#include <string>

namespace krusora {

class Simulation;
class TTabControl;
class TeachingTools;

class LessonSetup : public SetupTarget {
public:
    // What a link asks of the window beyond the panel: the language chosen in its menu, a
    // message screen, and the start.
    struct Window {
        std::function<std::string()> language;
        std::function<void(const std::string&)> setLanguage;
        std::function<void(const Phrases&)> showMessage;
        std::function<void()> start;
    };
    LessonSetup(FormFields& fields, const TTabControl& tabs, Simulation& sim, TeachingTools& tools, Window window);

    std::string Text(Field f) const override { return fields_.Text(f); }
    void SetText(Field f, const std::string& text) override { fields_.SetText(f, text); }
    bool Checked(Check c) const override { return fields_.Checked(c); }
    void SetChecked(Check c, bool checked) override { fields_.SetChecked(c, checked); }
    int PictureWidth() const override { return fields_.PictureWidth(); }
    int PictureHeight() const override { return fields_.PictureHeight(); }

    int TabIndex() const override;
    // As a click on the tab: its change handler captures and fills.
    void SelectTab(int index) override;
    TWave& Record(int index) override;
    using SetupTarget::Record;
    std::int32_t UpdateInterval() const override;
    // The field's text, whose change handler takes the clock step and the timer's interval.
    void SetUpdateInterval(std::int32_t step) override;
    int Example() const override;
    void FillExample(int index) override;
    int LineWidth() const override;
    void SetLineWidth(int width) override;
    bool LightPictures() const override;
    void SetLightPictures(bool light) override;
    bool Running() const override;
    std::string Language() const override { return window_.language(); }
    void SetLanguage(const std::string& code) override { window_.setLanguage(code); }

    // The link's setup taken; what it could not take shown as a message screen, which stays
    // until the user starts; else started where the link asks for it.
    void OpenLink(const std::string& link);
    std::string LinkText() const;
    void CopyLink() const;

private:
    FormFields& fields_;
    const TTabControl& tabs_;
    Simulation& sim_;
    TeachingTools& tools_;
    Window window_;
};

} // namespace krusora
