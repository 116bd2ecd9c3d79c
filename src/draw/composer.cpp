// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#include "composer.h"

#include "scale.h"

#include <algorithm>

namespace krusora {

Composer::Composer() { frame_.PenColor = kWhite; }

void DrawShape(Canvas& c, const FrameShape& shape)
{
    c.PenColor = kWhite;
    c.BrushColor = kWhite;
    if (shape.curve && shape.lineWidth > 1)
        c.WidePolyline(shape.rows.data(), shape.rows.size(), shape.lineWidth);
    else if (shape.curve)
        c.Polyline(shape.rows.data(), shape.rows.size());
    // Markers are white squares over the white curve: one square drawn again over itself
    // changes nothing, and tiny spacings put runs of markers on the same pixel.
    const MarkerSquare square = Marker();
    for (std::size_t k = 0; k < shape.markers.size(); ++k) {
        const auto [col, row] = shape.markers[k];
        if (k == 0 || shape.markers[k - 1] != shape.markers[k])
            c.Rectangle(col - square.Left, row - square.Left, col - square.Left + square.Side,
                        row - square.Left + square.Side);
    }
}

namespace {

// The tiles a shape draws in: a curve's line i lies in the columns i - 1 and i, between the
// rows r[i - 1] and r[i]; a marker's square where DrawShape puts it.
void MarkShape(DamageTiles& tiles, const FrameShape& shape)
{
    const int before = (shape.lineWidth - 1) / 2;
    tiles.MarkCurve(shape.rows.data(), shape.rows.size(), before, shape.lineWidth - 1 - before);
    const MarkerSquare square = Marker();
    for (const auto& [c, row] : shape.markers)
        tiles.MarkRect(c - square.Left, row - square.Left, c - square.Left + square.Side - 1,
                       row - square.Left + square.Side - 1);
}

} // namespace

void Composer::Compose(int slot, Picture& picture, const Canvas& background, const FrameShape& shape)
{
    Canvas& surface = picture.Surface();
    Memo& memo = memos_[slot];
    const int W = background.Width();
    const int H = background.Height();
    if (surface.Width() != W || surface.Height() != H) {
        // Compose whole in the work picture and copy it, clipped or partly covering.
        if (frame_.Width() != W || frame_.Height() != H)
            frame_.SetSize(W, H);
        frame_.Draw(0, 0, background);
        DrawShape(frame_, shape);
        surface.Draw(0, 0, frame_);
        memo.surfaceSerial = 0;
        picture.AddDamage(QRect(0, 0, surface.Width(), surface.Height()));
        picture.ChangedWhole();
        return;
    }
    const bool undo = memo.surfaceSerial != 0 && memo.surfaceSerial == surface.Serial() &&
                      memo.backgroundSerial == background.Serial();
    tiles_.Clear(W, H);
    MarkShape(tiles_, shape);
    const std::uint64_t before = surface.Serial();
    if (undo) {
        surface.Undo(memo.undo);   // back to the background
        picture.AddDamage(tiles_.Region(memo.tiles));
        undone_.swap(memo.undo);
    } else {
        surface.Draw(0, 0, background);
        picture.AddDamage(QRect(0, 0, W, H));
        picture.ChangedWhole();
        undone_.clear();
    }
    std::swap(memo.tiles, tiles_);
    memo.undo.clear();
    surface.SetUndoLog(&memo.undo);
    DrawShape(surface, shape);
    surface.SetUndoLog(nullptr);
    // The pixels put back and the pixels drawn are all that changed.
    picture.AddChanges(before, undone_, memo.undo);
    // A frame that covers much of the picture is cheaper to replace whole next time.
    const bool worthKeeping = memo.undo.size() < static_cast<std::size_t>(W) * static_cast<std::size_t>(H) / 8;
    memo.surfaceSerial = worthKeeping ? surface.Serial() : 0;
    memo.backgroundSerial = background.Serial();
    if (!worthKeeping)
        memo.undo.clear();
}

} // namespace krusora
