// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#include "alt_letters.h"

#include "languages.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTextLayout>
#include <QWidget>

#include <cmath>

namespace krusora {

namespace {

QPointer<AltLetters> installed;

} // namespace

AltLetters::AltLetters(QStyle* base) : QProxyStyle(base) {}

void AltLetters::Install()
{
    if (installed || !qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    auto* style = new AltLetters(QApplication::style());
    QApplication::setStyle(style);
    qApp->installEventFilter(style);
    installed = style;
}

int AltLetters::UnderlineOverhang(const QFont& font, const QString& caption)
{
    // The letter after the first single '&', as QKeySequence::mnemonic reads it.
    QString plain;
    int letter = -1;
    for (qsizetype k = 0; k < caption.size(); ++k) {
        if (caption[k] == QLatin1Char('&') && k + 1 < caption.size()) {
            ++k;
            if (caption[k] != QLatin1Char('&') && letter < 0)
                letter = static_cast<int>(plain.size());
        }
        plain += caption[k];
    }
    if (letter < 0)
        return 0;
    const auto width = [&](const QList<QTextLayout::FormatRange>& formats) {
        QTextLayout layout(plain, font);
        layout.setFormats(formats);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        layout.endLayout();
        return line.naturalTextWidth();
    };
    QTextLayout::FormatRange underline;
    underline.start = letter;
    underline.length = 1;
    underline.format.setFontUnderline(true);
    // Less than a pixel is the rounding of the two layouts, not a shape changed.
    return std::max(0, static_cast<int>(std::ceil(width({underline}) - width({}) - 0.5)));
}

int AltLetters::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                          QStyleHintReturn* returned) const
{
    if (hint == SH_UnderlineShortcut && !altHeld_ && languages::RightToLeft(languages::Current()))
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returned);
}

bool AltLetters::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (watched->isWidgetType()) {   // once per key, where it is delivered
            const auto* key = static_cast<QKeyEvent*>(event);
            const bool alt = key->key() == Qt::Key_Alt ? event->type() == QEvent::KeyPress
                                                       : key->modifiers().testFlag(Qt::AltModifier);
            SetAltHeld(alt);
        }
        break;
    case QEvent::ApplicationDeactivate:
    case QEvent::WindowDeactivate:
        SetAltHeld(false);   // the release goes to another program
        break;
    default:
        break;
    }
    return QProxyStyle::eventFilter(watched, event);
}

void AltLetters::SetAltHeld(bool held)
{
    if (held == altHeld_)
        return;
    altHeld_ = held;
    if (!languages::RightToLeft(languages::Current()))
        return;
    for (QWidget* w : QApplication::topLevelWidgets())   // the captions drawn anew
        if (w->isVisible())
            w->update();
}

} // namespace krusora
