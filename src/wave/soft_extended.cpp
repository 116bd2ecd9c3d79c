// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#include "soft_extended.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace krusora {

using soft::I128;
using soft::kBias;
using soft::kIntegerBit;
using soft::U128;

// ---- Rare arithmetic ---------------------------------------------------------------------

// The unit's answer to NaN operands, made quiet: the NaN operand; of two, the quiet one
// beside a signalling one, else the one of the larger significand.
SoftExtended SoftExtended::Quiet(SoftExtended a, SoftExtended b)
{
    constexpr std::uint64_t kQuiet = std::uint64_t{1} << 62;
    SoftExtended r = a;
    if (!a.IsNan())
        r = b;
    else if (b.IsNan() && ((a.sig_ & kQuiet) == (b.sig_ & kQuiet) ? b.sig_ > a.sig_ : (b.sig_ & kQuiet) != 0))
        r = b;
    r.sig_ |= kQuiet;
    return r;
}

SoftExtended SoftExtended::AddSlow(SoftExtended a, SoftExtended b)
{
    if (a.IsNan() || b.IsNan())
        return Quiet(a, b);
    if (a.IsInf())
        return b.IsInf() && a.IsNegative() != b.IsNegative() ? DefaultNaN() : a;
    if (b.IsInf())
        return b;
    if (a.IsZero())
        return b.IsZero() ? Raw(0, Field(a.IsNegative() && b.IsNegative(), 0)) : b;
    if (b.IsZero())
        return a;
    return AddNormalized(a.Unpack(), b.Unpack());
}

SoftExtended SoftExtended::MulSlow(SoftExtended a, SoftExtended b)
{
    if (a.IsNan() || b.IsNan())
        return Quiet(a, b);
    const bool negative = a.IsNegative() != b.IsNegative();
    if (a.IsInf() || b.IsInf())
        return a.IsZero() || b.IsZero() ? DefaultNaN() : Infinity(negative);
    if (a.IsZero() || b.IsZero())
        return Raw(0, Field(negative, 0));
    return MulNormalized(a.Unpack(), b.Unpack());
}

// Long division of the significands gives 128 bits of quotient beyond its first, and the
// remainder tells whether anything lies below them.
SoftExtended operator/(SoftExtended a, SoftExtended b)
{
    using S = SoftExtended;
    if (a.IsNan() || b.IsNan())
        return S::Quiet(a, b);
    const bool negative = a.IsNegative() != b.IsNegative();
    if (a.IsInf())
        return b.IsInf() ? S::DefaultNaN() : S::Infinity(negative);
    if (b.IsInf())
        return S::Raw(0, S::Field(negative, 0));
    if (b.IsZero())
        return a.IsZero() ? S::DefaultNaN() : S::Infinity(negative);
    if (a.IsZero())
        return S::Raw(0, S::Field(negative, 0));
    const S::Unpacked x = a.Unpack(), y = b.Unpack();
    const bool first = x.sig >= y.sig;   // the quotient's bit before the point, 0 or 1
    const std::uint64_t r0 = first ? x.sig - y.sig : x.sig;
    const U128 n1 = static_cast<U128>(r0) << 64;
    const auto q1 = static_cast<std::uint64_t>(n1 / y.sig);
    const U128 n2 = (n1 % y.sig) << 64;
    const auto q2 = static_cast<std::uint64_t>(n2 / y.sig);
    const bool sticky = n2 % y.sig != 0;
    if (first) {
        const U128 m = (U128{1} << 127) | (static_cast<U128>(q1) << 63) | (q2 >> 1) | U128{(q2 & 1) != 0 || sticky};
        return S::RoundPack(negative, x.field - y.field + kBias, m);
    }
    const U128 m = (static_cast<U128>(q1) << 64) | q2 | U128{sticky};
    return S::RoundPack(negative, x.field - y.field + kBias - 1, m);
}

// ---- Conversions -------------------------------------------------------------------------

SoftExtended::operator double() const
{
    const std::uint64_t sign = IsNegative() ? std::uint64_t{1} << 63 : 0;
    if (IsNan())
        return soft::BitCast<double>(sign | 0x7ff8000000000000u | ((sig_ << 1) >> 12));
    if (IsInf())
        return soft::BitCast<double>(sign | 0x7ff0000000000000u);
    if (IsZero())
        return soft::BitCast<double>(sign);
    const Unpacked u = Unpack();
    const int E = u.field - kBias;   // |v| in [2^E, 2^(E+1))
    if (E > 1023)
        return soft::BitCast<double>(sign | 0x7ff0000000000000u);
    // Rounded at the double's last place: bit 11 of the significand for a normal double,
    // further up for a denormal one (whose quantum is 2^-1074).
    const int shift = E >= -1022 ? 11 : -1011 - E;
    if (shift > 64)
        return soft::BitCast<double>(sign);
    std::uint64_t n = shift == 64 ? 0 : u.sig >> shift;
    const std::uint64_t rest = shift == 64 ? u.sig : u.sig & ((std::uint64_t{1} << shift) - 1);
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    if (rest > half || (rest == half && (n & 1)))
        ++n;
    if (E < -1022)   // a denormal double, or the smallest normal when rounded up to 2^52
        return soft::BitCast<double>(sign | n);
    int field = E + 1023;
    if (n >> 53) {
        n >>= 1;
        ++field;
    }
    if (field >= 0x7ff)
        return soft::BitCast<double>(sign | 0x7ff0000000000000u);
    return soft::BitCast<double>(sign | (static_cast<std::uint64_t>(field) << 52) | (n & ((std::uint64_t{1} << 52) - 1)));
}

SoftExtended::operator long double() const
{
    using L = std::numeric_limits<long double>;
    if constexpr (L::digits == 64) {   // the x87 type itself: the same ten bytes
        long double r = 0;
        std::memcpy(&r, &sig_, 8);
        std::memcpy(reinterpret_cast<unsigned char*>(&r) + 8, &se_, 2);
        return r;
    } else if constexpr (L::digits == 53) {
        return static_cast<double>(*this);
    } else {   // binary128 holds every extended value exactly, denormals included
        if (IsNan())
            return IsNegative() ? -L::quiet_NaN() : L::quiet_NaN();
        if (IsInf())
            return IsNegative() ? -L::infinity() : L::infinity();
        if (IsZero())
            return IsNegative() ? -0.0L : 0.0L;
        const long double m = std::ldexp(static_cast<long double>(NormalSignificand()), BinaryExponent());
        return IsNegative() ? -m : m;
    }
}

std::int64_t SoftExtended::NearestInt64() const
{
    if (IsZero() || !IsFinite())
        return IsZero() ? 0 : std::numeric_limits<std::int64_t>::min();
    const Unpacked u = Unpack();
    const int E = u.field - kBias;
    if (E >= 63)
        return std::numeric_limits<std::int64_t>::min();   // the unit's "integer indefinite"
    if (E < -1)
        return 0;
    const int shift = 63 - E;   // 1..64
    std::uint64_t n = shift == 64 ? 0 : u.sig >> shift;
    const std::uint64_t rest = shift == 64 ? u.sig : u.sig << (64 - shift);   // top-aligned
    if (rest > kIntegerBit || (rest == kIntegerBit && (n & 1)))
        ++n;
    return static_cast<std::int64_t>(u.negative ? 0u - n : n);
}

SoftExtended SoftExtended::Trunc() const
{
    if (!IsFinite() || IsZero())
        return *this;
    const int E = ExponentField() - kBias;
    if (E < 0)
        return Raw(0, Field(IsNegative(), 0));
    if (E >= 63)
        return *this;
    return Raw(sig_ & ~((std::uint64_t{1} << (63 - E)) - 1), se_);
}

namespace soft {

// ---- The unit's sine ---------------------------------------------------------------------

namespace {

constexpr U128 Make(std::uint64_t hi, std::uint64_t lo) { return (static_cast<U128>(hi) << 64) | lo; }

// pi/2 = kHalfPi66 * 2^-65: the unit's pi of 66 bits, C90FDAA2 2168C234 C.
constexpr U128 kHalfPi66 = Make(0x3, 0x243f6a8885a308d3);

// floor(a * b / 2^128): a product of two fractions of 128 bits.
U128 MulHigh(U128 a, U128 b)
{
    const auto ah = static_cast<std::uint64_t>(a >> 64), al = static_cast<std::uint64_t>(a);
    const auto bh = static_cast<std::uint64_t>(b >> 64), bl = static_cast<std::uint64_t>(b);
    const U128 low = (static_cast<U128>(al) * bl) >> 64;
    const U128 mid1 = static_cast<U128>(ah) * bl + low;
    const U128 mid2 = static_cast<U128>(al) * bh + static_cast<std::uint64_t>(mid1);
    return static_cast<U128>(ah) * bh + (mid1 >> 64) + (mid2 >> 64);
}

// 1/3!, 1/5!, ..., 1/33! and 1/2!, 1/4!, ..., 1/32!, rounded to 128 bits after the point:
// over |r| <= pi/4 the first omitted terms are below 2^-140.
constexpr U128 kSinTerms[] = {
    Make(0x2aaaaaaaaaaaaaaa, 0xaaaaaaaaaaaaaaab), Make(0x0222222222222222, 0x2222222222222222),
    Make(0x000d00d00d00d00d, 0x00d00d00d00d00d0), Make(0x00002e3bc74aad8e, 0x671f5583911ca003),
    Make(0x0000006b99159fd5, 0x138e3f9d1f92e0df), Make(0x00000000b092309d, 0x43684be51c198e92),
    Make(0x0000000000d73f9f, 0x399dc0f88ec32b58), Make(0x000000000000ca96, 0x3b81856a53593029),
    Make(0x0000000000000097, 0xa4da340a0ab92651), Make(0x0000000000000000, 0x5c6e3bdb73d5c630),
    Make(0x0000000000000000, 0x002ec368262c7034), Make(0x0000000000000000, 0x000013f3ccdd1660),
    Make(0x0000000000000000, 0x0000000746ac70b7), Make(0x0000000000000000, 0x00000000024b3f31),
    Make(0x0000000000000000, 0x000000000000a1a7), Make(0x0000000000000000, 0x0000000000000027)};
constexpr U128 kCosTerms[] = {
    Make(0x8000000000000000, 0x0000000000000000), Make(0x0aaaaaaaaaaaaaaa, 0xaaaaaaaaaaaaaaab),
    Make(0x005b05b05b05b05b, 0x05b05b05b05b05b0), Make(0x0001a01a01a01a01, 0xa01a01a01a01a01a),
    Make(0x0000049f93edde27, 0xd71cbbc05b4fa99a), Make(0x00000008f76c77fc, 0x6c4bdaa26d4c3d68),
    Make(0x000000000c9cba54, 0x603e4e905d6f8a2f), Make(0x00000000000d73f9, 0xf399dc0f88ec32b6),
    Make(0x0000000000000b41, 0x3c31dcbecbbdd802), Make(0x0000000000000007, 0x950ae900808941ea),
    Make(0x0000000000000000, 0x04338e5b6dfe14a5), Make(0x0000000000000000, 0x0001f2cf01972f57),
    Make(0x0000000000000000, 0x000000c4742fe352), Make(0x0000000000000000, 0x0000000042862899),
    Make(0x0000000000000000, 0x000000000013932c), Make(0x0000000000000000, 0x000000000000050d)};

// c1 - t*(c2 - t*(c3 - ...)): every partial sum is positive, the terms falling fast.
U128 Series(const U128 (&c)[16], U128 t)
{
    U128 p = c[15];
    for (int k = 14; k >= 0; --k)
        p = c[k] - MulHigh(t, p);
    return p;
}

// The value m * 2^-128 of a fraction m > 0, rounded into the format.
SoftExtended FromFraction(bool negative, U128 m)
{
    const auto hi = static_cast<std::uint64_t>(m >> 64);
    const int z = hi != 0 ? std::countl_zero(hi) : 64 + std::countl_zero(static_cast<std::uint64_t>(m));
    return SoftExtended::RoundPack(negative, kBias - 1 - z, m << z);
}

// |a| * 2^65, for 0.5 <= |a| < 2^63: exact in 128 bits.
U128 Scaled65(SoftExtended a) { return static_cast<U128>(a.NormalSignificand()) << (a.BinaryExponent() + 65); }

} // namespace

SoftExtended UnitSin(SoftExtended a)
{
    if (a.IsZero() || !a.IsFinite())
        return a.IsZero() ? a : SoftExtended::DefaultNaN();
    const bool negative = a.IsNegative();
    const int E = a.BinaryExponent() + 63;   // |a| in [2^E, 2^(E+1))
    if (E < -33)
        return a;   // sin(a) = a(1 - a^2/6 + ...) rounds to a: a^2/6 < 2^-68
    // r = |a| - n * pi66/2 as a fraction R = |r| * 2^128 of 128 bits, and the quadrant n.
    U128 R;
    unsigned quadrant = 0;
    bool rNegative = false;
    if (E < -1) {   // below pi/4: n = 0
        R = static_cast<U128>(a.NormalSignificand()) << (E + 65);
    } else {
        const U128 X = Scaled65(a);
        U128 n = X / kHalfPi66;
        U128 rest = X - n * kHalfPi66;   // to the nearest multiple: |r| <= pi66/4
        if (rest > kHalfPi66 / 2) {
            ++n;
            rest = kHalfPi66 - rest;
            rNegative = true;
        }
        quadrant = static_cast<unsigned>(n & 3);
        R = rest << 63;
    }
    const U128 T = MulHigh(R, R);
    SoftExtended v;
    if (quadrant & 1) {   // cos(r) = 1 - T * (1/2! - T * (1/4! - ...))
        const U128 drop = MulHigh(T, Series(kCosTerms, T));
        v = drop == 0 ? SoftExtended(1) : FromFraction(false, U128{0} - drop);
    } else {   // sin(r) = R - R * T * (1/3! - T * (1/5! - ...))
        v = R == 0 ? SoftExtended() : FromFraction(rNegative, R - MulHigh(R, MulHigh(T, Series(kSinTerms, T))));
    }
    return ((quadrant & 2) != 0) != negative ? -v : v;
}

double ReduceForSin(SoftExtended a, int& quadrant)
{
    quadrant = 0;
    if (a.IsZero() || a.BinaryExponent() + 63 < -1)
        return static_cast<double>(a);
    const U128 X = Scaled65(a);
    // n from a double estimate: one off at a quadrant's edge leaves |x| a hair above pi/4,
    // where the caller's polynomials are as good.
    constexpr double kScale = 0x1p-33 / 1.5707963267948966;
    const auto n = static_cast<std::int64_t>(static_cast<double>(static_cast<std::int64_t>(X >> 32)) * kScale + 0.5);
    const auto D = static_cast<I128>(X - static_cast<U128>(n) * kHalfPi66);
    quadrant = static_cast<int>((n + (a.IsNegative() ? 2 : 0)) & 3);
    return static_cast<double>(static_cast<std::int64_t>(D >> 3)) * 0x1p-62;
}

// ---- Decimal texts -----------------------------------------------------------------------

namespace {

// A natural number of up to 280 words, little end first: enough for 10^4970 * 2^64 and
// for the digits of a text scaled past the extended range's smallest denormal.
class Big {
public:
    static constexpr int kWords = 280;

    explicit Big(U128 v = 0)
    {
        w_[0] = static_cast<std::uint64_t>(v);
        w_[1] = static_cast<std::uint64_t>(v >> 64);
        n_ = w_[1] ? 2 : w_[0] ? 1 : 0;
    }
    bool IsZero() const { return n_ == 0; }
    int BitLength() const { return n_ == 0 ? 0 : 64 * n_ - std::countl_zero(w_[n_ - 1]); }
    bool Bit(int i) const { return i / 64 < n_ && ((w_[i / 64] >> (i % 64)) & 1); }
    bool AnyBelow(int bits) const
    {
        for (int i = 0; i < n_ && 64 * i < bits; ++i) {
            const int here = std::min(64, bits - 64 * i);
            if (w_[i] & (here == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << here) - 1))
                return true;
        }
        return false;
    }
    void MulSmall(std::uint64_t m, std::uint64_t add = 0)
    {
        std::uint64_t carry = add;
        for (int i = 0; i < n_; ++i) {
            const U128 p = static_cast<U128>(w_[i]) * m + carry;
            w_[i] = static_cast<std::uint64_t>(p);
            carry = static_cast<std::uint64_t>(p >> 64);
        }
        if (carry)
            w_[n_++] = carry;
    }
    void MulPow10(std::int64_t e)
    {
        for (; e >= 19; e -= 19)
            MulSmall(10000000000000000000u);
        std::uint64_t p = 1;
        for (; e > 0; --e)
            p *= 10;
        MulSmall(p);
    }
    void ShiftLeft(int bits)
    {
        const int words = bits / 64, b = bits % 64;
        if (n_ == 0)
            return;
        w_[n_] = 0;
        for (int i = n_; i >= 0; --i)
            w_[i + words] = (w_[i] << b) | (b && i > 0 ? w_[i - 1] >> (64 - b) : 0);
        for (int i = 0; i < words; ++i)
            w_[i] = 0;
        n_ += words + 1;
        Trim();
    }
    void ShiftRight(int bits)
    {
        const int words = bits / 64, b = bits % 64;
        if (words >= n_) {
            n_ = 0;
            return;
        }
        for (int i = 0; i + words < n_; ++i)
            w_[i] = (w_[i + words] >> b) | (b && i + words + 1 < n_ ? w_[i + words + 1] << (64 - b) : 0);
        n_ -= words;
        Trim();
    }
    void SetBit(int i)
    {
        while (n_ <= i / 64)
            w_[n_++] = 0;
        w_[i / 64] |= std::uint64_t{1} << (i % 64);
    }
    // 128 bits from bit `from` up (below 0: zeros shifted in).
    U128 Window(int from) const
    {
        U128 r = 0;
        for (int i = 127; i >= 0; --i)
            r = (r << 1) | U128{from + i >= 0 && Bit(from + i)};
        return r;
    }
    friend int Compare(const Big& a, const Big& b)
    {
        if (a.n_ != b.n_)
            return a.n_ < b.n_ ? -1 : 1;
        for (int i = a.n_ - 1; i >= 0; --i)
            if (a.w_[i] != b.w_[i])
                return a.w_[i] < b.w_[i] ? -1 : 1;
        return 0;
    }
    void Subtract(const Big& b)   // *this >= b
    {
        std::uint64_t borrow = 0;
        for (int i = 0; i < n_; ++i) {
            const std::uint64_t bi = i < b.n_ ? b.w_[i] : 0;
            const U128 d = static_cast<U128>(w_[i]) - bi - borrow;
            w_[i] = static_cast<std::uint64_t>(d);
            borrow = static_cast<std::uint64_t>(d >> 64) ? 1 : 0;
        }
        Trim();
    }
    // The quotient and remainder of *this / d (d > 0), by binary long division started at
    // the top bits that are already below d: as many steps as the quotient has bits.
    void DivMod(const Big& d, Big& quotient, Big& remainder) const
    {
        quotient = Big();
        const int top = BitLength(), dl = d.BitLength();
        remainder = *this;
        if (top < dl)
            return;
        int next = top - dl;   // remainder starts as bits [next + 1, top), below d
        remainder.ShiftRight(next + 1);
        for (; next >= 0; --next) {
            remainder.ShiftLeft(1);
            if (Bit(next))
                remainder.SetBit(0);
            if (Compare(remainder, d) >= 0) {
                remainder.Subtract(d);
                quotient.SetBit(next);
            }
        }
    }

private:
    void Trim()
    {
        while (n_ > 0 && w_[n_ - 1] == 0)
            --n_;
    }

    std::array<std::uint64_t, kWords + 2> w_{};
    int n_ = 0;
};

Big PowerOfTen(std::int64_t e)
{
    Big p(1);
    p.MulPow10(e);
    return p;
}

// The top 128 bits of q with its highest bit on top, the rest of q and `sticky` folded into
// bit 0; `length` its bit length.
U128 TopBits(const Big& q, bool sticky, int& length)
{
    length = q.BitLength();
    U128 m = q.Window(length - 128);
    if (length > 128 && q.AnyBelow(length - 128))
        sticky = true;
    return m | U128{sticky};
}

} // namespace

void EighteenDigits(SoftExtended a, char* out, std::int64_t& E)
{
    const std::uint64_t sig = a.NormalSignificand();
    const int q = a.BinaryExponent();   // a = sig * 2^q
    // k = floor(log10(a)) up to one either way; the quotient's size settles it.
    auto k = static_cast<std::int64_t>(std::floor(std::log10(static_cast<double>(sig)) + q * 0.30102999566398120));
    for (;;) {
        const std::int64_t s = 17 - k;   // D = a * 10^s rounded, in [10^17, 10^18)
        Big num(sig), den(1);
        if (s > 0)
            num.MulPow10(s);
        else
            den.MulPow10(-s);
        if (q > 0)
            num.ShiftLeft(q);
        else
            den.ShiftLeft(-q);
        Big quotient, remainder;
        num.DivMod(den, quotient, remainder);
        std::uint64_t D = quotient.BitLength() > 64 ? ~std::uint64_t{0} : static_cast<std::uint64_t>(quotient.Window(0));
        if (D >= 1000000000000000000u) {
            ++k;
            continue;
        }
        if (D < 100000000000000000u) {
            --k;
            continue;
        }
        remainder.ShiftLeft(1);
        const int c = Compare(remainder, den);
        if (c > 0 || (c == 0 && (D & 1)))
            ++D;
        if (D == 1000000000000000000u) {
            D = 100000000000000000u;
            ++k;
        }
        for (int i = 17; i >= 0; --i, D /= 10)
            out[i] = static_cast<char>('0' + D % 10);
        E = k + 1;
        return;
    }
}

SoftExtended ScaleDigits(const char* digits, int len, std::int64_t e10)
{
    for (; len > 0 && *digits == '0'; ++digits, --len) {   // the bounds below count significant digits
    }
    Big num;
    for (int i = 0; i < len; ++i) {
        if (num.IsZero())
            num = Big(static_cast<U128>(digits[i] - '0'));
        else
            num.MulSmall(10, static_cast<std::uint64_t>(digits[i] - '0'));
    }
    if (num.IsZero())
        return SoftExtended();
    // Far outside the range the answer is known: 10^4934 overflows, 10^-4952 is below half
    // the smallest denormal (3.6E-4951).
    if (e10 + len > 4934)
        return SoftExtended::Infinity();
    if (e10 + len < -4952)
        return SoftExtended();
    int length = 0;
    if (e10 >= 0) {
        num.MulPow10(e10);
        const U128 m = TopBits(num, false, length);   // num = m * 2^(length - 128)
        return SoftExtended::RoundPack(false, length + kBias - 1, m);
    }
    // num / 10^-e10 with at least 66 bits of quotient: num shifted up by p first.
    const Big den = PowerOfTen(-e10);
    const int p = std::max(0, den.BitLength() - num.BitLength() + 66);
    num.ShiftLeft(p);
    Big quotient, remainder;
    num.DivMod(den, quotient, remainder);
    const U128 m = TopBits(quotient, !remainder.IsZero(), length);   // value = m * 2^(length - 128 - p)
    return SoftExtended::RoundPack(false, length - p + kBias - 1, m);
}

} // namespace soft

} // namespace krusora
