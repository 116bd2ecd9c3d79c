// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// Linux: the system's Tahoma where it has one, else the free metric-compatible one of
// Debian's fonts-wine, which the package depends on.
#include "tahoma.h"

#include <QFontDatabase>
#include <QStringList>

namespace krusora {

void EnsureTahoma()
{
    static const bool added = !QFontDatabase::families().contains(QStringLiteral("Tahoma")) &&
                              QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf")) >= 0;
    Q_UNUSED(added);
}

} // namespace krusora
