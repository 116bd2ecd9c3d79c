// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The message screens, painted into the pictures instead of dialog boxes: all three pictures
// black, white lines centred in IM2, 15 pixels apart (three for About and an error, more for
// the keys).

#include "picture.h"
#include "wave/phrase.h"

#include <string>
#include <vector>

namespace krusora {

using MessageLines = std::vector<std::string>;

// The lines of the screens, also what a screen reader reads out, as phrases for the window
// to show in the user's language and as the program's own words.
Phrases AboutPhrases();
Phrases ErrorPhrases(const std::string& className, const Phrase& message);
// The keys the keys screen names, each as the language shown writes it; a key missing from
// a list is left out of its line's place.
struct KeyNames {
    std::string space;                        // starts and stops where no panel can take it
    std::vector<Phrase> startStop;            // B and the full stop ("punkt"): the same
    std::string toggleFullScreen, enterFullScreen, restore;
    std::string forward, back;
    std::vector<std::string> next;            // the next example
    std::string previous;
    std::string copyPictures, copyLink;
    std::vector<std::string> lineWidths;      // 1, 2 and 3 pixels
    std::string light;
    std::vector<std::string> showPanel;       // the hidden panel back
    std::vector<std::string> menu;            // the window menu
    std::string keys;                         // this screen
};
// The keys beyond the side panel's and what they do.
Phrases KeysPhrases(const KeyNames& keys);
MessageLines AboutLines();
MessageLines ErrorLines(const std::string& className, const std::string& message);
MessageLines KeysLines(const KeyNames& keys);

// The program's name and version, the maker's copyright notice and web address.
void PaintAbout(PictureSet& pictures);

// "Ett fel har uppstått ...", then the error's class name and its message, as they are.
void PaintError(PictureSet& pictures, const std::string& className, const std::string& message);

// Every screen: each line centred by halves taken before the subtraction, so a line of
// width w starts at Width div 2 - w div 2; its top at Height div 2 - h div 2 + offset, with
// h the height of the sample text "Text" and the offsets 15 apart around 0 (-15, 0, +15 for
// three lines). A line wider than the picture is cut equally at both edges.
void PaintMessage(PictureSet& pictures, const MessageLines& lines);

} // namespace krusora
