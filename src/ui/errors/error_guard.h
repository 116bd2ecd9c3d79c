// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one place a handler's exception goes: every handler of a control, a timer, a key or a
// menu runs inside the guard, so whatever it throws ends the handler there and reaches the
// error hook, and nothing crosses Qt's event loop.

#include "wave/phrase.h"

#include <functional>
#include <string>
#include <utility>

namespace krusora {

class ErrorGuard {
public:
    // `hook` gets the error's class name and its message (the program's own errors' message,
    // a standard exception's what(), or an empty one).
    using Hook = std::function<void(const std::string& className, const Phrase& message)>;
    explicit ErrorGuard(Hook hook) : hook_(std::move(hook)) {}

    void Run(const std::function<void()>& handler) const;

    // `handler` as a slot: whatever arguments a signal passes are dropped. The guard must
    // outlive the connection.
    template <class F>
    auto operator()(F handler) const
    {
        return [this, handler](auto&&...) { Run(handler); };
    }

private:
    Hook hook_;
};

} // namespace krusora
