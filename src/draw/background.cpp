#include "background.h"

#include "shown_indices.h"
#include "wave/mapping.h"
#include "wave/numtext.h"

namespace krusora {

namespace {

std::string Label(Extended v) { return FloatToStrF(v, FloatFormat::Number, 3, 0); }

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
        ForShownIndices(N, increasing, -margin, W + margin, column, [&](std::int64_t i) {
            const Extended x = Mul(static_cast<Extended>(i), xs);
            const Coord c = ClipCoord(Sx(f, x));
            bg.MoveTo(c, 0);
            if (i != 0)
                bg.LineTo(c, H);
            const std::string L = Label(x);
            bg.TextOut(c - bg.TextWidth(L) / 2, H / 2 + 4, L);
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
        ForShownIndices(M, increasing, -margin, H + margin, row, [&](std::int64_t i) {
            const Coord Y = row(i);
            bg.MoveTo(0, Y);
            if (i != 0)
                bg.LineTo(W, Y);
            const Extended v = sign > 0 ? Mul(static_cast<Extended>(i), ys)
                                        : Mul(static_cast<Extended>(-i), ys);
            bg.TextOut(4, Y - textHalf, Label(v));
        });
    }
}

} // namespace krusora
