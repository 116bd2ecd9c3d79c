// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// A start and a few ticks with fuzzed waves, scales, space interval, clock, steps, boxes, line
// width and picture size: the background and the frames either draw or raise one of the
// program's own errors, and what they report as changed covers every changed pixel: its
// rectangles hold each one, and its pixels, replayed where they chain, give the picture.

#include "draw/background.h"
#include "draw/frame.h"
#include "fuzz_input.h"
#include "support/test_window.h"
#include "wave/errors.h"
#include "wave/numtext.h"

#include <QGuiApplication>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

using namespace krusora;

Extended TakeReal(fuzz::Input& in)
{
    const auto sig = in.Take<std::uint64_t>();   // the ten bytes of the format
    const auto se = in.Take<std::uint16_t>();
    const Extended v = ExtendedFromBits(sig, se);
    return IsFinite(v) ? v : 0;   // the records only ever hold finite values
}

// A display of the three pictures, as the window repaints them after a tick.
class ShownPictures {
public:
    void Check(test::TestWindow& win)
    {
        Picture* pictures[] = {&win.im1, &win.im2, &win.im3};
        for (int k = 0; k < 3; ++k) {
            Picture& p = *pictures[k];
            const QRegion damage = p.TakeDamage();
            p.TakeChanges(changes_[k]);
            const Canvas* surface = p.ExistingSurface();
            if (!surface)
                continue;
            const QImage& now = surface->Image();
            if (shown_[k].size() == now.size()) {
                QImage damaged(now.size(), QImage::Format_Grayscale8);
                damaged.fill(0);
                for (const QRect& r : damage)
                    for (int y = std::max(r.top(), 0); y <= std::min(r.bottom(), now.height() - 1); ++y)
                        for (int x = std::max(r.left(), 0); x <= std::min(r.right(), now.width() - 1); ++x)
                            damaged.scanLine(y)[x] = 1;
                for (int y = 0; y < now.height(); ++y)
                    for (int x = 0; x < now.width(); ++x)
                        if (shown_[k].constScanLine(y)[x] != now.constScanLine(y)[x] && damaged.constScanLine(y)[x] == 0)
                            std::abort();   // a changed pixel outside the damage
                const Picture::Changes& c = changes_[k];
                if (!c.whole && !c.Empty() && c.from == serial_[k]) {
                    for (const Picture::Change& change : c.pixels)
                        shown_[k].bits()[change.offset] = change.grey;
                    if (c.to != surface->Serial() || shown_[k] != now)
                        std::abort();   // the reported pixels do not give the picture
                }
            }
            shown_[k] = now.copy();
            serial_[k] = surface->Serial();
            changes_[k].Clear();
        }
    }

private:
    QImage shown_[3];
    std::uint64_t serial_[3] = {};
    Picture::Changes changes_[3];
};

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
    FrameDrawer drawer;
    drawer.SetLineWidth(1 + (boxes >> 2) % 3);   // the seeds' plain boxes draw one pixel wide
    for (Field field : {Field::X1, Field::X2, Field::CLOCK, Field::XSCALE, Field::YSCALE})
        win.Put(field, in.Text());
    Canvas bg;
    try {
        BuildBackground(bg, win, w1, w2, StrToFloat(win.Text(Field::XSCALE)), StrToFloat(win.Text(Field::YSCALE)));
    } catch (const Exception&) {
        return 0;
    }
    ShownPictures shown;
    for (int tick = 0; tick < 3; ++tick) {
        try {
            drawer.DrawWaves(win, win, w1, w2, bg, in.Take<std::int32_t>());
        } catch (const Exception&) {
        }
        shown.Check(win);
        if (tick == 1)
            win.Put(Field::X2, in.Text());   // between ticks, as a stopped and restarted run may
    }
    return 0;
}
