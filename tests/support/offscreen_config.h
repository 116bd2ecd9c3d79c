// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The offscreen platform's configuration: one screen, named so that a new size replaces it.

#include <QJsonArray>
#include <QJsonObject>
#include <QSize>

namespace krusora::test {

inline QJsonObject OffscreenConfiguration(QSize size)
{
    return QJsonObject{{"screens", QJsonArray{QJsonObject{{"name", "test"}, {"x", 0}, {"y", 0},
                                                          {"width", size.width()}, {"height", size.height()},
                                                          {"logicalDpi", 96}, {"logicalBaseDpi", 96},
                                                          {"dpr", 1.0}}}}};
}

} // namespace krusora::test
