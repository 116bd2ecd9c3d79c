// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// Krusora: two travelling sine waves and their superposition, for teaching.

#include "draw/scale.h"
#include "identity.h"
#include "platform.h"
#include "ui/page/host_page.h"
#include "ui/platform/locale_separators.h"
#include "ui/languages/languages.h"
#include "ui/window/mainWin.h"
#include "wave/numtext.h"

#include <QAccessible>
#include <QApplication>
#include <QIcon>
#include <QScreen>

#include <memory>

int main(int argc, char** argv)
{
    krusora::PreparePlatform();
    // Qt keeps the count by reference for the application's life, which in a browser goes on
    // after main has returned.
    static int count = argc;
    auto app = std::make_unique<QApplication>(count, argv);
    QApplication::setApplicationName(QStringLiteral("Krusora"));
    QApplication::setApplicationVersion(QString::fromLatin1(krusora::kVersion));
    QApplication::setDesktopFileName(QStringLiteral("se.krusora.krusora"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/krusora/krusora-32.png")));

    krusora::PrepareApplication();
    // The user's own language where the program has it, else its own Swedish.
    krusora::languages::Use(krusora::languages::Choose(krusora::languages::UserLanguages()));
    krusora::SetSeparators(krusora::LocaleSeparators());
    // Pictures are drawn in device pixels: the 8-point font grows with the display.
    krusora::SetDeviceRatio(app->primaryScreen()->devicePixelRatio());

    auto mainFrm = std::make_unique<krusora::TmainFrm>();
    // Centred on the whole desktop.
    const QRect desktop = app->primaryScreen()->virtualGeometry();
    mainFrm->move(desktop.x() + desktop.width() / 2 - mainFrm->width() / 2,
                  desktop.y() + desktop.height() / 2 - mainFrm->height() / 2);
    mainFrm->showNormal();   // not show(): Qt's wasm platform shows every window full screen
    // A lesson in a link: the setup it holds, from the command line or the page's address.
    if (const std::string link = krusora::page::OpenedLink(); !link.empty())
        mainFrm->OpenLink(link);
    // In a browser the program stays loaded once closed ("Stäng"): the page says it is closed
    // and offers a new start, and Qt does not quit.
    app->setQuitOnLastWindowClosed(!krusora::page::InBrowser());
    krusora::page::EndWith(*mainFrm);
    if (krusora::page::InBrowser()) {
        // The browser's own event loop runs the program once main has returned, so the
        // application and its window live on. Qt's exec() would leave main by throwing
        // through it, and WebAssembly's exceptions would run main's destructors on the way.
        // What exec() does first: the application becomes the root of the accessibility tree.
        QAccessible::setRootObject(app.get());
        app.release();
        mainFrm.release();
        return 0;
    }
    return app->exec();
}
