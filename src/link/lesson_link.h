// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A lesson in a link: everything the side panel holds and what the tools add, as name=value
// pairs a teacher can read and type (the names in the README and the manual page):
//   amp1 per1 frek1 vfrek1 vl1 ivl1 vt1 fas1 rita1 punkt1 (and the same with 2 for wave 2),
//   x1 x2 klocka xskala yskala super superpunkt intervall dolj flik exempel linje ljus start
//   sprak (the language a teacher chose in the menu, by its code: sv, en, fi...).
// Written, a link holds what differs from the program as it starts (or from the example it
// came from), each number exact: opened, it gives the same pictures tick for tick.
// Read, each pair goes into the panel as if typed there (a period, frequency or angular
// frequency converted as Enter converts it), through the program's own number reader.

#include "setup_target.h"
#include "wave/phrase.h"

#include <string>
#include <string_view>
#include <vector>

namespace krusora {

// The setup part of a link to what `panel` holds now (without "#"; empty when nothing differs
// from the start).
std::string WriteSetup(const SetupTarget& panel);

struct LinkReport {
    struct Refused {
        std::string entry;   // "name=value", as the link has it (cut when long)
        std::string field;   // the field as the panel names it: "Amplitud, våg 1"
        std::string className, message;   // the panel's own error
        Phrase fieldName, error;          // the field and the message, for another language
    };
    std::vector<Refused> refused;
    std::vector<std::string> unknown;   // names no field has, in their order, once each
    std::size_t tooLong = 0;            // the length of a link too long to read, else 0
    bool start = false;                 // the link asks for the simulation running

    bool Clean() const { return refused.empty() && unknown.empty() && tooLong == 0; }
};

// Reads a link (a whole address, "#..." or the pairs alone) into `panel`, pair by pair; a pair
// the panel would refuse is left out, and the rest goes in. Starts nothing: `start` says
// whether the caller should. Never throws for any text.
LinkReport ReadSetup(SetupTarget& panel, std::string_view link);

// The message screen of what a link could not do; empty for a clean report.
Phrases ReportPhrases(const LinkReport& report);
std::vector<std::string> ReportLines(const LinkReport& report);

// The short names of the examples in a link, in the examples' order.
const std::vector<std::string>& ExampleNames();

} // namespace krusora
