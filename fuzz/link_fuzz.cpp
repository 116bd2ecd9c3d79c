// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// A lesson's link as outside input: any text read into the window's start-up state ends with
// the program's own errors at most, and what it set comes back whole from the link written of
// it (every field a start reads, every box and record bit for bit), which reads clean.

#include "link/lesson_link.h"
#include "link/panel_model.h"
#include "support/setup_state.h"

#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace krusora;
    const std::string link(reinterpret_cast<const char*>(data), size);
    PanelModel read;
    ReadSetup(read, link);
    const std::string written = WriteSetup(read);
    PanelModel again;
    const LinkReport report = ReadSetup(again, written);
    const std::string was = test::SetupState(read, false), is = test::SetupState(again, false);
    if (!report.Clean() || was != is || WriteSetup(again) != written) {
        std::fprintf(stderr, "link: %s\nwritten: %s\nread:  %s\nagain: %s\n", link.c_str(), written.c_str(),
                     was.c_str(), is.c_str());
        std::abort();
    }
    return 0;
}
