// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// The window in another language, at once: the words change, and nothing else does (the
// fields, the records, the run and the pictures stay; a message screen is painted anew in the
// new words).
#include "ui/window/mainWin.h"

#include "ui/controls/tabcontrol.h"
#include "ui/languages/alt_letters.h"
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
    const double zoom = panel_->ZoomFactor();
    panel_->Zoom(1);
    retranslateUi(this);
    FitCaptions();
    panel_->Zoom(zoom);
    panel_->RetitleHandButtons();
    if (mode_.HandLayout())
        PlaceControls();
    TC->Retranslate();
    ShowStartCaption();
    NameControls();
    reader_.NamePictures();
    tools_->Retranslate();
    windowMenu_.Retranslate(languages::Current());
    RetranslateMessage();
}

void TmainFrm::RetranslateMessage()
{
    if (sim_.ShowsWaves() || message_.empty())
        return;
    if (keysShown_)   // the keys too as the new language writes them
        ShowKeys();
    else
        ShowMessage(Phrases(message_));
}

// Labels size themselves to their captions, and the boxes grow where a caption needs it: in
// a right-to-left script, also for the wider caption drawn while Alt is held.
void TmainFrm::FitCaptions()
{
    const bool rightToLeft = languages::RightToLeft(languages::Current());
    for (QLabel* l : panel_->Labels()) {
        l->adjustSize();
        if (rightToLeft)
            l->resize(l->width() + AltLetters::UnderlineOverhang(l->font(), l->text()), l->height());
    }
    panel_->FitBoxesToCaptions(languages::Current() == languages::kSwedish);
}

} // namespace krusora
