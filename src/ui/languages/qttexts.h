// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt's own texts (a field's right-click menu: Ångra, Klipp ut, Kopiera, Klistra in…) in the
// language the program speaks, Swedish unless another is chosen.

class QCoreApplication;
class QLocale;
class QTranslator;

namespace krusora {

// Loads Qt's translations of `locale` (Debian's qt6-translations-l10n, or the copy built into
// the program) into the application; the translator, or null, with Qt's English texts left in
// place, where Qt has none of that language.
QTranslator* InstallQtTexts(QCoreApplication& app, const QLocale& locale);

// Qt's Swedish texts; false where they are not installed.
bool InstallSwedishQtTexts(QCoreApplication& app);

} // namespace krusora
