// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// A lesson in a link, on the window: the panel and the tools as a link reads and writes them,
// the link the program was opened with, and "Kopiera länk".
#include "ui/window/mainWin.h"

#include "link/lesson_link.h"
#include "ui/controls/tabcontrol.h"
#include "ui/page/host_page.h"
#include "wave/examples.h"

#include <QClipboard>
#include <QGuiApplication>

namespace krusora {

int TmainFrm::TabIndex() const { return TC->TabIndex(); }

// As a click on the tab: its change handler captures and fills.
void TmainFrm::SelectTab(int index) { TC->Tabs()->setCurrentIndex(index); }

// The field's text, whose change handler takes the clock step and the timer's interval.
void TmainFrm::SetUpdateInterval(std::int32_t step) { SetText(Field::PERF, std::to_string(step)); }

void TmainFrm::FillExample(int index)
{
    tools_->NoteExample(index);
    FillExampleInto(*this, index);
}

void TmainFrm::OpenLink(const std::string& link)
{
    Guarded([&] {
        const LinkReport report = ReadSetup(*this, link);
        if (const Phrases lines = ReportPhrases(report); !lines.empty())
            ShowMessage(lines);   // what the link could not do stays until the user starts
        else if (report.start && !Running()) {
            ToggleSimPause();
        }
    });
}

std::string TmainFrm::LinkText() const
{
    const std::string setup = WriteSetup(*this);
    const std::string address = page::LinkAddress();
    if (address.empty())
        return setup;
    return setup.empty() ? address : address + "#" + setup;
}

void TmainFrm::CopyLink() { QGuiApplication::clipboard()->setText(QString::fromStdString(LinkText())); }

} // namespace krusora
