// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two message screens, painted into the pictures instead of dialog boxes: all three
// pictures black, three white lines centred in IM2, 15 pixels apart.

#include "picture.h"

#include <array>
#include <string>

namespace krusora {

using MessageLines = std::array<std::string, 3>;

// The lines of the two screens, also what a screen reader reads out.
MessageLines AboutLines();
MessageLines ErrorLines(const std::string& className, const std::string& message);

// The program's name and version, the maker's copyright notice and web address.
void PaintAbout(PictureSet& pictures);

// "Ett fel har uppstått ...", then the error's class name and its message, as they are.
void PaintError(PictureSet& pictures, const std::string& className, const std::string& message);

// Both screens: each line centred by halves taken before the subtraction, so a line of
// width w starts at Width div 2 - w div 2; its top at Height div 2 - h div 2 + offset, with
// h the height of the sample text "Text" and the offsets -15, 0, +15. A line wider than the
// picture is cut equally at both edges.
void PaintMessage(PictureSet& pictures, const MessageLines& lines);

} // namespace krusora
