// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// Windows: always the Tahoma file shipped beside the program (fonts\tahoma.ttf, the free one of
// Debian's fonts-wine), registered after the system's fonts so that it takes the family's
// place. The pictures are then drawn from the very glyphs that Linux draws them from, by the
// same FreeType engine, pixel for pixel; the system's own Tahoma differs from it in its
// glyphs, and under wine the system's font comes out broken.
#include "tahoma.h"

#include <QCoreApplication>
#include <QFontDatabase>

namespace krusora {

void EnsureTahoma()
{
    static const int id =
        QFontDatabase::addApplicationFont(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts/tahoma.ttf"));
    Q_UNUSED(id);
}

} // namespace krusora
