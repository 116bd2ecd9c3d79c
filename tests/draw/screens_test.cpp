// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// The About and error screens: black pictures, three centred lines in the middle one.

#include "draw/screens.h"
#include "identity.h"
#include "support/test_window.h"

#include <gtest/gtest.h>

#include <string>

namespace krusora {
namespace {

using test::TestWindow;

// The rows and columns holding white pixels.
QRect Ink(const QImage& img, QRect within)
{
    QRect found;
    for (int y = std::max(0, within.top()); y <= std::min(img.height() - 1, within.bottom()); ++y)
        for (int x = std::max(0, within.left()); x <= std::min(img.width() - 1, within.right()); ++x)
            if (img.pixel(x, y) == 0xFFFFFFFF)
                found |= QRect(x, y, 1, 1);
    return found;
}

bool AllBlack(const QImage& img)
{
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != 0xFF000000)
                return false;
    return true;
}

TEST(Screens, AboutCentresItsThreeLinesOnRows113_128_143)
{
    TestWindow win;
    PaintAbout(win);
    EXPECT_TRUE(AllBlack(win.Shot(win.im1)));
    EXPECT_TRUE(AllBlack(win.Shot(win.im3)));
    const QImage im2 = win.Shot(win.im2);
    Canvas& c = win.im2.Surface();
    ASSERT_EQ(c.TextHeight("Text"), 13);
    const std::string lines[] = {"KRUSORA 1.0.0.0", kCopyrightNotice, kWebAddress};
    const int tops[] = {113, 128, 143};
    QRect all;
    for (int k = 0; k < 3; ++k) {
        const int w = c.TextWidth(lines[k]);
        const QRect cell(465 - w / 2, tops[k], w, 13);
        const QRect ink = Ink(im2, cell);
        EXPECT_FALSE(ink.isEmpty()) << lines[k];
        EXPECT_LE(std::abs(ink.center().x() - 465), 3) << lines[k];
        all |= cell;
    }
    // Nothing outside the three cells.
    EXPECT_EQ(Ink(im2, QRect(0, 0, 931, 268)) | all, all);
}

TEST(Screens, HalvesAreTakenBeforeTheSubtraction)
{
    TestWindow win(10, 268);
    Canvas& c = win.im2.Surface();
    // A one-character line of odd width in a picture of even width starts at 5 - w div 2.
    std::string narrow = "l";
    const int w = c.TextWidth(narrow);
    PaintMessage(win, {"", narrow, ""});
    const QRect ink = Ink(win.Shot(win.im2), QRect(0, 0, 10, 268));
    EXPECT_GE(ink.left(), 5 - w / 2);
    EXPECT_LT(ink.right(), 5 - w / 2 + w);
    EXPECT_GE(ink.top(), 128);   // 134 - 13 div 2 = 128, not (268 - 13) div 2 = 127
}

TEST(Screens, ErrorScreenShowsTheFixedSentenceTheKindAndTheMessage)
{
    TestWindow win;
    PaintError(win, "EConvertError", "'x' is not a valid floating point value");
    const QImage im2 = win.Shot(win.im2);
    for (int top : {113, 128, 143})
        EXPECT_FALSE(Ink(im2, QRect(0, top, 931, 13)).isEmpty()) << top;
    EXPECT_TRUE(AllBlack(win.Shot(win.im1)));
}

TEST(Screens, ALineWiderThanThePictureIsCutEquallyAtBothEdges)
{
    TestWindow win(200, 100);
    const std::string message(300, 'W');
    PaintError(win, "EConvertError", message);
    const QImage im2 = win.Shot(win.im2);
    const QRect ink = Ink(im2, QRect(0, 50 - 6 + 15, 200, 13));
    EXPECT_LE(ink.left(), 1);
    EXPECT_GE(ink.right(), 198);
}

TEST(Screens, PaintingTwiceLooksLikePaintingOnce)
{
    TestWindow win;
    PaintAbout(win);
    const QImage once = win.Shot(win.im2);
    PaintAbout(win);
    EXPECT_TRUE(win.Shot(win.im2) == once);
}

TEST(Screens, ATinyPictureCutsTheLinesWithoutFailing)
{
    TestWindow win(30, 5);
    PaintError(win, "std::bad_alloc", "std::bad_alloc");
    EXPECT_EQ(win.Shot(win.im2).height(), 5);
}

} // namespace
} // namespace krusora
