// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's keys that no action carries, each acting only in some state: Escape presses
// "Återställ" while it shows (for a hand it closes the panel); Space starts and stops where no
// control of the side panel can take it (full screen, panel hidden); Tab, Shift+Tab or F6
// brings a hidden panel back; Alt+Space, the Menu key and Shift+F10 open the window menu. A
// key held down is a key pressed once, but for the actions that repeat. And the design's
// accelerators where two controls share a letter.

#include "draw/screens.h"

#include <QList>

#include <functional>

class QAbstractButton;
class QKeyEvent;
class QLabel;
class QObject;
class QShortcut;
class QWidget;

namespace krusora {

class WindowKeys {
public:
    struct Actions {
        std::function<void()> restore, toggleSimulation, showPanel, windowMenu;
    };
    WindowKeys(QWidget& window, const Actions& actions);

    // Enables the keys that act only while the side panel cannot be reached.
    void Update(bool panelHidden, bool fullScreen);
    // The keys the keys screen names for these.
    void NameKeys(KeyNames& names) const;

    // The Menu key or Shift+F10.
    static bool OpensMenu(const QKeyEvent& key);
    // Alt with a letter that no control takes is no text: a field would otherwise insert it.
    static bool IsAltLetterInField(const QObject* watched, const QKeyEvent& key);
    // Two controls may share a letter: D (Label11 and cbSuperN) and, once started, U
    // (btnStartSim and cbSUPER). Qt would only move the focus between them; here the one
    // created first acts (the label focuses its field, the button is clicked), and the other
    // keeps its underline without the key. Labels come before the boxes and buttons.
    static void ResolveSharedAccelerators(const QList<QLabel*>& labels, const QList<QAbstractButton*>& buttons);

private:
    QShortcut* restore_ = nullptr;
    QShortcut* space_ = nullptr;
    QShortcut* showPanel_[3] = {};   // Tab, Shift+Tab, F6
};

} // namespace krusora
