// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a fuzzer's bytes as the values a target needs, a piece at a time; what runs out
// reads as zero or empty, so every input is a valid one.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace krusora::fuzz {

class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : p_(data), end_(data + size) {}

    template <class T>
    T Take()
    {
        T v{};
        const std::size_t n = std::min<std::size_t>(sizeof v, static_cast<std::size_t>(end_ - p_));
        std::memcpy(&v, p_, n);
        p_ += n;
        return v;
    }
    // A text up to the next NUL byte (or the end).
    std::string Text()
    {
        const auto* nul = static_cast<const std::uint8_t*>(std::memchr(p_, 0, static_cast<std::size_t>(end_ - p_)));
        const std::uint8_t* stop = nul ? nul : end_;
        std::string s(reinterpret_cast<const char*>(p_), static_cast<std::size_t>(stop - p_));
        p_ = nul ? nul + 1 : end_;
        return s;
    }

private:
    const std::uint8_t* p_;
    const std::uint8_t* end_;
};

} // namespace krusora::fuzz
