// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#include "real.h"

#include "errors.h"

#include <limits>

namespace krusora {

void RaiseOverflow() { throw EOverflow(); }
void RaiseZeroDivide() { throw EZeroDivide(); }
void RaiseInvalidOp() { throw EInvalidOp(); }

std::int64_t Ceil(Extended v)
{
    if (!(v > -kTwoTo63 - 1 && v < kTwoTo63))
        RaiseInvalidOp();
    const Extended t = Trunc(v);
    auto r = static_cast<std::int64_t>(t);
    if (v - t > 0) {
        // Between 2^63 - 1 and 2^63 the truncation fits but the step up to 2^63 does not.
        if (r == std::numeric_limits<std::int64_t>::max())
            RaiseInvalidOp();
        ++r;
    }
    return r;
}

} // namespace krusora
