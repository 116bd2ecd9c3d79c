// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// A phrase's text: its template, translated or not, with its arguments filled in once.
#include "phrase.h"

namespace krusora {

Phrase::Phrase(std::string literal) : literal_(std::move(literal)) {}

Phrase::Phrase(const char* literal) : literal_(literal) {}

Phrase::Phrase(const char* context, const char* source, std::vector<Phrase> args)
    : context_(context), source_(source), args_(std::move(args))
{
}

std::string FillArgs(std::string_view text, const std::vector<std::string>& args)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const auto k = static_cast<std::size_t>(text[i + 1] - '1');
            if (k < args.size()) {
                out += args[k];
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

std::string Phrase::Text() const
{
    return Text([](const char*, const char* source) { return std::string(source); });
}

std::string Phrase::Text(const Translate& translate) const
{
    if (IsLiteral())
        return literal_;
    std::vector<std::string> args;
    args.reserve(args_.size());
    for (const Phrase& a : args_)
        args.push_back(a.Text(translate));
    return FillArgs(translate(context_, source_), args);
}

std::vector<std::string> Texts(const Phrases& phrases)
{
    std::vector<std::string> out;
    for (const Phrase& p : phrases)
        out.push_back(p.Text());
    return out;
}

std::vector<std::string> Texts(const Phrases& phrases, const Phrase::Translate& translate)
{
    std::vector<std::string> out;
    for (const Phrase& p : phrases)
        out.push_back(p.Text(translate));
    return out;
}

} // namespace krusora
