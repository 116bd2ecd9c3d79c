// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#include "numtext.h"

#include "errors.h"

#include <algorithm>
#include <array>
#include <limits>

namespace krusora {

namespace {

Separators& Current()
{
    static Separators s;
    return s;
}

// ---- Writing ---------------------------------------------------------------------------

// The significant decimal digits of a value, rounded for one output format.
// count == 0 means the value counts as zero; otherwise |v| ~ 0.digits * 10^E.
struct DecimalDigits {
    std::array<char, 18> digit{};
    int count = 0;
    std::int64_t E = 0;
    bool negative = false;
};

// general: n = precision; number: n = min(E + decimals, precision).
DecimalDigits Digits(Extended v, bool general, int precision, int decimals)
{
    DecimalDigits r;
    const Extended a = Abs(v);
    if (!(a >= kExtendedMin))   // zero and denormals count as zero
        return r;
    auto& D = r.digit;
    std::int64_t E = 0;
    EighteenDigits(a, D.data(), E);   // |v| to 18 digits, ties to even (real.h)
    if (!general && E + decimals < 0)
        return r;
    const std::int64_t n = general ? precision : std::min<std::int64_t>(E + decimals, precision);
    int keep = 18;
    if (n < 18) {
        keep = static_cast<int>(n);
        if (D[keep] >= '5') {   // halves round away from zero
            int i = keep - 1;
            while (i >= 0 && D[i] == '9')
                D[i--] = '0';
            if (i < 0) {
                D[0] = '1';
                keep = 1;
                ++E;
            } else {
                ++D[i];
            }
        }
    }
    while (keep > 0 && D[keep - 1] == '0')
        --keep;
    if (keep == 0)
        return r;
    r.count = keep;
    r.E = E;
    r.negative = v < 0;
    return r;
}

void AppendExponent(std::string& s, std::int64_t e, int minDigits)
{
    s += 'E';
    if (e < 0)
        s += '-';
    std::string mag = std::to_string(e < 0 ? -e : e);
    if (static_cast<int>(mag.size()) < minDigits)
        s.append(minDigits - mag.size(), '0');
    s += mag;
}

std::string GeneralText(const DecimalDigits& g, int precision, int minExponentDigits,
                        const Separators& sep)
{
    if (g.count == 0)
        return "0";
    const std::string& dec = sep.decimal;
    std::string s;
    if (g.negative)
        s += '-';
    const char* d = g.digit.data();
    if (g.E > precision || g.E < -3) {
        s += d[0];
        if (g.count > 1) {
            s += dec;
            s.append(d + 1, g.count - 1);
        }
        AppendExponent(s, g.E - 1, minExponentDigits);
    } else if (g.E <= 0) {
        s += '0';
        s += dec;
        s.append(static_cast<std::size_t>(-g.E), '0');
        s.append(d, g.count);
    } else {
        const int E = static_cast<int>(g.E);
        s.append(d, std::min(E, g.count));
        if (g.count < E)
            s.append(E - g.count, '0');
        else if (g.count > E) {
            s += dec;
            s.append(d + E, g.count - E);
        }
    }
    return s;
}

std::string NumberText(Extended v, int precision, int decimals, const Separators& sep)
{
    const DecimalDigits g = Digits(v, false, precision, decimals);
    if (g.count == 0) {
        std::string s = "0";
        if (decimals > 0) {
            s += sep.decimal;
            s.append(decimals, '0');
        }
        return s;
    }
    if (g.E > precision)
        return GeneralText(Digits(v, true, precision, 0), precision, decimals <= 4 ? decimals : 0,
                           sep);

    std::string s;
    if (g.negative)
        s += '-';
    const char* d = g.digit.data();
    const int E = static_cast<int>(g.E);   // here -decimals <= E <= precision
    if (E <= 0) {
        s += '0';
    } else {
        for (int i = 0; i < E; ++i) {
            if (i > 0 && (E - i) % 3 == 0)
                s += sep.thousands;
            s += i < g.count ? d[i] : '0';
        }
    }
    if (decimals > 0) {
        s += sep.decimal;
        std::string frac;
        if (E < 0)
            frac.append(std::min(-E, decimals), '0');
        if (g.count > std::max(E, 0))
            frac.append(d + std::max(E, 0), g.count - std::max(E, 0));
        frac.resize(decimals, '0');
        s += frac;
    }
    return s;
}

// The checked arithmetic never makes an infinity or a NaN; should one reach a text all
// the same, it is written as the run-time library writes it, never as garbage digits.
std::string NonFiniteText(Extended v)
{
    if (IsNan(v))
        return "NAN";
    return v < 0 ? "-INF" : "INF";
}

// ---- Reading ---------------------------------------------------------------------------

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Both readers take leading blanks, then one optional sign; the index after them.
std::size_t SkipBlanksAndSign(std::string_view s, bool& negative)
{
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ')
        ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        negative = s[i++] == '-';
    return i;
}

[[noreturn]] void InvalidFloat(std::string_view s)
{
    throw EConvertError(Phrase(KRUSORA_TR("Errors", "'%1' is not a valid floating point value"), {std::string(s)}));
}

[[noreturn]] void InvalidInt(std::string_view s)
{
    throw EConvertError(Phrase(KRUSORA_TR("Errors", "'%1' is not a valid integer value"), {std::string(s)}));
}

// The significant digits of a text, from its first non-zero digit on: the first 40 kept,
// the rest only counted (and remembered when not all zero).
struct Significand {
    static constexpr int kKept = 40;
    char kept[kKept + 2];
    int len = 0;
    std::int64_t total = 0;   // all significant digits, the dropped ones included
    bool droppedNonZero = false;

    void Push(char c)
    {
        if (total == 0 && c == '0')
            return;
        ++total;
        if (len < kKept)
            kept[len++] = c;
        else if (c != '0')
            droppedNonZero = true;
    }
};

constexpr std::array<Extended, 28> kPow10 = [] {
    std::array<Extended, 28> p{};
    Extended x = 1;
    for (auto& e : p) {   // every power up to 10^27 is exact in 64 bits of significand
        e = x;
        x *= 10;
    }
    return p;
}();

} // namespace

const Separators& CurrentSeparators() { return Current(); }

void SetSeparators(Separators s)
{
    if (s.decimal.empty())
        s.decimal.push_back('.');   // not = ".": GCC 12 warns of an overlap it imagines there
    Current() = std::move(s);
}

std::string FloatToStr(Extended v)
{
    if (!IsFinite(v))
        return NonFiniteText(v);
    return GeneralText(Digits(v, true, 15, 0), 15, 0, Current());
}

std::string FloatToStrF(Extended v, FloatFormat format, int precision, int digits)
{
    return FloatToStrF(v, format, precision, digits, Current());
}

std::string FloatToStrF(Extended v, FloatFormat format, int precision, int digits,
                        const Separators& separators)
{
    if (!IsFinite(v))
        return NonFiniteText(v);
    precision = std::clamp(precision, 1, 18);
    digits = std::clamp(digits, 0, 18);
    if (format == FloatFormat::General)
        return GeneralText(Digits(v, true, precision, 0), precision, 0, separators);
    return NumberText(v, precision, digits, separators);
}

Extended StrToFloat(std::string_view s) { return StrToFloat(s, Current().decimal); }

Extended StrToFloat(std::string_view s, std::string_view dec)
{
    const std::size_t n = s.size();
    bool negative = false;
    std::size_t i = SkipBlanksAndSign(s, negative);

    Significand sig;
    bool any = false;
    for (; i < n && IsDigit(s[i]); ++i, any = true)
        sig.Push(s[i]);
    std::int64_t k = 0;   // digits after the decimal separator
    if (i < n && !dec.empty() && s.compare(i, dec.size(), dec) == 0) {
        i += dec.size();
        any = true;
        for (; i < n && IsDigit(s[i]); ++i, ++k)
            sig.Push(s[i]);
    }
    if (!any)
        InvalidFloat(s);

    int exponent = 0;
    if (i < n && (s[i] == 'E' || s[i] == 'e')) {
        ++i;
        bool expNegative = false;
        if (i < n && (s[i] == '+' || s[i] == '-'))
            expNegative = s[i++] == '-';
        for (; i < n && IsDigit(s[i]) && exponent < 500; ++i)
            exponent = exponent * 10 + (s[i] - '0');
        if (expNegative)
            exponent = -exponent;
    }
    while (i < n && s[i] == ' ')
        ++i;
    if (i != n)
        InvalidFloat(s);

    Extended value = 0;
    if (sig.total > 0) {
        // The digits are accumulated as one integer before scaling: that integer must fit.
        const std::int64_t intExp = sig.total - sig.len;
        constexpr int kMaxExp10 = std::numeric_limits<Extended>::max_exponent10;   // 4932
        if (sig.total > kMaxExp10 + 1 ||
            (sig.total > kMaxExp10 - 1 && IsInf(ScaleDigits(sig.kept, sig.len, intExp))))
            InvalidFloat(s);
        std::int64_t e10 = intExp + exponent - k;
        if (sig.total <= 19 && e10 >= -27 && e10 <= 27) {
            std::uint64_t u = 0;   // fits: at most 19 digits
            for (int j = 0; j < sig.len; ++j)
                u = u * 10 + static_cast<unsigned>(sig.kept[j] - '0');
            const auto a = static_cast<Extended>(u);   // exact
            value = e10 >= 0 ? a * kPow10[static_cast<std::size_t>(e10)] : a / kPow10[static_cast<std::size_t>(-e10)];   // one rounding
        } else {
            if (sig.droppedNonZero) {   // a sticky digit keeps the rounding direction right
                sig.kept[sig.len++] = '1';
                --e10;
            }
            value = ScaleDigits(sig.kept, sig.len, e10);   // correctly rounded (real.h)
            if (IsInf(value))
                InvalidFloat(s);
        }
    }
    return negative ? -value : value;
}

std::int32_t StrToInt(std::string_view s)
{
    const std::size_t n = s.size();
    bool negative = false;
    std::size_t i = SkipBlanksAndSign(s, negative);

    std::size_t hexStart = 0;
    if (i < n && (s[i] == '$' || s[i] == 'x' || s[i] == 'X'))
        hexStart = i + 1;
    else if (i + 1 < n && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X'))
        hexStart = i + 2;

    if (hexStart != 0) {
        i = hexStart;
        std::uint64_t pattern = 0;
        for (; i < n; ++i) {
            const char c = s[i];
            unsigned d;
            if (IsDigit(c))
                d = static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f')
                d = static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                d = static_cast<unsigned>(c - 'A' + 10);
            else
                break;
            pattern = pattern * 16 + d;
            if (pattern > 0xFFFFFFFFu)
                InvalidInt(s);
        }
        if (i == hexStart || i != n)
            InvalidInt(s);
        auto bits = static_cast<std::uint32_t>(pattern);
        if (negative)
            bits = 0u - bits;
        return static_cast<std::int32_t>(bits);
    }

    const std::size_t start = i;
    std::int64_t value = 0;
    for (; i < n && IsDigit(s[i]); ++i) {
        value = value * 10 + (s[i] - '0');
        if (value > 2147483648LL)
            InvalidInt(s);
    }
    if (i == start || i != n || (!negative && value > 2147483647LL))
        InvalidInt(s);
    return static_cast<std::int32_t>(negative ? -value : value);
}

} // namespace krusora
