// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A bitmap with its drawing state (pen, brush, font), over a QImage.
//
// Coordinates are 64-bit: columns and rows computed for places far outside a picture are
// drawn exactly as far away, clipped, never wrapped around. Lines and rectangles are
// rasterised here, so their pixels are defined to the pixel:
// - LineTo draws the n = max(|dx|, |dy|) pixels (x0 + R(s*dx/n), y0 + R(s*dy/n)) for
//   s = 0..n-1, R rounding halves away from the start point: the end point is not drawn,
//   and a line of one column (dx = 1) spends the first ceil(n/2) pixels in its first column.
// - FillRect fills [left, right) x [top, bottom); Rectangle outlines [x1, x2) x [y1, y2)
//   with the pen and fills its inside with the brush.
// Text goes through Qt's font engine, without antialiasing, in a cell of TextWidth x
// TextHeight filled with the brush first.
// The pictures are black, white and grey alone, so a pixel is one byte, its grey level: a
// quarter of the memory to hold, fill, copy and undo. Colours are given as QRgb greys.

#include <QImage>
#include <QRgb>
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

namespace krusora {

using Coord = std::int64_t;

// Columns and rows further out than 2^61 are drawn as if at 2^61: still far outside any
// picture, and sums of a few of them cannot overflow.
inline Coord ClipCoord(Coord v)
{
    constexpr Coord kFar = Coord{1} << 61;
    return v < -kFar ? -kFar : v > kFar ? kFar : v;
}

inline constexpr QRgb kBlack = 0xFF000000;
inline constexpr QRgb kWhite = 0xFFFFFFFF;
inline constexpr QRgb kGrid = 0xFF333333;

using Grey = std::uint8_t;

// The grey level of a colour; the pictures use greys alone, for which it is exact.
constexpr Grey GreyOf(QRgb color) { return static_cast<Grey>(qGray(color)); }

// A pixel and a grey: in an undo log, the grey it had before a drawing overwrote it; in a
// report of changes, the grey it has now. One type for both, so that a log of undone pixels
// becomes a report by a plain copy.
struct PixelGrey {
    // Left unset, not zeroed: logs and reports grow by whole runs of entries written next.
    PixelGrey() {}   // NOLINT(modernize-use-equals-default): "= default" would zero in resize
    PixelGrey(std::uint32_t at, Grey g) : offset(at), grey(g) {}
    std::uint32_t offset;   // y * bytes per line + x
    Grey grey;
};
using PixelUndo = PixelGrey;

class Canvas {
public:
    Canvas() = default;
    Canvas(int width, int height) { SetSize(width, height); }

    int Width() const { return width_; }
    int Height() const { return height_; }
    // A new size; the content becomes white.
    void SetSize(int width, int height);

    QRgb PenColor = kBlack;
    QRgb BrushColor = kWhite;
    QRgb FontColor = kBlack;
    QString FontName = QStringLiteral("Tahoma");

    void FillRect(Coord left, Coord top, Coord right, Coord bottom);
    void MoveTo(Coord x, Coord y)
    {
        penX_ = x;
        penY_ = y;
    }
    void LineTo(Coord x, Coord y);
    void Rectangle(Coord x1, Coord y1, Coord x2, Coord y2);
    void TextOut(Coord x, Coord y, const std::string& text);
    int TextWidth(const std::string& text) const;
    int TextHeight(const std::string& text) const;
    // The lines from (i - 1, rows[i - 1]) to (i, rows[i]) for i = 1 .. count - 1, exactly as
    // that many MoveTo and LineTo calls draw them, in one pass.
    void Polyline(const Coord* rows, std::size_t count);
    // The same lines `width` pixels wide (1 to kMaxLineWidth): every pixel of the one-pixel
    // lines grown to a square of that side, (width - 1) / 2 pixels up and left of it, the
    // rest down and right.
    static constexpr int kMaxLineWidth = 3;
    void WidePolyline(const Coord* rows, std::size_t count, int width);

    // While a log is set, FillRect, LineTo, Rectangle, Polyline and TextOut append every pixel
    // they change, with its old value; Undo puts them back in reverse order.
    void SetUndoLog(std::vector<PixelUndo>* log) { undo_ = log; }
    void Undo(const std::vector<PixelUndo>& log);

    // Copies the whole of src with its top left corner at (x, y), clipped.
    void Draw(Coord x, Coord y, const Canvas& src);

    // The pixels, as QImage::Format_Grayscale8.
    const QImage& Image() const { return image_; }
    QRgb Pixel(int x, int y) const { return image_.pixel(x, y); }

    // Changes with every drawing operation: equal serials mean equal contents.
    std::uint64_t Serial() const { return serial_; }

private:
    Grey* Row(int y) { return bits_ + static_cast<std::ptrdiff_t>(y) * stride_; }
    const Grey* Row(int y) const { return bits_ + static_cast<std::ptrdiff_t>(y) * stride_; }
    void Touch();
    [[gnu::always_inline]] void Put(Grey* row, int x, Grey color)
    {
        // A pixel that already has the colour needs neither the write nor an undo entry
        // (undoing it would restore what is there): overlapping markers cost nothing.
        if (row[x] == color)
            return;
        if (undo_)
            undo_->push_back({static_cast<std::uint32_t>((row - bits_) + x), row[x]});
        row[x] = color;
    }
    void FillClipped(Coord left, Coord top, Coord right, Coord bottom, Grey color);
    template <bool kLog>
    void PolylineRuns(const Coord* rows, std::size_t count, Grey pen);
    template <bool kLog>
    void WidePolylineOf(const Coord* rows, std::size_t count, int width, Grey pen);
    template <bool kLog, int kWidth>
    void WidePolylineRuns(const Coord* rows, std::size_t count, Grey pen);

    QImage image_;
    int width_ = 0, height_ = 0;   // the image's, kept here: asked for in the curves' loops
    Grey* bits_ = nullptr;
    qsizetype stride_ = 0;
    Coord penX_ = 0;
    Coord penY_ = 0;
    std::uint64_t serial_ = 0;
    std::vector<PixelUndo>* undo_ = nullptr;
};

} // namespace krusora
