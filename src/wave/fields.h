// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the wave model and the drawing need of the window: the texts of its fields, the
// states of its check boxes and the size of the first picture, read afresh at every call.
// The window implements it over its widgets; tests implement it over plain values.

#include <string>

namespace krusora {

enum class Field { AMP, TIME, FREQ, OMEGA, LAMBDA, INVLAMBDA, WAVENUM, PHASE,
                   X1, X2, CLOCK, PERF, XSCALE, YSCALE };

enum class Check { cbSHOW, cbN, cbSUPER, cbSuperN, cbAutoHide };

class FormFields {
public:
    virtual ~FormFields() = default;
    virtual std::string Text(Field f) const = 0;
    virtual void SetText(Field f, const std::string& text) = 0;
    virtual bool Checked(Check c) const = 0;
    // Setting a different state runs the box's click handler, as a click does.
    virtual void SetChecked(Check c, bool checked) = 0;
    // The size of the picture IM1; all three pictures have it.
    virtual int PictureWidth() const = 0;
    virtual int PictureHeight() const = 0;
};

} // namespace krusora
