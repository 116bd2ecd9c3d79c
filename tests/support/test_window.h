// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window stand-in for the drawing: the fields of FakeFields, three pictures of the
// fields' picture size, and the two wave records.

#include "draw/picture.h"
#include "support/fake_fields.h"
#include "wave/wave.h"

#include <QImage>

namespace krusora::test {

class TestWindow : public FakeFields, public PictureSet {
public:
    explicit TestWindow(int w = 931, int h = 268) : im1(w, h), im2(w, h), im3(w, h)
    {
        width = w;
        height = h;
    }
    Picture& IM1() override { return im1; }
    Picture& IM2() override { return im2; }
    Picture& IM3() override { return im3; }

    QImage Shot(Picture& p) { return p.Surface().Image().copy(); }

    Picture im1, im2, im3;
    TWave Wave1 = DefaultWave1();
    TWave Wave2 = DefaultWave2();
};

} // namespace krusora::test
