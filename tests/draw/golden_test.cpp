// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// The same pictures on every platform: the message screens and a few ticks, fixed inputs at
// 96 dpi, by the digests of their pixels. Linux and Windows (under wine) must both give these;
// a difference in the font, its rasteriser or the arithmetic shows here first. When the
// drawing changes on purpose, the new digests are printed by the failing test.

#include "draw/background.h"
#include "draw/frame.h"
#include "draw/screens.h"
#include "support/separators.h"
#include "support/test_window.h"

#include <QCryptographicHash>

#include <gtest/gtest.h>

#include <string>

namespace krusora {
namespace {

using test::TestWindow;

// The three pictures' pixels, row by row without the padding of a line.
std::string Digest(TestWindow& win)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (Picture* p : {&win.im1, &win.im2, &win.im3}) {
        const QImage& image = p->Surface().Image();
        for (int y = 0; y < image.height(); ++y)
            hash.addData(QByteArrayView(image.constScanLine(y), image.width()));
    }
    return hash.result().toHex().left(16).toStdString();
}

TEST(Golden, MessageScreensAndTicksHaveTheirKnownPixels)
{
    test::SeparatorGuard guard({",", "\u00A0"});
    const struct {
        const char* what;
        const char* digest;
    } expected[] = {
        {"about", "64a5e81eac8cbf9f"},
        {"error", "9034f46e4e199d94"},
        {"tick 1", "27230afd2cbb1da2"},
        {"tick 3", "631e9e0c119ea470"},
        {"tick 3, markers and sum", "b9f31d9153f80186"},
    };
    std::vector<std::string> got;
    TestWindow win;
    PaintAbout(win);
    got.push_back(Digest(win));
    PaintError(win, "EConvertError", "'Återställ ½' is not a valid floating point value");
    got.push_back(Digest(win));

    win.Put(Field::CLOCK, "1234,5");
    Canvas background;
    BuildBackground(background, win, win.Wave1, win.Wave2, 10, 1);
    FrameDrawer drawer;
    drawer.DrawWaves(win, win, win.Wave1, win.Wave2, background, 50);
    got.push_back(Digest(win));
    drawer.DrawWaves(win, win, win.Wave1, win.Wave2, background, 50);
    drawer.DrawWaves(win, win, win.Wave1, win.Wave2, background, 50);
    got.push_back(Digest(win));
    win.Wave2 = {2.5L, 7, 0.3L, -1, true, true};
    win.SetChecked(Check::cbSuperN, true);
    win.Put(Field::XSCALE, "3,3");
    BuildBackground(background, win, win.Wave1, win.Wave2, 3.3L, 0.5L);
    for (int k = 0; k < 3; ++k)
        drawer.DrawWaves(win, win, win.Wave1, win.Wave2, background, 50);
    got.push_back(Digest(win));

    ASSERT_EQ(got.size(), std::size(expected));
    for (std::size_t k = 0; k < got.size(); ++k)
        EXPECT_EQ(got[k], expected[k].digest) << expected[k].what;
}

} // namespace
} // namespace krusora
