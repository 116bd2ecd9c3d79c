// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What one tick reads from the window: each field at its first use and only once, since the
// fields hold still during a tick; the screen mapping over what was read.

#include "canvas.h"
#include "wave/fields.h"
#include "wave/mapping.h"
#include "wave/numtext.h"
#include "wave/wave.h"

namespace krusora {

class TickInputs {
public:
    TickInputs(const FormFields& f, const TWave& w1, const TWave& w2) : f_(f), w1_(w1), w2_(w2)
    {
        map_.W = f.PictureWidth();
    }

    Extended T() { return Read(t_, hasT_, Field::CLOCK); }
    Extended X1() { return Read(map_.X1, hasX1_, Field::X1); }
    Extended X2() { return Read(map_.X2, hasX2_, Field::X2); }
    Extended XScale() { return Read(xs_, hasXs_, Field::XSCALE); }
    Extended W() const { return map_.W; }

    // The place of column i; X2 is read before X1, as d := X2 - X1 needs them.
    Extended Lx(std::int64_t i)
    {
        X2();
        X1();
        return map_.Lx(i);
    }
    // The column of place x, clipped far outside; X1 is read first, as x - X1 needs it.
    Coord Sx(Extended x)
    {
        X1();
        X2();
        return ClipCoord(map_.Sx(x));
    }
    // The row of height y, with S = Wave1.Amp + Wave2.Amp; clipped far outside.
    Coord Sy(Extended y)
    {
        if (!hasS_) {
            map_.S = Add(w1_.Amp, w2_.Amp);
            map_.H = f_.PictureHeight();
            hasS_ = true;
        }
        return ClipCoord(map_.Sy(y));
    }

private:
    Extended Read(Extended& v, bool& has, Field field)
    {
        if (!has) {
            v = StrToFloat(f_.Text(field));
            has = true;
        }
        return v;
    }

    const FormFields& f_;
    const TWave& w1_;
    const TWave& w2_;
    ScreenMap map_;
    Extended t_ = 0, xs_ = 0;
    bool hasT_ = false, hasX1_ = false, hasX2_ = false, hasXs_ = false, hasS_ = false;
};

} // namespace krusora
