// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// The guard around every handler: what each kind of exception reports to the hook, and that
// a handler that throws nothing reports nothing.

#include "ui/errors/error_guard.h"
#include "wave/errors.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <string>

namespace krusora {
namespace {

struct Reported {
    int calls = 0;
    std::string className, message;
};

Reported RunGuarded(const std::function<void()>& handler)
{
    Reported r;
    const ErrorGuard guard([&](const std::string& className, const Phrase& message) {
        ++r.calls;
        r.className = className;
        r.message = message.Text();
    });
    guard.Run(handler);
    return r;
}

TEST(ErrorGuard, EachKindOfExceptionReportsItsClassAndMessage)
{
    const struct {
        const char* name;
        std::function<void()> handler;
        const char* className;
        const char* message;
    } rows[] = {
        {"program's own", [] { throw EZeroDivide(); }, "EZeroDivide", "Floating point division by zero"},
        {"conversion", [] { throw EConvertError(Phrase("'x' is not a valid floating point value")); }, "EConvertError",
         "'x' is not a valid floating point value"},
        {"standard", [] { throw std::runtime_error("gone"); }, "std::runtime_error", "gone"},
        {"out of memory", [] { throw std::bad_alloc(); }, "std::bad_alloc", "std::bad_alloc"},
        {"not an exception", [] { throw 7; }, "unknown exception", ""},
    };
    for (const auto& row : rows) {
        const Reported r = RunGuarded(row.handler);
        EXPECT_EQ(r.calls, 1) << row.name;
        EXPECT_EQ(r.className, row.className) << row.name;
        EXPECT_EQ(r.message, row.message) << row.name;
    }
}

TEST(ErrorGuard, AHandlerThatThrowsNothingReportsNothing)
{
    int ran = 0;
    EXPECT_EQ(RunGuarded([&] { ++ran; }).calls, 0);
    EXPECT_EQ(ran, 1);
}

TEST(ErrorGuard, AsASlotItDropsTheSignalsArgumentsAndStillGuards)
{
    Reported r;
    const ErrorGuard guard([&](const std::string& className, const Phrase&) {
        ++r.calls;
        r.className = className;
    });
    auto slot = guard([] { throw EOverflow(); });
    slot(1, std::string("ignored"));
    EXPECT_EQ(r.calls, 1);
    EXPECT_EQ(r.className, "EOverflow");
}

} // namespace
} // namespace krusora
