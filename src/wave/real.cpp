#include "real.h"

#include "errors.h"

#include <cmath>

namespace krusora {

void RaiseOverflow() { throw EOverflow(); }
void RaiseZeroDivide() { throw EZeroDivide(); }
void RaiseInvalidOp() { throw EInvalidOp(); }

std::int64_t Ceil(Extended v)
{
    if (!(v > -kTwoTo63 - 1 && v < kTwoTo63))
        RaiseInvalidOp();
    const Extended t = std::trunc(v);
    auto r = static_cast<std::int64_t>(t);
    if (v - t > 0)
        ++r;   // v < 2^63, so a positive non-integer v leaves room for the + 1
    return r;
}

} // namespace krusora
