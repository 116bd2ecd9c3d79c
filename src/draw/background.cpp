// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#include "background.h"

#include "scale.h"
#include "shown_indices.h"
#include "wave/mapping.h"
#include "wave/numtext.h"

#include <string>
#include <vector>

namespace krusora {

namespace {

std::string Label(Extended v) { return FloatToStrF(v, FloatFormat::Number, 3, 0); }

// Grid lines, each followed by its label, drawn as a run per column (or row): at tiny
// spacings thousands of lines fall on the same pixels. Of a run of lines on one column, only
// the last one before the last label shows: a line covers its whole column, so it hides
// what the earlier labels put there, and the labels elsewhere are drawn in their order. So
// the labels of a run are drawn in order, with the line once before the last of them.
class GridRun {
public:
    GridRun(Canvas& bg, bool vertical) : bg_(bg), vertical_(vertical) {}

    // The line at column (or row) `at`, if `line`, then the label L with its top left at x, y.
    void Add(Coord at, bool line, Coord x, Coord y, std::string L)
    {
        if (!labels_.empty() && at != at_)
            Flush();
        at_ = at;
        line_ = line_ || line;
        labels_.push_back({x, y, std::move(L)});
    }
    void Flush()
    {
        for (std::size_t k = 0; k + 1 < labels_.size(); ++k)
            bg_.TextOut(labels_[k].x, labels_[k].y, labels_[k].text);
        if (line_) {
            if (vertical_) {
                bg_.MoveTo(at_, 0);
                bg_.LineTo(at_, bg_.Height());
            } else {
                bg_.MoveTo(0, at_);
                bg_.LineTo(bg_.Width(), at_);
            }
        }
        if (!labels_.empty())
            bg_.TextOut(labels_.back().x, labels_.back().y, labels_.back().text);
        labels_.clear();
        line_ = false;
    }

    // Runs body(add) with each index's Add; an error in it ends the run where it arose, with
    // everything before it drawn.
    template <class F>
    void Draw(F&& loop)
    {
        try {
            loop();
        } catch (...) {
            Flush();
            throw;
        }
        Flush();
    }

private:
    struct Text {
        Coord x, y;
        std::string text;
    };
    Canvas& bg_;
    bool vertical_;
    Coord at_ = 0;
    bool line_ = false;
    std::vector<Text> labels_;
};

} // namespace

void BuildBackground(Canvas& bg, const FormFields& f, const TWave& wave1, const TWave& wave2,
                     Extended xs, Extended ys)
{
    bg.SetSize(f.PictureWidth(), f.PictureHeight());
    const Coord W = bg.Width();
    const Coord H = bg.Height();
    bg.BrushColor = kBlack;
    bg.FontName = QStringLiteral("Tahoma");
    bg.FontColor = kWhite;
    bg.PenColor = kWhite;
    bg.FillRect(0, 0, W, H);
    bg.MoveTo(0, H / 2);
    bg.LineTo(W, H / 2);
    bg.PenColor = kGrid;

    // A label is at most a sign, three digits, a separator and a four-digit exponent wide.
    const Coord margin = 16 * static_cast<Coord>(bg.TextHeight("0.8"));

    // Vertical grid lines and their labels under the axis.
    {
        const Extended X2 = StrToFloat(f.Text(Field::X2));
        const std::int64_t N = GridCount(X2, xs);
        auto column = [&](std::int64_t i) { return ClipCoord(Sx(f, Mul(static_cast<Extended>(i), xs))); };
        // Columns grow with i when the spacing and the interval point the same way.
        auto increasing = [&] { return (xs > 0) == (X2 - StrToFloat(f.Text(Field::X1)) > 0); };
        GridRun run(bg, true);
        run.Draw([&] {
            ForShownIndices(N, increasing, -margin, W + margin, column, [&](std::int64_t i) {
                const Extended x = Mul(static_cast<Extended>(i), xs);
                const Coord c = ClipCoord(Sx(f, x));
                std::string L = Label(x);
                const Coord left = c - bg.TextWidth(L) / 2;
                run.Add(c, i != 0, left, H / 2 + Scaled(4), std::move(L));
            });
        });
    }

    // Horizontal grid lines and labels, above the axis (sign +1) and below it (sign -1),
    // measured from the axis row by the distances Sy gives.
    for (const int sign : {+1, -1}) {
        const Extended S = Add(wave1.Amp, wave2.Amp);
        const std::int64_t M = GridCount(S, ys);
        auto row = [&](std::int64_t i) {
            const Coord axis = ClipCoord(Sy(f, wave1, wave2, 0));
            const Coord at = ClipCoord(Sy(f, wave1, wave2, Mul(static_cast<Extended>(i), ys)));
            return H / 2 - sign * (axis - at);
        };
        // Sy falls as y grows when S > 0; the row above the axis follows Sy, below mirrors it.
        const bool syFalls = S > 0;
        auto increasing = [&] { return ((ys > 0) != syFalls) == (sign > 0); };
        const int textHalf = bg.TextHeight("0.8") / 2;
        GridRun run(bg, false);
        run.Draw([&] {
            ForShownIndices(M, increasing, -margin, H + margin, row, [&](std::int64_t i) {
                const Coord Y = row(i);
                const Extended v = sign > 0 ? Mul(static_cast<Extended>(i), ys)
                                            : Mul(static_cast<Extended>(-i), ys);
                run.Add(Y, i != 0, Scaled(4), Y - textHalf, Label(v));
            });
        });
    }
}

} // namespace krusora
