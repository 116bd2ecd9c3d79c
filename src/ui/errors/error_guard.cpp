// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#include "error_guard.h"

#include "wave/errors.h"

#include <cxxabi.h>
#include <cstdlib>
#include <exception>
#include <memory>
#include <typeinfo>

namespace krusora {

namespace {

// The type name an exception reports when it is not one of the program's own.
std::string TypeName(const std::type_info& type)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? name.get() : type.name();
}

} // namespace

void ErrorGuard::Run(const std::function<void()>& handler) const
{
    try {
        handler();
    } catch (const Exception& e) {
        hook_(e.ClassName(), e.MessagePhrase());
    } catch (const std::exception& e) {
        hook_(TypeName(typeid(e)), e.what());
    } catch (...) {
        hook_("unknown exception", "");
    }
}

} // namespace krusora
