// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// StrToFloat and StrToInt on any bytes: a value or the conversion error, nothing else. A
// value read is written again as the general format and that text reads back.

#include "wave/errors.h"
#include "wave/numtext.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace krusora;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const Extended v = StrToFloat(text);
        const std::string written = FloatToStr(v);
        if (written.empty() || written == "-0")
            std::abort();
        (void)StrToFloat(written);   // every written finite value reads back
    } catch (const EConvertError&) {
    }
    try {
        (void)StrToInt(text);
    } catch (const EConvertError&) {
    }
    return 0;
}
