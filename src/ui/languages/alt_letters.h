// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Alt letters of a caption in a right-to-left script (Arabic, Persian). Qt draws an
// underlined letter as a run of its own, which cuts it from its neighbours: each takes its
// isolated form, and the word falls apart. So, as Windows shows its access keys by default,
// the letters are underlined only while Alt is held; otherwise every caption is drawn joined,
// as the text it is. The keys act as always. Left to right, the underlines stay as they are.

#include <QProxyStyle>

class QFont;
class QString;

namespace krusora {

class AltLetters : public QProxyStyle {
public:
    // Wraps the application's style; once for the application's life (with the first
    // language the program speaks).
    static void Install();

    // How much wider `caption` is drawn with its Alt letter underlined than without (0 where
    // it has none, or the script keeps its shapes): a caption sized for the plain text would
    // lose that much at its end while Alt is held.
    static int UnderlineOverhang(const QFont& font, const QString& caption);

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit AltLetters(QStyle* base);
    void SetAltHeld(bool held);

    bool altHeld_ = false;
};

} // namespace krusora
