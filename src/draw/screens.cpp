// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens.h"

#include "identity.h"
#include "scale.h"

namespace krusora {

Phrases AboutPhrases() { return {std::string("KRUSORA ") + kVersion, kCopyrightNotice, kWebAddress}; }

Phrases ErrorPhrases(const std::string& className, const Phrase& message)
{
    return {Phrase(KRUSORA_TR("Screens", "Ett fel har uppstått och åtgärden kunde inte slutföras.")),
            Phrase(KRUSORA_TR("Screens", "Returnerat undantag: %1"), {className}),
            Phrase(KRUSORA_TR("Screens", "Beskrivning: %1"), {message})};
}

Phrases KeysPhrases()
{
    return {Phrase(KRUSORA_TR("Screens", "Tangenter")),
            "",
            Phrase(KRUSORA_TR("Screens", "Alt + understruken bokstav: fältet, rutan eller knappen    Retur i ett fält: räkna om")),
            Phrase(KRUSORA_TR("Screens", "Mellanslag (i helskärm, med dold panel), B eller punkt: starta och stoppa")),
            Phrase(KRUSORA_TR("Screens", "F11: helskärm och tillbaka    F5: helskärm    Esc: tillbaka")),
            Phrase(KRUSORA_TR("Screens", "F8, F7: ett steg framåt, bakåt    F9, Page Down: nästa exempel    Page Up: föregående")),
            Phrase(KRUSORA_TR("Screens", "Ctrl+C: kopiera bilderna    Ctrl+Skift+L: kopiera länk    Ctrl+1, 2, 3: linjebredd    Ctrl+L: ljusa bilder")),
            Phrase(KRUSORA_TR("Screens", "Tab, F6: panelen tillbaka    Menytangenten, Skift+F10: menyn    F1: de här tangenterna"))};
}

MessageLines AboutLines() { return Texts(AboutPhrases()); }

MessageLines ErrorLines(const std::string& className, const std::string& message)
{
    return Texts(ErrorPhrases(className, message));
}

MessageLines KeysLines() { return Texts(KeysPhrases()); }

void PaintMessage(PictureSet& pictures, const MessageLines& lines)
{
    pictures.IM1().Surface().BrushColor = kBlack;
    pictures.IM2().Surface().BrushColor = kBlack;
    pictures.IM3().Surface().BrushColor = kBlack;
    for (Picture* p : {&pictures.IM1(), &pictures.IM2(), &pictures.IM3()})
        p->Surface().FillRect(0, 0, p->Width(), p->Height());

    Picture& im2 = pictures.IM2();
    Canvas& c = im2.Surface();
    c.FontColor = kWhite;
    c.FontName = QStringLiteral("Tahoma");
    const int n = static_cast<int>(lines.size());
    for (int k = 0; k < n; ++k) {
        const int h = c.TextHeight("Text");
        const Coord y = im2.Height() / 2 - h / 2 + Scaled(15) * (k - (n - 1) / 2);
        const int w = c.TextWidth(lines[k]);
        const Coord x = im2.Width() / 2 - w / 2;
        c.TextOut(x, y, lines[k]);
    }
}

void PaintAbout(PictureSet& pictures) { PaintMessage(pictures, AboutLines()); }

void PaintError(PictureSet& pictures, const std::string& className, const std::string& message)
{
    PaintMessage(pictures, ErrorLines(className, message));
}

} // namespace krusora
