// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The offscreen platform's one screen, resized while the program runs, as a projector plugged
// in or a new resolution does: Qt announces the change as the window system would.

#include "support/offscreen_config.h"

#include <QGuiApplication>
#include <qpa/qplatformnativeinterface.h>

namespace krusora::test {

// False where the platform is not the offscreen one.
inline bool SetOffscreenScreen(QSize size)
{
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    if (QGuiApplication::platformName() != QLatin1String("offscreen") || !native)
        return false;
    using Set = void (*)(const QJsonObject&, QPlatformNativeInterface*);
    auto set = reinterpret_cast<Set>(native->nativeResourceForIntegration("setConfiguration"));
    if (!set)
        return false;
    set(OffscreenConfiguration(size), native);
    return true;
}

} // namespace krusora::test
