// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's own error kinds. Each reports the class name and the message that the
// error screen shows word for word, so both are fixed here and nowhere else. The message is
// also kept as its template and arguments, for the window to show it in the user's language.

#include "phrase.h"

#include <exception>
#include <string>

namespace krusora {

class Exception : public std::exception {
public:
    Exception(std::string className, Phrase message)
        : className_(std::move(className)), phrase_(std::move(message)), message_(phrase_.Text()) {}

    const std::string& ClassName() const noexcept { return className_; }
    const std::string& Message() const noexcept { return message_; }
    const Phrase& MessagePhrase() const noexcept { return phrase_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string className_;
    Phrase phrase_;
    std::string message_;
};

// A text that does not read as a number.
class EConvertError : public Exception {
public:
    explicit EConvertError(Phrase message)
        : Exception("EConvertError", std::move(message)) {}
};

// The three failures of real arithmetic.
class EMathError : public Exception {
protected:
    using Exception::Exception;
};

class EZeroDivide : public EMathError {
public:
    EZeroDivide() : EMathError("EZeroDivide", Phrase(KRUSORA_TR("Errors", "Floating point division by zero"))) {}
};

class EInvalidOp : public EMathError {
public:
    EInvalidOp() : EMathError("EInvalidOp", Phrase(KRUSORA_TR("Errors", "Invalid floating point operation"))) {}
};

class EOverflow : public EMathError {
public:
    EOverflow() : EMathError("EOverflow", Phrase(KRUSORA_TR("Errors", "Floating point overflow"))) {}
};

} // namespace krusora
