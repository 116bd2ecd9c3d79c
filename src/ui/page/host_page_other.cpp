// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop: no page around the window; a link comes on the command line.
#include "host_page.h"

#include "identity.h"

#include <QCoreApplication>
#include <QStringList>

namespace krusora::page {

bool InBrowser() { return false; }

bool CoarsePointer() { return false; }

bool EnterFullScreen() { return false; }

void LeaveFullScreen() {}

void OnFullScreenLeft(std::function<void()>) {}

void PanelOverPage(bool) {}

void OnBack(std::function<void()>) {}

void Announce(const std::string&) {}

void EndWith(QWidget&) {}

std::string OpenedLink()
{
    QStringList arguments = QCoreApplication::arguments();
    if (!arguments.isEmpty())
        arguments.removeFirst();   // the program's own name
    return arguments.join(QLatin1Char('&')).toStdString();
}

std::string LinkAddress() { return kLessonAddress; }

} // namespace krusora::page
