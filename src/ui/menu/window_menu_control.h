// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window menu: "Om", while the window has its frame, and "Stäng". Where the platform has a
// system menu the program can extend (Windows), that one; elsewhere a window manager's own
// menu cannot be extended from here, so the program has one of its own. The tools for the
// pictures go above "Om" in the program's own menu, and where the system menu is used, into
// a menu of the pictures of their own.

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>

class QAction;
class QActionGroup;
class QMenu;
class QWidget;

namespace krusora {

class WindowMenuControl {
public:
    static constexpr unsigned cmdAbout = 1025;
    static constexpr unsigned cmdClose = 0xF060;   // the ordinary "close" of a window menu

    // `command` runs with the command of the entry chosen in the program's own menu.
    WindowMenuControl(QWidget& window, std::function<void(unsigned)> command);

    // The About entry, shown in the menu and appended to the platform's system menu.
    void AppendAboutEntry();
    // Gone with the frame: the borderless full-screen window has no window menu.
    void RemoveAboutEntry();
    bool AboutEntry() const { return aboutEntry_; }
    QMenu* Menu() const { return menu_; }

    // The window menu (Alt+Space).
    void Popup(const QPoint& globalPos);
    // The menu of a right click on the pictures: the tools with the window menu's entries, or
    // the tools alone beside a system menu.
    void PopupOverPictures(const QPoint& globalPos);
    // The tools, in their order, above "Om"; a null action is a separator.
    void AddTools(const QList<QAction*>& tools);
    QMenu* ToolsMenu() const { return tools_; }
    // "Språk": each language in its own name, below the tools; `choose` runs with the code
    // of the one chosen.
    void AddLanguages(const QStringList& codes, std::function<void(const QString&)> choose);
    QMenu* LanguagesMenu() const { return languages_; }
    // The entries in the language shown, `current` checked among the languages; the system
    // menu's "&Om" anew where there is one.
    void Retranslate(const QString& current);

private:
    QWidget& window_;
    QMenu* menu_ = nullptr;
    QMenu* tools_ = nullptr;   // beside a system menu
    QAction* about_ = nullptr;
    QAction* close_ = nullptr;
    QMenu* languages_ = nullptr;
    QActionGroup* languageGroup_ = nullptr;
    bool aboutEntry_ = false;
};

} // namespace krusora
