// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// The window menu: the system menu where the platform has one to extend, else the program's own.
#include "window_menu.h"

#include "ui/platform/system_menu.h"

#include <QAction>
#include <QMenu>

namespace krusora {

WindowMenuControl::WindowMenuControl(QWidget& window, std::function<void(unsigned)> command) : window_(window)
{
    menu_ = new QMenu(&window);
    about_ = menu_->addAction(QStringLiteral("&Om"));
    about_->setData(cmdAbout);
    about_->setVisible(false);
    menu_->addAction(QStringLiteral("Stäng"))->setData(cmdClose);
    QObject::connect(menu_, &QMenu::triggered, &window,
                     [command = std::move(command)](QAction* a) { command(a->data().toUInt()); });
}

void WindowMenuControl::AppendAboutEntry()
{
    aboutEntry_ = true;
    about_->setVisible(true);
    AppendSystemMenuItem(window_, cmdAbout, "&Om");   // where the platform has a system menu
}

void WindowMenuControl::RemoveAboutEntry()
{
    aboutEntry_ = false;
    about_->setVisible(false);
}

void WindowMenuControl::AddTools(const QList<QAction*>& tools)
{
    tools_ = new QMenu(&window_);
    for (QAction* a : tools) {
        if (a) {
            menu_->insertAction(about_, a);
            tools_->addAction(a);
        } else {
            menu_->insertSeparator(about_);
            tools_->addSeparator();
        }
    }
    menu_->insertSeparator(about_);
}

void WindowMenuControl::PopupOverPictures(const QPoint& globalPos)
{
    if (tools_ && HasSystemMenu(window_))
        tools_->popup(globalPos);
    else
        Popup(globalPos);
}

void WindowMenuControl::Popup(const QPoint& globalPos)
{
    if (!PopupSystemMenu(window_, globalPos))   // the platform's own, where the program can extend it
        menu_->popup(globalPos);
}

} // namespace krusora
