// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A text the program shows, kept as its template and its arguments, so that the window can
// show it in the user's language while the code below the window stays free of Qt. The
// templates are the program's own words (Swedish; the error messages as the design has them)
// and are found by lupdate through the two markers below (aliases of QT_TRANSLATE_NOOP).

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// A template and its context, as the first two arguments of a Phrase: Phrase(KRUSORA_TR(...), {args}).
#define KRUSORA_TR(context, text) context, text
// A constant text translated later under the context given here.
#define KRUSORA_TR_NOOP(context, text) text

namespace krusora {

class Phrase {
public:
    // The translation of a template: its text in the shown language, or the template itself.
    using Translate = std::function<std::string(const char* context, const char* source)>;

    Phrase() = default;
    // A text that is shown as it stands: a number, a name from a link, a class name.
    Phrase(std::string literal);   // NOLINT: a text is a phrase
    Phrase(const char* literal);   // NOLINT
    // A template of KRUSORA_TR whose %1 to %9 take the arguments, each translated in its turn.
    Phrase(const char* context, const char* source, std::vector<Phrase> args = {});

    bool IsLiteral() const { return source_ == nullptr; }
    const char* Context() const { return context_; }
    const char* Source() const { return source_; }
    const std::vector<Phrase>& Args() const { return args_; }

    // In the program's own words.
    std::string Text() const;
    // In the words `translate` gives for each template.
    std::string Text(const Translate& translate) const;

private:
    const char* context_ = nullptr;
    const char* source_ = nullptr;
    std::string literal_;
    std::vector<Phrase> args_;
};

using Phrases = std::vector<Phrase>;

// `text` with %1 to %9 replaced by the arguments in one pass: an argument that holds "%1" is
// not filled again. A % followed by anything else, or by a number with no argument, stays.
std::string FillArgs(std::string_view text, const std::vector<std::string>& args);

// Each phrase's text, in the program's own words or in those of `translate`.
std::vector<std::string> Texts(const Phrases& phrases);
std::vector<std::string> Texts(const Phrases& phrases, const Phrase::Translate& translate);

} // namespace krusora
