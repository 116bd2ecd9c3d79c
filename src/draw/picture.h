// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One of the three pictures IM1, IM2, IM3: a control size, and a drawing surface created at
// its first use at the size the control has then, which does not follow later resizes.

#include "canvas.h"

#include <QRegion>

#include <optional>
#include <utility>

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

private:
    int width_;
    int height_;
    std::optional<Canvas> surface_;
    QRegion damage_;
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
