// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a frame reaches its picture. In meaning, a frame is the background with the frame's
// shape drawn over it, copied whole into the picture. Cheaply: each frame is drawn straight
// into its picture, after the previous frame's pixels have been put back from an undo log;
// only when the picture holds something else (a message screen, another background, another
// size) or the last frame covered much of it does the whole background go in first. What
// changed is reported to the picture, as the tiles of the last frame and of this one, for the
// display to repaint.

#include "canvas.h"
#include "damage.h"
#include "picture.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace krusora {

// What a frame draws over the background: a curve of one row per column, and markers.
struct FrameShape {
    bool curve = false;
    int lineWidth = 1;                                // of the curve, in pixels: 1 to 3
    std::vector<Coord> rows;                          // per column 0..width
    std::vector<std::pair<Coord, Coord>> markers;   // column, row
    void Clear()
    {
        curve = false;
        rows.clear();
        markers.clear();
    }
};

// Draws the shape: the curve's lines (as wide as asked), then each marker's white square.
void DrawShape(Canvas& c, const FrameShape& shape);

class Composer {
public:
    Composer();
    // Puts the background with the shape into the picture of that slot (IM1, IM2, IM3: 0..2).
    void Compose(int slot, Picture& picture, const Canvas& background, const FrameShape& shape);

private:
    // The pixels the last frame of a slot overwrote, and the tiles it drew in.
    struct Memo {
        std::uint64_t backgroundSerial = 0;
        std::uint64_t surfaceSerial = 0;   // the surface as the frame left it; 0: no memo
        std::vector<PixelUndo> undo;
        DamageTiles tiles;
    };

    std::array<Memo, 3> memos_;
    DamageTiles tiles_;              // of the frame being drawn
    std::vector<PixelUndo> undone_;  // the log of the frame just undone
    Canvas frame_;   // FrameBitmap: the work picture, for a picture of another size
};

} // namespace krusora
