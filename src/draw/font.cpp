// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#include "font.h"
#include "tahoma.h"

#include <QFontInfo>
#include <QRawFont>
#include <QtEndian>

#include <cmath>
#include <map>
#include <utility>

namespace krusora {

namespace {

int& PixelSize()
{
    static int size = 11;
    return size;
}

// Windows sizes a font's cell by the OS/2 table's winAscent and winDescent; Qt may use the
// typographic values, which are smaller. Read the table where the font has one.
std::pair<int, int> CellMetrics(const QFont& font, const QFontMetrics& fm)
{
    const QRawFont raw = QRawFont::fromFont(font);
    const QByteArray os2 = raw.fontTable("OS/2");
    const QByteArray head = raw.fontTable("head");
    // The sizes cover the last bytes read: winDescent ends at byte 77 of its table and unitsPerEm
    // at byte 19 of the other. With a shorter or absent table, Qt's ascent and descent are used.
    if (os2.size() >= 78 && head.size() >= 20) {
        const auto* o = reinterpret_cast<const uchar*>(os2.constData());
        const auto* h = reinterpret_cast<const uchar*>(head.constData());
        const double unitsPerEm = qFromBigEndian<quint16>(h + 18);
        const double winAscent = qFromBigEndian<quint16>(o + 74);
        const double winDescent = qFromBigEndian<quint16>(o + 76);
        if (unitsPerEm > 0) {
            const double px = font.pixelSize();
            // Each value is rounded by itself, and the cell's height is the sum of the rounded
            // ones. At 11 pixels and 2048 units per em, a winAscent of 2049 gives 11.005, so 11.
            return {static_cast<int>(std::lround(winAscent * px / unitsPerEm)),
                    static_cast<int>(std::lround(winDescent * px / unitsPerEm))};
        }
    }
    return {fm.ascent(), fm.descent()};
}

} // namespace

int FontPixelSize() { return PixelSize(); }

void SetFontPixelSize(int pixels) { PixelSize() = pixels > 0 ? pixels : 11; }

const FontFace& Face(const QString& name)
{
    // Entries are never removed, and a map's insertions leave its references valid, so a returned
    // face outlives a change of size, which only adds entries under another key.
    static std::map<std::pair<QString, int>, FontFace> faces;
    const auto key = std::make_pair(name, PixelSize());
    auto it = faces.find(key);
    if (it != faces.end())
        return it->second;
    EnsureTahoma();
    FontFace f;
    f.font = QFont(name);
    f.font.setPixelSize(PixelSize());
    f.font.setStyleHint(QFont::SansSerif);
    f.font.setStyleStrategy(QFont::NoAntialias);
    f.font.setHintingPreference(QFont::PreferFullHinting);
    f.font.setKerning(false);
    // Taken after all the settings above, because a QFontMetrics does not follow later changes to
    // the font.
    f.metrics = QFontMetrics(f.font);
    const auto [ascent, descent] = CellMetrics(f.font, f.metrics);
    f.ascent = ascent;
    f.height = ascent + descent;
    return faces.emplace(key, std::move(f)).first->second;
}

} // namespace krusora
