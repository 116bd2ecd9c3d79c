// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One of the three pictures IM1, IM2, IM3: a control size, and a drawing surface created at
// its first use at the size the control has then, which does not follow later resizes.

#include "canvas.h"

#include <QRegion>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace krusora {

class Picture {
public:
    Picture(int width, int height) : width_(width), height_(height) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    void Resize(int width, int height)
    {
        width_ = width;
        height_ = height;
    }

    // The surface, created now at the control's size if it does not exist yet.
    Canvas& Surface()
    {
        if (!surface_)
            surface_.emplace(width_, height_);
        return *surface_;
    }
    const Canvas* ExistingSurface() const { return surface_ ? &*surface_ : nullptr; }

    // What the frames changed since the last call, for a display to repaint just that.
    void AddDamage(const QRegion& r) { damage_ += r; }
    QRegion TakeDamage() { return std::exchange(damage_, QRegion()); }

    // The pixels the frames changed, one by one with their new grey, for a display that still
    // holds the picture as it was: valid from the surface's serial `from` to its serial `to`
    // when every change between them was reported here; else `whole`.
    using Change = PixelGrey;   // the grey it has now
    struct Changes {
        bool whole = false;
        std::uint64_t from = 0, to = 0;
        std::vector<Change> pixels;   // in order: of two for one pixel, the later holds
        bool Empty() const { return !whole && to == 0; }
        // None, the pixels' buffer kept for the next frames: a wide curve's report is
        // hundreds of kilobytes, and memory new to the process costs a page fault a page.
        void Clear()
        {
            whole = false;
            from = to = 0;
            pixels.clear();
        }
        // These changes followed by `next`: whole unless next starts where these end.
        void Then(const Changes& next)
        {
            if (next.Empty())
                return;
            if (Empty()) {
                whole = next.whole;
                from = next.from;
                to = next.to;
                pixels.assign(next.pixels.begin(), next.pixels.end());
            } else if (whole || next.whole || next.from != to) {
                whole = true;
                pixels.clear();
            } else {
                pixels.insert(pixels.end(), next.pixels.begin(), next.pixels.end());
                to = next.to;
            }
        }
    };
    // The pixels of these logs changed the surface from serial `from` to its serial now: those
    // of `undone`, a log just put back, hold its old greys (or a later entry of `drawn`
    // holds); those of `drawn`, the log of the drawing after it, are read here, while they are
    // fresh in the cache: a display reading them later finds them cold.
    void AddChanges(std::uint64_t from, const std::vector<PixelUndo>& undone, const std::vector<PixelUndo>& drawn)
    {
        if (!surface_)
            return ChangedWhole();
        if (changes_.whole)
            return;
        if (changes_.Empty())
            changes_.from = from;
        else if (changes_.to != from)
            return ChangedWhole();   // something was drawn in between, unreported
        changes_.to = surface_->Serial();
        std::vector<Change>& pixels = changes_.pixels;
        const std::size_t start = pixels.size();
        pixels.resize(start + undone.size() + drawn.size());
        Change* out = std::copy_n(undone.data(), undone.size(), pixels.data() + start);   // the old greys
        const Grey* bits = surface_->Image().constBits();
        for (const PixelUndo& u : drawn)
            *out++ = {u.offset, bits[u.offset]};
    }
    void ChangedWhole()
    {
        changes_.whole = true;
        changes_.pixels.clear();
    }
    // Appends the changes since the last call to `into`. Into an empty one they go without a
    // copy, and its buffer comes here for the next frames.
    void TakeChanges(Changes& into)
    {
        if (into.Empty())
            std::swap(into, changes_);
        else
            into.Then(changes_);
        changes_.Clear();
    }

private:
    int width_;
    int height_;
    std::optional<Canvas> surface_;
    QRegion damage_;
    Changes changes_;
};

// The three pictures of the window, reached afresh at every use: a change of window mode
// replaces them.
class PictureSet {
public:
    virtual ~PictureSet() = default;
    virtual Picture& IM1() = 0;
    virtual Picture& IM2() = 0;
    virtual Picture& IM3() = 0;
};

} // namespace krusora
