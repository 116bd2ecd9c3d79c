// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SoftExtended: the x87's 80-bit extended real computed in integers, for processors without
// an x87 unit (WebAssembly, ARM), with the unit's results bit for bit.
//
// The format is the unit's own, byte for byte: a 64-bit significand with its integer bit
// explicit, then 15 bits of exponent (bias 16383) and the sign. Every arithmetic operation
// is the exact result rounded once to 64 bits, to nearest with ties to even, as the unit
// rounds at its full precision: with gradual underflow (a result below 2^-16382 is rounded
// at the denormal's last place), overflow to an infinity, and the unit's default NaN (the
// "real indefinite", negative, significand C000000000000000) for an invalid operation.
// Comparisons are IEEE's: a NaN is unordered, -0 equals +0. Which NaN an operation on NaN
// operands gives follows Intel's rule; other makers' units differ there, and the program
// never computes with a NaN (every operation that makes one raises first).
//
// The hot operations (+, -, *, comparisons, conversions) are inline: a tick computes three
// of them per column. Everything rare (infinities, NaNs, denormals, division, decimal
// texts, the sine) is out of line in soft_extended.cpp.
//
// Encodings the unit itself never produces (unnormals, pseudo-denormals, pseudo-infinities)
// are made canonical by FromBits: a pseudo-denormal becomes the normal of the same value,
// the others the default NaN, as the unit treats them as invalid operands.

#include <bit>
#include <compare>
#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace krusora {

namespace soft {
__extension__ typedef unsigned __int128 U128;
__extension__ typedef __int128 I128;

inline constexpr int kBias = 16383;
inline constexpr std::uint16_t kMaxField = 0x7fff;
inline constexpr std::uint64_t kIntegerBit = 0x8000000000000000u;

// std::bit_cast, which the C++ library of Debian's emscripten lacks.
template <class To, class From>
constexpr To BitCast(const From& from)
{
    static_assert(sizeof(To) == sizeof(From));
    return __builtin_bit_cast(To, from);
}
} // namespace soft

class SoftExtended {
public:
    constexpr SoftExtended() = default;   // +0

    // Integers: exact (every 64-bit integer has a 64-bit significand).
    template <std::integral I>
    constexpr SoftExtended(I v)   // NOLINT(google-explicit-constructor): reals mix with integers
        : SoftExtended(FromInteger(v))
    {
    }
    // Doubles and floats: exact.
    constexpr SoftExtended(double v) : SoftExtended(FromDouble(v)) {}   // NOLINT(google-explicit-constructor)
    constexpr SoftExtended(float v) : SoftExtended(FromDouble(v)) {}    // NOLINT(google-explicit-constructor)
    // A long double: exact where it is the x87 type or a double; where it is IEEE binary128
    // (WebAssembly, AArch64 Linux) rounded to nearest from its 113 bits.
    constexpr SoftExtended(long double v) : SoftExtended(FromLongDouble(v)) {}   // NOLINT(google-explicit-constructor)

    // The ten bytes of the unit's format, taken as they are (made canonical, see above).
    static constexpr SoftExtended FromBits(std::uint64_t significand, std::uint16_t signExponent);
    constexpr std::uint64_t Significand() const { return sig_; }
    constexpr std::uint16_t SignExponent() const { return se_; }

    static constexpr SoftExtended Infinity(bool negative = false) { return Raw(soft::kIntegerBit, Field(negative, soft::kMaxField)); }
    static constexpr SoftExtended DefaultNaN() { return Raw(0xc000000000000000u, 0xffff); }

    constexpr bool IsNegative() const { return (se_ & 0x8000) != 0; }
    constexpr int ExponentField() const { return se_ & 0x7fff; }
    constexpr bool IsFinite() const { return ExponentField() != soft::kMaxField; }
    constexpr bool IsNan() const { return ExponentField() == soft::kMaxField && (sig_ << 1) != 0; }
    constexpr bool IsInf() const { return ExponentField() == soft::kMaxField && (sig_ << 1) == 0; }
    constexpr bool IsZero() const { return sig_ == 0 && ExponentField() == 0; }

    // Rounded to nearest double (ties to even), with the double's own gradual underflow.
    explicit operator double() const;
    explicit operator float() const { return static_cast<float>(static_cast<double>(*this)); }
    explicit operator long double() const;
    // Toward zero, as C++ converts a real; the value must fit (as for a long double).
    template <std::integral I>
    explicit constexpr operator I() const
    {
        const std::uint64_t m = TruncatedMagnitude();
        return static_cast<I>(IsNegative() ? 0u - m : m);
    }

    constexpr SoftExtended operator-() const { return Raw(sig_, static_cast<std::uint16_t>(se_ ^ 0x8000)); }
    constexpr SoftExtended operator+() const { return *this; }

    friend constexpr SoftExtended operator+(SoftExtended a, SoftExtended b);
    [[gnu::always_inline]] friend constexpr SoftExtended operator-(SoftExtended a, SoftExtended b) { return a + -b; }
    friend constexpr SoftExtended operator*(SoftExtended a, SoftExtended b);
    friend SoftExtended operator/(SoftExtended a, SoftExtended b);
    constexpr SoftExtended& operator+=(SoftExtended b) { return *this = *this + b; }
    constexpr SoftExtended& operator-=(SoftExtended b) { return *this = *this - b; }
    constexpr SoftExtended& operator*=(SoftExtended b) { return *this = *this * b; }
    SoftExtended& operator/=(SoftExtended b) { return *this = *this / b; }

    friend constexpr bool operator==(SoftExtended a, SoftExtended b)
    {
        if (a.IsNan() || b.IsNan())
            return false;
        return (a.sig_ == b.sig_ && a.se_ == b.se_) || (a.IsZero() && b.IsZero());
    }
    friend constexpr std::partial_ordering operator<=>(SoftExtended a, SoftExtended b)
    {
        if (a.IsNan() || b.IsNan())
            return std::partial_ordering::unordered;
        if (a.IsZero() && b.IsZero())
            return std::partial_ordering::equivalent;
        // Canonical encodings order as sign-magnitude integers of exponent then significand.
        const bool na = a.IsNegative(), nb = b.IsNegative();
        if (na != nb)
            return na ? std::partial_ordering::less : std::partial_ordering::greater;
        const auto ka = (static_cast<soft::U128>(a.ExponentField()) << 64) | a.sig_;
        const auto kb = (static_cast<soft::U128>(b.ExponentField()) << 64) | b.sig_;
        if (ka == kb)
            return std::partial_ordering::equivalent;
        return (ka < kb) != na ? std::partial_ordering::less : std::partial_ordering::greater;
    }

    // Rounding to a 64-bit integer, ties to even; |v| must be below 2^63 (callers check).
    std::int64_t NearestInt64() const;
    // The integer part, toward zero, as a real.
    SoftExtended Trunc() const;

    // |v| = m * 2^e exactly with m's top bit set, for a finite non-zero v: the building block
    // of the decimal texts and the sine.
    constexpr std::uint64_t NormalSignificand() const { return ExponentField() == 0 ? sig_ << std::countl_zero(sig_) : sig_; }
    constexpr int BinaryExponent() const   // e in the above, with m read as an integer
    {
        return ExponentField() == 0 ? 1 - soft::kBias - 63 - std::countl_zero(sig_) : ExponentField() - soft::kBias - 63;
    }

    // The exact value sign * m * 2^(field - 16383 - 127) of a 128-bit m whose top bit is set
    // (or m = 0), rounded to nearest even into the format: gradual underflow, overflow to
    // an infinity. Bit 0 of m may carry the "sticky" OR of bits below it.
    static constexpr SoftExtended RoundPack(bool negative, int field, soft::U128 m);

private:
    static constexpr std::uint16_t Field(bool negative, int field) { return static_cast<std::uint16_t>((negative ? 0x8000 : 0) | field); }
    static constexpr SoftExtended Raw(std::uint64_t sig, std::uint16_t se)
    {
        SoftExtended r;
        r.sig_ = sig;
        r.se_ = se;
        return r;
    }
    static constexpr SoftExtended FromMagnitude(bool negative, std::uint64_t m)
    {
        if (m == 0)
            return Raw(0, Field(negative, 0));
        const int z = std::countl_zero(m);
        return Raw(m << z, Field(negative, soft::kBias + 63 - z));
    }
    constexpr std::uint64_t TruncatedMagnitude() const
    {
        const int e = ExponentField() - soft::kBias;   // |v| in [2^e, 2^(e+1))
        if (e < 0 || !IsFinite())
            return 0;
        return e >= 63 ? sig_ << (e - 63) : sig_ >> (63 - e);
    }
    // A finite non-zero value as sign, exponent field and significand with its top bit set:
    // a denormal's field is then 0 or below.
    struct Unpacked {
        bool negative;
        int field;
        std::uint64_t sig;
    };
    constexpr Unpacked Unpack() const
    {
        if (ExponentField() != 0)
            return {IsNegative(), ExponentField(), sig_};
        const int z = std::countl_zero(sig_);
        return {IsNegative(), 1 - z, sig_ << z};
    }
    static constexpr SoftExtended AddNormalized(Unpacked a, Unpacked b);
    static constexpr SoftExtended MulNormalized(Unpacked a, Unpacked b);
    template <std::integral I>
    static constexpr SoftExtended FromInteger(I v)
    {
        if constexpr (std::is_signed_v<I>) {
            if (v < 0)
                return FromMagnitude(true, 0u - static_cast<std::uint64_t>(v));
        }
        return FromMagnitude(false, static_cast<std::uint64_t>(v));
    }
    static constexpr SoftExtended FromDouble(double v);
    static constexpr SoftExtended FromLongDouble(long double v);
    static SoftExtended AddSlow(SoftExtended a, SoftExtended b);
    static SoftExtended MulSlow(SoftExtended a, SoftExtended b);
    static SoftExtended Quiet(SoftExtended a, SoftExtended b);

    std::uint64_t sig_ = 0;
    std::uint16_t se_ = 0;
};

[[gnu::always_inline]] constexpr SoftExtended SoftExtended::RoundPack(bool negative, int field, soft::U128 m)
{
    if (m == 0)
        return Raw(0, Field(negative, 0));
    if (field >= soft::kMaxField)
        return Infinity(negative);
    if (field <= 0) {   // below the normal range: to the denormal's scale, keeping a sticky bit
        const int shift = 1 - field;
        m = shift >= 128 ? soft::U128{1} : (m >> shift) | soft::U128{(m << (128 - shift)) != 0};
        field = 0;
    }
    auto hi = static_cast<std::uint64_t>(m >> 64);
    const auto lo = static_cast<std::uint64_t>(m);
    if (lo > soft::kIntegerBit || (lo == soft::kIntegerBit && (hi & 1))) {
        if (++hi == 0) {   // 1.111...1 rounded up to 2
            hi = soft::kIntegerBit;
            if (++field >= soft::kMaxField)
                return Infinity(negative);
        } else if (field == 0 && (hi & soft::kIntegerBit)) {
            field = 1;   // the largest denormal rounded up to the smallest normal
        }
    }
    return Raw(hi, Field(negative, field));
}

constexpr SoftExtended SoftExtended::FromBits(std::uint64_t significand, std::uint16_t signExponent)
{
    const int field = signExponent & 0x7fff;
    const bool integerBit = (significand & soft::kIntegerBit) != 0;
    if (field == soft::kMaxField)
        return integerBit ? Raw(significand, signExponent) : DefaultNaN();   // pseudo-inf/NaN
    if (field == 0)   // a pseudo-denormal (integer bit set) has the value of exponent 1
        return Raw(significand, integerBit ? static_cast<std::uint16_t>(signExponent | 1) : signExponent);
    return integerBit ? Raw(significand, signExponent) : DefaultNaN();   // an unnormal
}

constexpr SoftExtended SoftExtended::FromDouble(double v)
{
    const auto bits = soft::BitCast<std::uint64_t>(v);
    const bool negative = bits >> 63;
    const int field = static_cast<int>((bits >> 52) & 0x7ff);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (field == 0x7ff) {
        return fraction == 0 ? Infinity(negative) : Raw(soft::kIntegerBit | (fraction << 11) | (std::uint64_t{1} << 62), Field(negative, soft::kMaxField));
    }
    if (field == 0 && fraction == 0)
        return Raw(0, Field(negative, 0));
    // value = m * 2^(e - 52) with m the 53-bit significand (denormals: field 1, no hidden bit)
    const std::uint64_t m = field == 0 ? fraction : fraction | (std::uint64_t{1} << 52);
    const int e = (field == 0 ? 1 : field) - 1023;
    const int z = std::countl_zero(m);
    return Raw(m << z, Field(negative, e + soft::kBias + 11 - z));
}

static_assert(std::numeric_limits<long double>::digits == 53 || std::numeric_limits<long double>::digits == 64 ||
                  std::numeric_limits<long double>::digits == 113,
              "long double is a double, the x87 type or IEEE binary128");

constexpr SoftExtended SoftExtended::FromLongDouble(long double v)
{
    using L = std::numeric_limits<long double>;
    if constexpr (L::digits == 53) {
        return FromDouble(static_cast<double>(v));
    } else {
        if (v != v)
            return DefaultNaN();
        bool negative = v < 0;
        if (!std::is_constant_evaluated() && v == 0)
            negative = __builtin_signbit(v) != 0;
        long double a = negative ? -v : v;
        if (a == 0)
            return Raw(0, Field(negative, 0));
        if (a > L::max())
            return Infinity(negative);
        // a = s * 2^e with s in [2^63, 2^64): scale by powers of two, which is exact in a
        // binary format whatever its width, then round the fraction s - floor(s).
        int e = 0;
        constexpr long double kTwo64 = 18446744073709551616.0L;
        while (a >= kTwo64 * 0x1p512L) {
            a *= 0x1p-512L;
            e += 512;
        }
        while (a < 0x1p-512L) {
            a *= 0x1p512L;
            e -= 512;
        }
        while (a >= kTwo64) {
            a *= 0.5L;
            ++e;
        }
        while (a < kTwo64 / 2) {
            a *= 2;
            --e;
        }
        // a has at most 113 bits, so its fraction is an exact 64-bit word below s; RoundPack
        // rounds the two words once, into a denormal where e is that small.
        const auto s = static_cast<std::uint64_t>(a);
        const auto low = static_cast<std::uint64_t>((a - static_cast<long double>(s)) * kTwo64);
        return RoundPack(negative, e + soft::kBias + 63, (static_cast<soft::U128>(s) << 64) | low);
    }
}

// The operations a tick does per column are always inlined (with what they call): the call
// costs as much as the arithmetic.

// Exact sums need only a 128-bit window: with the smaller operand shifted into the lower
// 64 bits and what falls off kept as a sticky bit, the result rounds as the exact one.
[[gnu::always_inline]] constexpr SoftExtended SoftExtended::AddNormalized(Unpacked a, Unpacked b)
{
    if (a.field < b.field || (a.field == b.field && a.sig < b.sig)) {   // |a| >= |b| from here
        const Unpacked t = a;
        a = b;
        b = t;
    }
    const int d = a.field - b.field;
    const soft::U128 ma = static_cast<soft::U128>(a.sig) << 64;
    soft::U128 mb = static_cast<soft::U128>(b.sig) << 64;
    if (d >= 128)
        mb = 1;
    else if (d > 0)
        mb = (mb >> d) | soft::U128{(mb << (128 - d)) != 0};
    if (a.negative == b.negative) {
        const soft::U128 s = ma + mb;
        if (s < ma)   // carried out of bit 127
            return RoundPack(a.negative, a.field + 1, (s >> 1) | (s & 1) | (soft::U128{1} << 127));
        return RoundPack(a.negative, a.field, s);
    }
    const soft::U128 s = ma - mb;
    if (s == 0)
        return SoftExtended();   // x - x is +0 when rounding to nearest
    const auto hi = static_cast<std::uint64_t>(s >> 64);
    const int z = hi != 0 ? std::countl_zero(hi) : 64 + std::countl_zero(static_cast<std::uint64_t>(s));
    return RoundPack(a.negative, a.field - z, s << z);
}

// A 64 x 64-bit product is exact in 128 bits.
[[gnu::always_inline]] constexpr SoftExtended SoftExtended::MulNormalized(Unpacked a, Unpacked b)
{
    soft::U128 p = static_cast<soft::U128>(a.sig) * b.sig;
    int field = a.field + b.field - soft::kBias + 1;
    if (!(p >> 127)) {
        p <<= 1;
        --field;
    }
    return RoundPack(a.negative != b.negative, field, p);
}

[[gnu::always_inline]] constexpr SoftExtended operator+(SoftExtended a, SoftExtended b)
{
    const int fa = a.ExponentField(), fb = b.ExponentField();
    if (fa == 0 || fb == 0 || fa == soft::kMaxField || fb == soft::kMaxField) [[unlikely]] {
        if (b.sig_ == 0 && fb == 0 && fa != 0 && fa != soft::kMaxField)
            return a;   // + 0, as a phase of 0 adds at every column
        return SoftExtended::AddSlow(a, b);
    }
    return SoftExtended::AddNormalized({a.IsNegative(), fa, a.sig_}, {b.IsNegative(), fb, b.sig_});
}

[[gnu::always_inline]] constexpr SoftExtended operator*(SoftExtended a, SoftExtended b)
{
    const int fa = a.ExponentField(), fb = b.ExponentField();
    if (fa == 0 || fb == 0 || fa == soft::kMaxField || fb == soft::kMaxField) [[unlikely]]
        return SoftExtended::MulSlow(a, b);
    return SoftExtended::MulNormalized({a.IsNegative(), fa, a.sig_}, {b.IsNegative(), fb, b.sig_});
}

inline SoftExtended Abs(SoftExtended v) { return v.IsNegative() ? -v : v; }
inline bool IsFinite(SoftExtended v) { return v.IsFinite(); }
inline bool IsNan(SoftExtended v) { return v.IsNan(); }
inline bool IsInf(SoftExtended v) { return v.IsInf(); }
inline SoftExtended Trunc(SoftExtended v) { return v.Trunc(); }

namespace soft {

// sin(a) as the x87 unit's fsin gives it, for |a| < 2^63: the argument reduced by
// multiples of pi/2 taken with the unit's own 66-bit pi, exactly, then the sine or cosine
// of the rest to far better than the last bit.
SoftExtended UnitSin(SoftExtended a);

// A quick reduction for a sine in double (|a| < 2^24): x in about [-pi/4, pi/4] and the
// quadrant, with the same 66-bit pi, exact to far below 1e-15.
double ReduceForSin(SoftExtended a, int& quadrant);

// The 18 significant decimal digits of a positive normal a, rounded to nearest with ties
// to even, into out; E with a = 0.d1d2...d18 * 10^E.
void EighteenDigits(SoftExtended a, char* out, std::int64_t& E);

// The decimal digits[0..len) (no sign, len <= 64) times 10^e10, rounded to nearest even;
// an infinity past the range, gradual underflow below it.
SoftExtended ScaleDigits(const char* digits, int len, std::int64_t e10);

} // namespace soft

} // namespace krusora

template <>
class std::numeric_limits<krusora::SoftExtended> {
    using T = krusora::SoftExtended;

public:
    static constexpr bool is_specialized = true;
    static constexpr bool is_signed = true;
    static constexpr bool is_integer = false;
    static constexpr bool is_exact = false;
    static constexpr bool has_infinity = true;
    static constexpr bool has_quiet_NaN = true;
    static constexpr bool has_signaling_NaN = true;
    static constexpr bool is_iec559 = true;
    static constexpr bool is_bounded = true;
    static constexpr int radix = 2;
    static constexpr int digits = 64;
    static constexpr int digits10 = 18;
    static constexpr int max_digits10 = 21;
    static constexpr int min_exponent = -16381;
    static constexpr int max_exponent = 16384;
    static constexpr int min_exponent10 = -4931;
    static constexpr int max_exponent10 = 4932;
    static constexpr std::float_round_style round_style = std::round_to_nearest;
    static constexpr T min() noexcept { return T::FromBits(0x8000000000000000u, 1); }
    static constexpr T max() noexcept { return T::FromBits(0xffffffffffffffffu, 0x7ffe); }
    static constexpr T lowest() noexcept { return -max(); }
    static constexpr T epsilon() noexcept { return T::FromBits(0x8000000000000000u, 16383 - 63); }
    static constexpr T denorm_min() noexcept { return T::FromBits(1, 0); }
    static constexpr T infinity() noexcept { return T::Infinity(); }
    static constexpr T quiet_NaN() noexcept { return T::DefaultNaN(); }
};
