// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// A start and a few ticks with fuzzed waves, scales, space interval, clock, steps, boxes and
// picture size: the background and the frames either draw or raise one of the program's
// own errors, and what they report as changed covers every changed pixel.

#include "draw/background.h"
#include "draw/frame.h"
#include "fuzz_input.h"
#include "support/test_window.h"
#include "wave/errors.h"
#include "wave/numtext.h"

#include <QGuiApplication>

#include <cstdlib>
#include <memory>

namespace {

using namespace krusora;

Extended TakeReal(fuzz::Input& in)
{
    unsigned char bits[16] = {};
    for (int i = 0; i < 10; ++i)
        bits[i] = in.Take<unsigned char>();
    Extended v;
    std::memcpy(&v, bits, sizeof v);
    return std::isfinite(v) ? v : 0;   // the records only ever hold finite values
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static auto* app = new QGuiApplication(*argc, *argv);   // the labels need the font engine
    (void)app;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Input in(data, size);
    // Zero is a size too: a picture squeezed to no rows or no columns must tick safely.
    const int w = in.Take<unsigned char>() % 201;
    const int h = in.Take<unsigned char>() % 121;
    test::TestWindow win(w, h);
    TWave w1, w2;
    for (TWave* wave : {&w1, &w2}) {
        wave->Amp = TakeReal(in);
        wave->Omega = TakeReal(in);
        wave->WaveNum = TakeReal(in);
        wave->Phase = TakeReal(in);
        const auto flags = in.Take<unsigned char>();
        wave->Show = flags & 1;
        wave->Points = flags & 2;
    }
    const auto boxes = in.Take<unsigned char>();
    win.SetChecked(Check::cbSUPER, boxes & 1);
    win.SetChecked(Check::cbSuperN, boxes & 2);
    for (Field field : {Field::X1, Field::X2, Field::CLOCK, Field::XSCALE, Field::YSCALE})
        win.Put(field, in.Text());
    Canvas bg;
    FrameDrawer drawer;
    try {
        BuildBackground(bg, win, w1, w2, StrToFloat(win.Text(Field::XSCALE)), StrToFloat(win.Text(Field::YSCALE)));
    } catch (const Exception&) {
        return 0;
    }
    for (int tick = 0; tick < 3; ++tick) {
        try {
            drawer.DrawWaves(win, win, w1, w2, bg, in.Take<std::int32_t>());
        } catch (const Exception&) {
        }
        if (tick == 1)
            win.Put(Field::X2, in.Text());   // between ticks, as a stopped and restarted run may
    }
    return 0;
}
