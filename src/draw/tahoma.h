// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the pictures' Tahoma comes from: a platform's own file (tahoma_posix.cpp,
// tahoma_windows.cpp).

namespace krusora {

// Makes "Tahoma" available to Qt's font database, once; needs a QGuiApplication.
void EnsureTahoma();

} // namespace krusora
