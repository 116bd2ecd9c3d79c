// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The side panel's fields and boxes, and the size of the first picture, as the wave model and
// the drawing read and write them: over the form's controls, afresh at every call (the
// pictures are made anew at every change of frame).

#include "wave/fields.h"

#include <string>

class QCheckBox;
class QLineEdit;

namespace Ui {
class mainFrm;
}

namespace krusora {

class PanelFields : public FormFields {
public:
    explicit PanelFields(const Ui::mainFrm& ui) : ui_(ui) {}

    std::string Text(Field f) const override;
    // A written number shows from its sign and first digit.
    void SetText(Field f, const std::string& text) override;
    bool Checked(Check c) const override;
    void SetChecked(Check c, bool checked) override;
    int PictureWidth() const override;
    int PictureHeight() const override;

    QLineEdit* Edit(Field f) const;
    QCheckBox* Box(Check c) const;

private:
    const Ui::mainFrm& ui_;
};

} // namespace krusora
