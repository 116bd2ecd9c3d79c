// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson_setup.h"

#include "link/lesson_link.h"
#include "ui/controls/tabcontrol.h"
#include "ui/page/host_page.h"
#include "ui/simulation/simulation.h"
#include "ui/tools/teaching_tools.h"

#include <QClipboard>
#include <QGuiApplication>

#include <utility>

namespace krusora {

LessonSetup::LessonSetup(FormFields& fields, const TTabControl& tabs, Simulation& sim, TeachingTools& tools, Window window)
    : fields_(fields), tabs_(tabs), sim_(sim), tools_(tools), window_(std::move(window))
{
}

int LessonSetup::TabIndex() const { return tabs_.TabIndex(); }

void LessonSetup::SelectTab(int index) { tabs_.Tabs()->setCurrentIndex(index); }

TWave& LessonSetup::Record(int index) { return sim_.Record(index); }

std::int32_t LessonSetup::UpdateInterval() const { return sim_.ClockStep(); }

void LessonSetup::SetUpdateInterval(std::int32_t step) { SetText(Field::PERF, std::to_string(step)); }

int LessonSetup::Example() const { return tools_.Example(); }

void LessonSetup::FillExample(int index)
{
    tools_.NoteExample(index);
    FillExampleInto(*this, index);
}

int LessonSetup::LineWidth() const { return sim_.LineWidth(); }

void LessonSetup::SetLineWidth(int width) { tools_.SetLineWidth(width); }

bool LessonSetup::LightPictures() const { return tools_.LightPictures(); }

void LessonSetup::SetLightPictures(bool light) { tools_.SetLightPictures(light); }

bool LessonSetup::Running() const { return sim_.Running(); }

void LessonSetup::OpenLink(const std::string& link)
{
    const LinkReport report = ReadSetup(*this, link);
    if (const Phrases lines = ReportPhrases(report); !lines.empty())
        window_.showMessage(lines);
    else if (report.start && !Running())
        window_.start();
}

std::string LessonSetup::LinkText() const
{
    const std::string setup = WriteSetup(*this);
    const std::string address = page::LinkAddress();
    if (address.empty())
        return setup;
    return setup.empty() ? address : address + "#" + setup;
}

void LessonSetup::CopyLink() const { QGuiApplication::clipboard()->setText(QString::fromStdString(LinkText())); }

} // namespace krusora
