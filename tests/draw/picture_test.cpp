// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// What a picture reports of its frames to a display that takes the changes now and then:
// a display applying them to the picture as it last saw it must get the picture as it is, or
// be told to repaint it whole.

#include "draw/picture.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace krusora {
namespace {

// A frame as the composer draws one: the last frame's log put back, a new one drawn and logged.
struct Frames {
    Picture picture{13, 7};
    std::vector<PixelUndo> log;
    int next = 0;
    void Frame()
    {
        Canvas& c = picture.Surface();
        const std::uint64_t before = c.Serial();
        c.Undo(log);
        std::vector<PixelUndo> undone;
        undone.swap(log);
        c.SetUndoLog(&log);
        c.BrushColor = 0xFF000000u | static_cast<QRgb>(0x010101 * (40 + 20 * next));
        c.FillRect(next % 9, next % 5, next % 9 + 4, next % 5 + 2);
        c.SetUndoLog(nullptr);
        picture.AddChanges(before, undone, log);
        ++next;
    }
};

// Whether the display's copy, brought up to date by the changes it took, is the picture now.
bool Replays(const QImage& shown, const Picture::Changes& changes, const Canvas& now)
{
    if (changes.whole || (!changes.Empty() && changes.to != now.Serial()))
        return false;
    QImage replayed = shown.copy();
    for (const Picture::Change& c : changes.pixels)
        replayed.bits()[c.offset] = c.grey;
    return replayed == now.Image();
}

struct Sequence {
    std::string name;
    std::function<void(Frames&, Picture::Changes&)> between;   // after the first frame was taken
    bool whole;
};
void PrintTo(const Sequence& s, std::ostream* os) { *os << s.name; }

class PictureChanges : public ::testing::TestWithParam<Sequence> {};

TEST_P(PictureChanges, ReplayToThePictureOrAskForAWholeRepaint)
{
    Frames f;
    f.Frame();
    Picture::Changes taken;
    f.picture.TakeChanges(taken);
    taken.Clear();   // the display painted: it holds the picture now
    const QImage shown = f.picture.Surface().Image().copy();
    const std::uint64_t shownSerial = f.picture.Surface().Serial();

    GetParam().between(f, taken);

    EXPECT_EQ(taken.whole, GetParam().whole);
    if (!GetParam().whole) {
        EXPECT_EQ(taken.from, shownSerial);
        EXPECT_TRUE(Replays(shown, taken, f.picture.Surface()));
    }
    Picture::Changes rest;   // nothing is left behind in the picture
    f.picture.TakeChanges(rest);
    EXPECT_TRUE(rest.Empty());
}

// Frames and takes after the display last painted; whether it must then repaint whole.
const Sequence kSequences[] = {
    {"OneFrame",
     [](Frames& f, Picture::Changes& taken) {
         f.Frame();
         f.picture.TakeChanges(taken);
     },
     false},
    {"ThreeFramesTakenOnce",
     [](Frames& f, Picture::Changes& taken) {
         for (int k = 0; k < 3; ++k)
             f.Frame();
         f.picture.TakeChanges(taken);
     },
     false},
    // A display repainting less often than the frames come takes them into what it holds.
    {"ThreeFramesTakenOneByOne",
     [](Frames& f, Picture::Changes& taken) {
         for (int k = 0; k < 3; ++k) {
             f.Frame();
             f.picture.TakeChanges(taken);
         }
     },
     false},
    {"NothingNewTakenInBetween",
     [](Frames& f, Picture::Changes& taken) {
         f.Frame();
         f.picture.TakeChanges(taken);
         f.picture.TakeChanges(taken);
         f.Frame();
         f.picture.TakeChanges(taken);
     },
     false},
    {"AnUnreportedDrawingBetweenFrames",
     [](Frames& f, Picture::Changes& taken) {
         f.Frame();
         f.picture.Surface().FillRect(0, 0, 2, 2);
         f.Frame();
         f.picture.TakeChanges(taken);
     },
     true},
    {"AnUnreportedDrawingBetweenTakes",
     [](Frames& f, Picture::Changes& taken) {
         f.Frame();
         f.picture.TakeChanges(taken);
         f.picture.Surface().FillRect(0, 0, 2, 2);
         f.Frame();
         f.picture.TakeChanges(taken);
     },
     true},
    {"ChangedWhole",
     [](Frames& f, Picture::Changes& taken) {
         f.Frame();
         f.picture.ChangedWhole();
         f.Frame();
         f.picture.TakeChanges(taken);
     },
     true},
};

INSTANTIATE_TEST_SUITE_P(Table, PictureChanges, ::testing::ValuesIn(kSequences),
                         [](const auto& row) { return row.param.name; });

// The buffers go round: a display that clears what it took and takes again gives the picture
// its buffer back, so that frames after the first allocate nothing.
TEST(PictureChanges, BuffersGoRoundBetweenThePictureAndTheDisplay)
{
    Frames f;
    Picture::Changes taken;
    std::vector<const Picture::Change*> buffers;
    for (int k = 0; k < 6; ++k) {
        f.Frame();
        f.picture.TakeChanges(taken);
        ASSERT_FALSE(taken.pixels.empty());
        buffers.push_back(taken.pixels.data());
        taken.Clear();
    }
    // Two buffers at most, in turn, once both have grown to the largest frame.
    EXPECT_EQ(buffers[4], buffers[2]);
    EXPECT_EQ(buffers[5], buffers[3]);
}

} // namespace
} // namespace krusora
