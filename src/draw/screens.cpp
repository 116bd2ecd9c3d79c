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

namespace {

template <class Name>
Phrase Key(const std::vector<Name>& keys, std::size_t k)
{
    return k < keys.size() ? Phrase(keys[k]) : Phrase();
}

} // namespace

Phrases KeysPhrases(const KeyNames& k)
{
    return {Phrase(KRUSORA_TR("Screens", "Tangenter")),
            "",
            Phrase(KRUSORA_TR("Screens", "Alt + understruken bokstav: fältet, rutan eller knappen    Retur i ett fält: räkna om")),
            Phrase(KRUSORA_TR("Screens", "%1 (i helskärm, med dold panel), %2 eller %3: starta och stoppa"),
                   {k.space, Key(k.startStop, 0), Key(k.startStop, 1)}),
            Phrase(KRUSORA_TR("Screens", "%1: helskärm och tillbaka    %2: helskärm    %3: tillbaka"),
                   {k.toggleFullScreen, k.enterFullScreen, k.restore}),
            Phrase(KRUSORA_TR("Screens", "%1, %2: ett steg framåt, bakåt    %3, %4: nästa exempel    %5: föregående"),
                   {k.forward, k.back, Key(k.next, 0), Key(k.next, 1), k.previous}),
            Phrase(KRUSORA_TR("Screens", "%1: kopiera bilderna    %2: kopiera länk    %3, %4, %5: linjebredd    %6: ljusa bilder"),
                   {k.copyPictures, k.copyLink, Key(k.lineWidths, 0), Key(k.lineWidths, 1), Key(k.lineWidths, 2), k.light}),
            Phrase(KRUSORA_TR("Screens", "%1, %2: panelen tillbaka    %3, %4: menyn    %5: de här tangenterna"),
                   {Key(k.showPanel, 0), Key(k.showPanel, 1), Key(k.menu, 0), Key(k.menu, 1), k.keys})};
}

MessageLines AboutLines() { return Texts(AboutPhrases()); }

MessageLines ErrorLines(const std::string& className, const std::string& message)
{
    return Texts(ErrorPhrases(className, message));
}

MessageLines KeysLines(const KeyNames& keys) { return Texts(KeysPhrases(keys)); }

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
