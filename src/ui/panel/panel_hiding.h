// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The side panel's hiding and its coming back. Where the window system lets the program place
// its window, the panel's width comes off the window, which moves right by as much (right to
// left, where the panel is on the right, the window stays), so that the pictures stay where
// they are on the screen; where it does not (Wayland), the window keeps its place and the
// panel's area goes black. The keyboard leaves with the panel and comes back to the same
// control when the panel does.

#include <QPointer>

class QWidget;

namespace krusora {

class PanelHiding {
public:
    PanelHiding(QWidget& window, QWidget& panel) : window_(window), panel_(panel) {}

    void Hide(bool placesWindows);
    void Show(bool placesWindows);
    // The panel's control that has the keyboard, kept for its return; none if the panel is
    // hidden or another control has it.
    void RememberFocus();
    // The keyboard back to that control, where it can take it.
    void ReturnFocus();
    // The panel's area black (hidden where the window cannot move) or as the window's.
    void Shade(bool shade);

    // A change of frame makes a new native window under the same QWindow; this tells the
    // widgets that the window has the keyboard, where it has.
    static void ReclaimKeyboard(QWidget& window);
    // The hidden panel's width came off the window (a window no wider than the panel keeps
    // its width).
    bool Narrowed() const { return narrowed_; }

private:
    QWidget& window_;
    QWidget& panel_;
    QPointer<QWidget> focus_;
    bool narrowed_ = false;
};

} // namespace krusora
