// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// The window in another language, at once: the words change, and nothing else does (the
// fields, the records, the run and the pictures stay; a message screen is painted anew in the
// new words).
#include "ui/window/mainWin.h"

#include "ui/controls/tabcontrol.h"
#include "ui/languages/languages.h"

#include <QCheckBox>
#include <QLabel>

#include <algorithm>

namespace krusora {

void TmainFrm::SetLanguage(const std::string& code)
{
    if (!languages::Use(QString::fromStdString(code)))
        return;
    chosenLanguage_ = code;
    Retranslate();   // now, not when the posted change arrives: a link's message comes next
}

void TmainFrm::Retranslate()
{
    wordsOf_ = languages::Current();
    // The captions are fitted at the design's size, then drawn larger again for a hand.
    const double zoom = zoom_->Factor();
    ZoomPanel(1);
    retranslateUi(this);
    for (QLabel* l : Labels())
        l->adjustSize();
    FitBoxesToCaptions();
    ZoomPanel(zoom);
    if (hand_)
        RetitlePanelButton();
    TC->Retranslate();
    ShowStartCaption();
    NameControls();
    reader_.NamePictures();
    NameTools();
    windowMenu_.Retranslate(languages::Current());
    RetranslateMessage();
}

void TmainFrm::RetranslateMessage()
{
    if (sim_.ShowsWaves() || message_.empty())
        return;
    ShowMessage(Phrases(message_));
}

// A box keeps its caption whole in every language and style: where the caption needs more than
// the design's 153 pixels (a longer word, or a style that draws more around it, as Windows'
// does), the box grows towards the panel's edge; the design's own captions keep the design's
// width.
void TmainFrm::FitBoxesToCaptions()
{
    constexpr int kDesignWidth = 153, kDesignLeft = 16;
    const int widest = TC->width() - kDesignLeft - 8;   // to 8 pixels from the panel's edge
    const bool design = languages::Current() == languages::kSwedish;
    for (QCheckBox* b : {cbSHOW, cbN, cbSUPER, cbSuperN, cbAutoHide})
        b->resize(design ? kDesignWidth : std::clamp(b->sizeHint().width(), kDesignWidth, widest), b->height());
}

} // namespace krusora
