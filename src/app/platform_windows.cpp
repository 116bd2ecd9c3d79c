// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// Windows: the pictures' text rasterised by FreeType, as on Linux, so that they are the same
// pixels on both; the controls keep the platform's look. A platform the user names stays.
#include "platform.h"

#include <QByteArray>
#include <QtGlobal>

namespace krusora {

void PreparePlatform()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("windows:fontengine=freetype"));
}

void PrepareApplication() {}

} // namespace krusora
