// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt's own texts (a field's right-click menu: Ångra, Klipp ut, Kopiera, Klistra in…) in
// Swedish whatever the system's language, since the whole interface is Swedish.

class QCoreApplication;

namespace krusora {

// Loads Qt's Swedish translations (Debian's qt6-translations-l10n) into the application;
// false, with Qt's English texts left in place, where they are not installed.
bool InstallSwedishQtTexts(QCoreApplication& app);

} // namespace krusora
