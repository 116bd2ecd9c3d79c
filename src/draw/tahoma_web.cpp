// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// The browser: the free Tahoma of Debian's fonts-wine, built into the program's resources (a
// web page has no fonts of the system to take), drawn by Qt's FreeType as on Linux.
#include "tahoma.h"

#include <QFontDatabase>
#include <QString>

namespace krusora {

void EnsureTahoma()
{
    static const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/krusora/fonts/tahoma.ttf"));
    Q_UNUSED(id);
}

} // namespace krusora
