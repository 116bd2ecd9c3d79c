// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text of a link: name=value pairs joined by "&", after the "#" of a page's address (or
// its "?", or alone, as a command line gives it), with "%XX" for the bytes a link cannot hold
// as they are. Its numbers are written with a full stop whatever the locale, so that a link
// means the same in every browser and on every desktop.

#include "wave/real.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace krusora {

struct LinkEntry {
    std::string name;    // as written, decoded
    std::string value;   // decoded
};

// The longest link read: a setup is a few hundred characters; a longer text is not a link of
// this program, and reading it would only fill a screen with what it holds.
inline constexpr std::size_t kMaxLinkLength = 65536;

// The setup part of a link: what follows the first "#", else the first "?", else the whole
// text; nothing for an address without either. Its pairs in order, each decoded; a piece
// without "=" is a name with an empty value; empty pieces are skipped.
std::vector<LinkEntry> SplitLink(std::string_view link);

// The pairs joined, each name and value encoded where needed.
std::string JoinLink(const std::vector<LinkEntry>& entries);

// The shortest text of at most 15 to 18 significant digits that reads back as exactly `v`,
// with a full stop; where none does (a value read from a longer text), as many digits as it
// takes, at most 21.
std::string ExactNumber(Extended v);

// Reads a number of a link, as the fields read a number but with the full stop.
Extended ReadLinkNumber(std::string_view text);

// The same number as a field writes it: the full stop replaced by the current decimal
// separator; the digits as they are.
std::string FieldText(std::string_view linkNumber);

// A field's text as a link writes it, where it reads as a number: the current decimal
// separator replaced by the full stop, the rest as typed, so that it reads as the same value
// and goes back into a field as the same text.
std::string LinkNumber(std::string_view fieldText);

} // namespace krusora
