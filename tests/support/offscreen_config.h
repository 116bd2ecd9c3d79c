// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The offscreen platform's configuration: one screen, named so that a new size replaces it.

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSize>
#include <QTemporaryFile>

namespace krusora::test {

inline QJsonObject OffscreenConfiguration(QSize size)
{
    return QJsonObject{{"screens", QJsonArray{QJsonObject{{"name", "test"}, {"x", 0}, {"y", 0},
                                                          {"width", size.width()}, {"height", size.height()},
                                                          {"logicalDpi", 96}, {"logicalBaseDpi", 96},
                                                          {"dpr", 1.0}}}}};
}

// Before the application is made: the offscreen platform (where QT_QPA_PLATFORM names it) gets
// one screen of `size`, from a configuration written into `file`, which the caller keeps while
// the application lives. In the working folder, named by a relative path: the platform's
// arguments are split at every ':', a Windows drive's among them.
inline void UseOffscreenScreen(QTemporaryFile& file, QSize size)
{
    file.setFileTemplate(QStringLiteral("krusora-screen-XXXXXX.json"));
    if (qgetenv("QT_QPA_PLATFORM") != "offscreen" || !file.open())
        return;
    file.write(QJsonDocument(OffscreenConfiguration(size)).toJson());
    file.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QDir::current().relativeFilePath(file.fileName()).toUtf8());
}

} // namespace krusora::test
