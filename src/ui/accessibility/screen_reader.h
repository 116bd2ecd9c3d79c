// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader is told: each control by its label's words (a wave's fields and boxes
// with the wave the tab shows, the fields without a label of their own by what they hold), the
// pictures by what they show, and the middle picture's description: the text of the message
// screen it shows, empty while it shows waves.

#include "draw/screens.h"

#include <QString>

class QWidget;

namespace Ui {
class mainFrm;
}

namespace krusora {

class ScreenReader {
public:
    // The controls are read through `ui` at every use: the pictures are made anew.
    // Made before the controls: their boxes are told as BoxAccessible tells them.
    explicit ScreenReader(const Ui::mainFrm& ui);

    void NameControls();
    // New pictures: their names, and no message any more.
    void NamePictures();
    // The message's text as the description (none for no lines), announced as an alert where
    // there is one; the text is returned.
    QString Describe(const MessageLines& lines);
    // Whether a message is described.
    bool Describing() const { return described_; }
    // `widget` and all within it moved or changed size while shown (a scrolled panel, a new
    // layout): a screen reader that places its boxes over the controls (a browser's) moves them.
    static void Moved(QWidget& widget);

private:
    const Ui::mainFrm& ui_;
    bool described_ = false;
};

} // namespace krusora
