// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's own error kinds. Each reports the class name and the message that the
// error screen shows word for word, so both are fixed here and nowhere else.

#include <exception>
#include <string>

namespace krusora {

class Exception : public std::exception {
public:
    Exception(std::string className, std::string message)
        : className_(std::move(className)), message_(std::move(message)) {}

    const std::string& ClassName() const noexcept { return className_; }
    const std::string& Message() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string className_;
    std::string message_;
};

// A text that does not read as a number.
class EConvertError : public Exception {
public:
    explicit EConvertError(std::string message)
        : Exception("EConvertError", std::move(message)) {}
};

// The three failures of real arithmetic.
class EMathError : public Exception {
protected:
    using Exception::Exception;
};

class EZeroDivide : public EMathError {
public:
    EZeroDivide() : EMathError("EZeroDivide", "Floating point division by zero") {}
};

class EInvalidOp : public EMathError {
public:
    EInvalidOp() : EMathError("EInvalidOp", "Invalid floating point operation") {}
};

class EOverflow : public EMathError {
public:
    EOverflow() : EMathError("EOverflow", "Floating point overflow") {}
};

} // namespace krusora
