// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keys beyond the design's, for a teacher in front of a projector: Escape presses
// "Återställ" while it shows; F11 switches between full screen and restored; Space starts and
// stops where no control of the side panel can take it (full screen, panel hidden); Tab,
// Shift+Tab or F6 brings a hidden panel back; Alt+Space, the Menu key and Shift+F10 open the
// window menu; F8 and F7 step the clock forward and back, F9 starts the next example, Ctrl+C
// (where no field takes it) copies the pictures, Ctrl+Shift+L the link to the setup, Ctrl+1, Ctrl+2 and Ctrl+3 set the curves'
// width, Ctrl+L the light pictures, F1 shows the keys. A presentation remote's keys: PageDown
// and PageUp the next and the previous example, F5 and Shift+F5 full screen, B and the full
// stop start and stop where no field takes a letter. And the design's accelerators where two
// controls share a letter.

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
        std::function<void()> restore, toggleFullscreen, toggleSimulation, showPanel, windowMenu;
        std::function<void()> stepForward, stepBack, nextExample, copyPictures;
        std::function<void(int)> lineWidth;
        std::function<void()> showKeys, previousExample, enterFullscreen, toggleLight, copyLink;
    };
    WindowKeys(QWidget& window, const Actions& actions);

    // Enables the keys that act only while the side panel cannot be reached.
    void Update(bool panelHidden, bool fullScreen);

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
    QShortcut* space_ = nullptr;
    QShortcut* showPanel_[3] = {};   // Tab, Shift+Tab, F6
};

} // namespace krusora
