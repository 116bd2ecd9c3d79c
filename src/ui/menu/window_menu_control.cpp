// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// The window menu: the system menu where the platform has one to extend, else the program's own.
#include "window_menu_control.h"

#include "ui/languages/languages.h"
#include "ui/platform/system_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>

namespace krusora {

// Builds one window menu from a fixed pair of entries, with tools and languages inserted above
// them later. `about_` is the anchor: everything added goes in just before it, so AddTools has to
// run before AddLanguages to put the languages below the tools. Entries start without text and
// stay blank until Retranslate runs. The menus are children of the window, which deletes them, and
// the choices come back through their `triggered` signals.
WindowMenuControl::WindowMenuControl(QWidget& window, std::function<void(unsigned)> command) : window_(window)
{
    menu_ = new QMenu(&window);
    about_ = menu_->addAction(QString());
    about_->setData(cmdAbout);
    about_->setVisible(false);
    close_ = menu_->addAction(QString());
    close_->setData(cmdClose);
    // Entries inserted later are reported here too: a language code such as "sv" is no number, so
    // `command` then gets 0.
    QObject::connect(menu_, &QMenu::triggered, &window,
                     [command = std::move(command)](QAction* a) { command(a->data().toUInt()); });
}

void WindowMenuControl::AppendAboutEntry()
{
    aboutEntry_ = true;
    about_->setVisible(true);
    // where the platform has a system menu
    AppendSystemMenuItem(window_, cmdAbout, QCoreApplication::translate("WindowMenu", "&Om"));
}

// Clearing the flag also keeps a later Retranslate from appending the entry to the system menu
// again.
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
            // Both menus hold the same action, so its text, check mark and enabled state agree in
            // either.
            menu_->insertAction(about_, a);
            tools_->addAction(a);
        } else {
            menu_->insertSeparator(about_);
            tools_->addSeparator();
        }
    }
    menu_->insertSeparator(about_);
}

void WindowMenuControl::AddLanguages(const QStringList& codes, std::function<void(const QString&)> choose)
{
    languages_ = new QMenu(&window_);
    languageGroup_ = new QActionGroup(languages_);
    for (const QString& code : codes) {
        QAction* a = languages_->addAction(QString());
        a->setData(code);
        a->setCheckable(true);
        languageGroup_->addAction(a);
    }
    QObject::connect(languages_, &QMenu::triggered, &window_,
                     [choose = std::move(choose)](QAction* a) { choose(a->data().toString()); });
    menu_->insertMenu(about_, languages_);
    menu_->insertSeparator(about_);
    // Skipped when AddTools has not run; the one submenu hangs in both menus.
    if (tools_) {
        tools_->addSeparator();
        tools_->addMenu(languages_);
    }
}

void WindowMenuControl::Retranslate(const QString& current)
{
    about_->setText(QCoreApplication::translate("WindowMenu", "&Om"));
    close_->setText(QCoreApplication::translate("WindowMenu", "Stäng"));
    if (languages_) {
        languages_->setTitle(QCoreApplication::translate("WindowMenu", "&Språk"));
        for (QAction* a : languages_->actions()) {
            const QString code = a->data().toString();
            a->setText(languages::OwnName(code));
            // The group is exclusive, so one language is checked at a time; `setChecked` emits no
            // `triggered`, so `choose` does not run.
            a->setChecked(code == current);
        }
    }
    if (aboutEntry_)   // the system menu anew, with "&Om" in the language shown
        AppendSystemMenuItem(window_, cmdAbout, QCoreApplication::translate("WindowMenu", "&Om"));
}

void WindowMenuControl::PopupOverPictures(const QPoint& globalPos)
{
    // Without tools there is no menu of their own to show, and the window menu opens instead.
    if (tools_ && HasSystemMenu(window_))
        tools_->popup(globalPos);
    else
        Popup(globalPos);
}

void WindowMenuControl::Popup(const QPoint& globalPos)
{
    // `popup` returns at once; the choice arrives later by signal.
    if (!PopupSystemMenu(window_, globalPos))   // the platform's own, where the program can extend it
        menu_->popup(globalPos);
}

} // namespace krusora
