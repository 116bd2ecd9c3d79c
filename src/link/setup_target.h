// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a link reads from and writes into: the side panel (its fields, boxes and tab), the two
// wave records, the clock step, and what the tools add. The window is one; PanelModel, the
// window's start-up state as plain values, is the other (the base a link is written against,
// and the stand-in of tests and the fuzzer).

#include "wave/fields.h"
#include "wave/wave.h"

#include <cstdint>
#include <string>

namespace krusora {

class SetupTarget : public FormFields {
public:
    // The wave the fields show: 0 for "Våg 1", 1 for "Våg 2".
    virtual int TabIndex() const = 0;
    // As a click on the other tab: the fields captured into the wave left, the other written.
    virtual void SelectTab(int index) = 0;
    virtual TWave& Record(int index) = 0;
    const TWave& Record(int index) const { return const_cast<SetupTarget*>(this)->Record(index); }
    // The clock step of a tick in milliseconds; set, the update interval's text is written, and
    // the clock step and the timer are taken from it.
    virtual std::int32_t UpdateInterval() const = 0;
    virtual void SetUpdateInterval(std::int32_t step) = 0;

    // The example last shown (its index), or -1; one filled in as the example fills the panel,
    // not yet started.
    virtual int Example() const = 0;
    virtual void FillExample(int index) = 0;
    virtual int LineWidth() const = 0;
    virtual void SetLineWidth(int width) = 0;
    virtual bool LightPictures() const = 0;
    virtual void SetLightPictures(bool light) = 0;
    virtual bool Running() const = 0;
    // The language a teacher chose in the program's menu, by its code ("fi"); empty where none
    // was chosen and the user's own is shown. A link carries only a chosen one.
    virtual std::string Language() const = 0;
    virtual void SetLanguage(const std::string& code) = 0;
};

// What showing example `index` writes: the wave of the tab shown into the fields, the other
// into its record, the space interval, the clock at 0 and the superposed wave shown.
void FillExampleInto(SetupTarget& target, int index);

} // namespace krusora
