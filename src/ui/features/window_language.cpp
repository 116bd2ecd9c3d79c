// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// The window in another language, at once: the words change, and nothing else does (the
// fields, the records, the run and the pictures stay; a message screen is painted anew in the
// new words).
#include "ui/window/mainWin.h"

#include "ui/controls/tabcontrol.h"
#include "ui/languages/languages.h"

#include <QLabel>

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
    retranslateUi(this);
    for (QLabel* l : Labels())
        l->adjustSize();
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
    if (showsWaves_ || message_.empty())
        return;
    ShowMessage(Phrases(message_));
}

} // namespace krusora
