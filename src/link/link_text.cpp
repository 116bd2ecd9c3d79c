// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#include "link_text.h"

#include "wave/numtext.h"
#include "wave/soft_extended.h"

#include <array>

namespace krusora {

namespace {

constexpr std::string_view kPoint = ".";

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// "%XX" decoded; a "%" without two hex digits stays as it is. "+" stays a plus: it is the
// sign of an exponent, not a space.
std::string Decode(std::string_view s)
{
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        int hi = 0, lo = 0;
        if (s[i] == '%' && i + 2 < s.size() && (hi = HexValue(s[i + 1])) >= 0 && (lo = HexValue(s[i + 2])) >= 0) {
            out += static_cast<char>(hi * 16 + lo);
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

bool Plain(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~' || c == '+';
}

void Encode(std::string& out, std::string_view s)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (const char c : s) {
        if (Plain(c)) {
            out += c;
        } else {
            const auto b = static_cast<unsigned char>(c);
            out += '%';
            out += kHex[b >> 4];
            out += kHex[b & 15];
        }
    }
}

bool ReadsAs(const std::string& text, Extended v)
{
    try {
        return ReadLinkNumber(text) == v;
    } catch (...) {
        return false;
    }
}

// m * 10^e as a text of the number reader: the digits, then the exponent.
std::string ScientificText(bool negative, soft::U128 m, std::int64_t e)
{
    std::string digits;
    for (; m > 0; m /= 10)
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(m % 10)));
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
        ++e;
    }
    std::string s = negative ? "-" : "";
    s += digits.substr(0, 1);
    if (digits.size() > 1)
        s += "." + digits.substr(1);
    const std::int64_t exponent = e + static_cast<std::int64_t>(digits.size()) - 1;
    if (exponent != 0)
        s += "E" + std::to_string(exponent);
    return s;
}

} // namespace

std::vector<LinkEntry> SplitLink(std::string_view link)
{
    if (const auto hash = link.find('#'); hash != std::string_view::npos)
        link.remove_prefix(hash + 1);
    else if (const auto query = link.find('?'); query != std::string_view::npos)
        link.remove_prefix(query + 1);
    else if (link.find("://") != std::string_view::npos)
        return {};   // an address alone holds no setup
    std::vector<LinkEntry> entries;
    while (!link.empty()) {
        const auto amp = link.find('&');
        const std::string_view piece = link.substr(0, amp);
        link.remove_prefix(amp == std::string_view::npos ? link.size() : amp + 1);
        if (piece.empty())
            continue;
        const auto eq = piece.find('=');
        entries.push_back({Decode(piece.substr(0, eq)),
                           eq == std::string_view::npos ? std::string() : Decode(piece.substr(eq + 1))});
    }
    return entries;
}

std::string JoinLink(const std::vector<LinkEntry>& entries)
{
    std::string out;
    for (const LinkEntry& e : entries) {
        if (!out.empty())
            out += '&';
        Encode(out, e.name);
        out += '=';
        Encode(out, e.value);
    }
    return out;
}

Extended ReadLinkNumber(std::string_view text) { return StrToFloat(text, kPoint); }

std::string FieldText(std::string_view linkNumber)
{
    std::string s(linkNumber);
    if (const auto point = s.find('.'); point != std::string::npos)
        s.replace(point, 1, CurrentSeparators().decimal);
    return s;
}

std::string LinkNumber(std::string_view fieldText)
{
    std::string s(fieldText);
    const std::string& decimal = CurrentSeparators().decimal;
    if (const auto at = s.find(decimal); at != std::string::npos)
        s.replace(at, decimal.size(), ".");
    return s;
}

std::string ExactNumber(Extended v)
{
    const Separators point{".", ""};
    for (const int digits : {15, 16, 17, 18}) {
        std::string text = FloatToStrF(v, FloatFormat::General, digits, 0, point);
        if (ReadsAs(text, v))
            return text;
    }
    // A value from a text of more digits: the nearest 18 digits m, then one digit more at a time
    // between the two texts that read below and above it, until one reads as the value itself.
    // Twenty-one digits always do for 64 bits of significand.
    const bool negative = v < 0;
    const Extended a = negative ? -v : v;
    std::array<char, 18> d{};
    std::int64_t E = 0;
    EighteenDigits(a, d.data(), E);
    soft::U128 m = 0;
    for (const char c : d)
        m = m * 10 + static_cast<unsigned>(c - '0');
    std::int64_t e = E - 18;   // a ~ m * 10^e
    // Where a text reads against a: below, equal or above (past the largest value: above).
    auto compare = [&](soft::U128 candidate) {
        try {
            const Extended r = ReadLinkNumber(ScientificText(false, candidate, e));
            return r < a ? -1 : r == a ? 0 : 1;
        } catch (...) {
            return 1;
        }
    };
    if (compare(m) > 0)   // the floor: m reads below a, m + 1 above
        --m;
    for (int more = 0; more < 4; ++more) {
        if (compare(m) == 0)
            return ScientificText(negative, m, e);
        m *= 10;
        --e;
        int j = 0;
        while (j < 9 && compare(m + static_cast<unsigned>(j) + 1) <= 0)
            ++j;
        m += static_cast<unsigned>(j);
    }
    if (compare(m) == 0)
        return ScientificText(negative, m, e);
    return FloatToStrF(v, FloatFormat::General, 18, 0, point);   // never reached for a finite value
}

} // namespace krusora
