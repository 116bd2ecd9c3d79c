// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson_link.h"

#include "link_text.h"
#include "panel_model.h"
#include "link/language_codes.h"
#include "wave/errors.h"
#include "wave/examples.h"
#include "wave/numtext.h"
#include "wave/phrase.h"
#include "wave/plain_fields.h"

#include <algorithm>
#include <array>
#include <optional>
#include <set>

namespace krusora {

namespace {

// ---- The names ------------------------------------------------------------------------------

// A form of a wave's time or space behaviour: its field and the conversion Enter runs there.
struct Form {
    const char* name;
    Field field;
    void (*convert)(FormFields&);
    const char* label;
};
// The stored form (angular frequency, wave number) last: the others are shown only.
constexpr std::array<Form, 3> kTimeForms{{{"per", Field::TIME, TIMEChange, KRUSORA_TR_NOOP("Names", "Periodtid")},
                                          {"frek", Field::FREQ, FREQChange, KRUSORA_TR_NOOP("Names", "Frekvens")},
                                          {"vfrek", Field::OMEGA, OMEGAChange, KRUSORA_TR_NOOP("Names", "Vinkelfrekvens")}}};
constexpr std::array<Form, 3> kSpaceForms{{{"vl", Field::LAMBDA, LAMBDAChange, KRUSORA_TR_NOOP("Names", "Våglängd")},
                                           {"ivl", Field::INVLAMBDA, INVLAMBDAChange, KRUSORA_TR_NOOP("Names", "Inverterad våglängd")},
                                           {"vt", Field::WAVENUM, WAVENUMChange, KRUSORA_TR_NOOP("Names", "Vågtal")}}};

struct NumberName {
    const char* name;
    Field field;
    const char* label;
};
struct BoxName {
    const char* name;
    Check box;
    const char* label;
};
constexpr NumberName kWaveNumbers[] = {{"amp", Field::AMP, KRUSORA_TR_NOOP("Names", "Amplitud")},
                                       {"fas", Field::PHASE, KRUSORA_TR_NOOP("Names", "Initialfas")}};
constexpr BoxName kWaveBoxes[] = {{"rita", Check::cbSHOW, KRUSORA_TR_NOOP("Names", "Rita denna våg")},
                                  {"punkt", Check::cbN, KRUSORA_TR_NOOP("Names", "Rita enskilda punkter")}};
constexpr NumberName kNumbers[] = {{"x1", Field::X1, KRUSORA_TR_NOOP("Names", "Rumsintervall, från")},
                                   {"x2", Field::X2, KRUSORA_TR_NOOP("Names", "Rumsintervall, till")},
                                   {"klocka", Field::CLOCK, KRUSORA_TR_NOOP("Names", "Klocka")},
                                   {"xskala", Field::XSCALE, KRUSORA_TR_NOOP("Names", "Axelskala, x")},
                                   {"yskala", Field::YSCALE, KRUSORA_TR_NOOP("Names", "Axelskala, y")}};
constexpr BoxName kBoxes[] = {{"super", Check::cbSUPER, KRUSORA_TR_NOOP("Names", "Visa superponerad våg")},
                              {"superpunkt", Check::cbSuperN, KRUSORA_TR_NOOP("Names", "Rita enskilda punkter, superponerad våg")},
                              {"dolj", Check::cbAutoHide, KRUSORA_TR_NOOP("Names", "Dölj panelen automatiskt")}};

Phrase Name(const char* label) { return Phrase("Names", label); }
Phrase WaveLabel(const char* label, int wave)
{
    return Phrase(KRUSORA_TR("Names", "%1, våg %2"), {Name(label), std::to_string(wave + 1)});
}

std::string Lower(std::string_view s)
{
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// An example's caption or a name for it, as letters and digits alone: å and ä as a, ö as o.
std::string Folded(std::string_view s)
{
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c == 0xC3 && i + 1 < s.size()) {   // å ä ö Å Ä Ö in UTF-8
            const auto d = static_cast<unsigned char>(s[++i]);
            if (d == 0xA5 || d == 0xA4 || d == 0x85 || d == 0x84)
                out += 'a';
            else if (d == 0xB6 || d == 0x96)
                out += 'o';
        } else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
            out += static_cast<char>(c);
        } else if (c >= 'A' && c <= 'Z') {
            out += static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}

// ---- Writing --------------------------------------------------------------------------------

std::string Flag(bool on) { return on ? "1" : "0"; }

// A field's text as typed, with the link's full stop where it reads as a number; as it stands
// where it does not (the link then carries the panel's error along).
std::string NumberOfText(const std::string& text)
{
    try {
        StrToFloat(text);
        return LinkNumber(text);
    } catch (const Exception&) {
        return text;
    }
}

bool SameTexts(const FormFields& a, const FormFields& b, const Form& except, const std::array<Form, 3>& forms)
{
    return std::all_of(forms.begin(), forms.end(),
                       [&](const Form& f) { return f.field == except.field || a.Text(f.field) == b.Text(f.field); });
}

// The form a wave's group is written in: the first whose conversion gives what the panel holds.
// For the wave in the fields, the texts of the other two fields as they stand; for a wave in
// its record, the stored value.
LinkEntry GroupEntry(const SetupTarget& panel, int wave, const std::array<Form, 3>& forms, Extended stored)
{
    const std::string suffix = std::to_string(wave + 1);
    const Form& storedForm = forms[2];
    const bool shown = panel.TabIndex() == wave;
    PlainFields derived;   // the record's group as the fields would show it
    if (!shown) {
        derived.SetText(storedForm.field, FloatToStr(stored));
        try {
            storedForm.convert(derived);
        } catch (const Exception&) {
            return {storedForm.name + suffix, ExactNumber(stored)};
        }
    }
    const FormFields& source = shown ? static_cast<const FormFields&>(panel) : derived;
    for (std::size_t k = 0; k + 1 < forms.size(); ++k) {
        try {
            const Extended x = StrToFloat(source.Text(forms[k].field));
            PlainFields typed;
            typed.SetText(forms[k].field, source.Text(forms[k].field));
            forms[k].convert(typed);
            const bool gives = shown ? SameTexts(typed, panel, forms[k], forms)
                                     : StrToFloat(typed.Text(storedForm.field)) == stored;
            if (gives)
                return {forms[k].name + suffix, shown ? LinkNumber(source.Text(forms[k].field)) : ExactNumber(x)};
        } catch (const Exception&) {
        }
    }
    return {storedForm.name + suffix, shown ? NumberOfText(panel.Text(storedForm.field)) : ExactNumber(stored)};
}

// Every pair of a setup, in the order a link is read.
std::vector<LinkEntry> AllEntries(const SetupTarget& panel)
{
    std::vector<LinkEntry> entries;
    for (int wave = 0; wave < 2; ++wave) {
        const std::string suffix = std::to_string(wave + 1);
        const bool shown = panel.TabIndex() == wave;
        const TWave& record = panel.Record(wave);
        auto number = [&](Field f, Extended stored) { return shown ? NumberOfText(panel.Text(f)) : ExactNumber(stored); };
        entries.push_back({"amp" + suffix, number(Field::AMP, record.Amp)});
        entries.push_back(GroupEntry(panel, wave, kTimeForms, record.Omega));
        entries.push_back(GroupEntry(panel, wave, kSpaceForms, record.WaveNum));
        entries.push_back({"fas" + suffix, number(Field::PHASE, record.Phase)});
        entries.push_back({"rita" + suffix, Flag(shown ? panel.Checked(Check::cbSHOW) : record.Show)});
        entries.push_back({"punkt" + suffix, Flag(shown ? panel.Checked(Check::cbN) : record.Points)});
    }
    for (const NumberName& n : kNumbers)
        entries.push_back({n.name, NumberOfText(panel.Text(n.field))});
    for (const BoxName& b : kBoxes)
        entries.push_back({b.name, Flag(panel.Checked(b.box))});
    entries.push_back({"intervall", std::to_string(panel.UpdateInterval())});
    entries.push_back({"linje", std::to_string(panel.LineWidth())});
    entries.push_back({"ljus", Flag(panel.LightPictures())});
    entries.push_back({"start", Flag(panel.Running())});
    entries.push_back({"sprak", panel.Language()});   // only one the teacher chose
    return entries;
}

// ---- Reading --------------------------------------------------------------------------------

// A value the link's own reading refuses, in the words of the number reader's refusals.
[[noreturn]] void Refuse(const char* context, const char* message, const std::string& value)
{
    throw EConvertError(Phrase(context, message, {value}));
}

bool ReadFlag(const std::string& value)
{
    const std::string v = Lower(value);
    if (v == "1" || v == "ja")
        return true;
    if (v == "0" || v == "nej")
        return false;
    Refuse(KRUSORA_TR("Errors", "'%1' is not a valid boolean value"), value);
}

int ReadChoice(const std::string& value, int count, const char* context, const char* refusal)
{
    const std::int32_t n = StrToInt(value);
    if (n < 1 || n > count)
        Refuse(context, refusal, value);
    return n - 1;
}

int ReadExample(const std::string& value)
{
    const std::string folded = Folded(value);
    const auto& names = ExampleNames();
    const auto count = static_cast<int>(names.size());
    if (!folded.empty() && std::all_of(folded.begin(), folded.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return ReadChoice(value, count, KRUSORA_TR("Errors", "'%1' is not a valid example (1 to 5, or its name)"));
    int found = -1;
    for (int k = 0; k < count; ++k) {
        const std::string caption = Folded(WaveExamples()[static_cast<std::size_t>(k)].caption);
        if (folded.size() >= 3 && caption.compare(0, folded.size(), folded) == 0) {
            if (found >= 0)
                found = -2;   // more than one
            else if (found == -1)
                found = k;
        }
    }
    if (found < 0)
        Refuse(KRUSORA_TR("Errors", "'%1' is not a valid example (1 to 5, or its name)"), value);
    return found;
}

// A language of the program's by its code, in any case: "fi", "FI".
std::string ReadLanguage(const std::string& value)
{
    const std::string code = Lower(value);
    const auto& codes = LanguageCodes();
    if (std::find(codes.begin(), codes.end(), code) == codes.end()) {
        std::string known;
        for (const std::string& c : codes)
            known += (known.empty() ? "" : ", ") + c;
        throw EConvertError(Phrase(KRUSORA_TR("Errors", "'%1' is not a valid language (%2)"), {value, known}));
    }
    return code;
}

// A wave's pairs go into its fields when the tab shows it, else into its record through fields
// of its own that hold the record's values exactly.
class WaveInput {
public:
    WaveInput(SetupTarget& panel, int wave) : panel_(panel), wave_(wave), shown_(panel.TabIndex() == wave)
    {
        if (shown_)
            return;
        const TWave& r = panel.Record(wave);
        own_.SetText(Field::AMP, FieldText(ExactNumber(r.Amp)));
        own_.SetText(Field::OMEGA, FieldText(ExactNumber(r.Omega)));
        own_.SetText(Field::WAVENUM, FieldText(ExactNumber(r.WaveNum)));
        own_.SetText(Field::PHASE, FieldText(ExactNumber(r.Phase)));
        own_.SetChecked(Check::cbSHOW, r.Show);
        own_.SetChecked(Check::cbN, r.Points);
    }
    FormFields& Fields() { return shown_ ? static_cast<FormFields&>(panel_) : own_; }
    void Finish()
    {
        if (!shown_ && touched_)
            CaptureWave(own_, panel_.Record(wave_));   // every text reads: each was read before it went in
    }
    void Touch() { touched_ = true; }

private:
    SetupTarget& panel_;
    int wave_;
    bool shown_;
    bool touched_ = false;
    PlainFields own_;
};

// One form of a group, as typed and converted by Enter. A form that is shown only must convert
// (a period of 0 is no wave); the stored one keeps its text where its conversion fails, as the
// panel keeps a typed angular frequency of 0.
void TypeForm(FormFields& f, const Form& form, const std::array<Form, 3>& forms, const std::string& value)
{
    ReadLinkNumber(value);
    std::array<std::string, 3> before;
    for (std::size_t k = 0; k < forms.size(); ++k)
        before[k] = f.Text(forms[k].field);
    f.SetText(form.field, FieldText(value));
    try {
        form.convert(f);
    } catch (const EMathError&) {
        if (form.field == forms[2].field)
            return;
        for (std::size_t k = 0; k < forms.size(); ++k)
            f.SetText(forms[k].field, before[k]);
        throw;
    }
}

std::string Cut(const std::string& s, std::size_t most)
{
    if (s.size() <= most)
        return s;
    std::size_t n = most;
    while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80)   // not inside a character
        --n;
    return s.substr(0, n) + "…";
}

} // namespace

const std::vector<std::string>& ExampleNames()
{
    static const std::vector<std::string> names{"staende", "svavning", "konstruktiv", "destruktiv", "olika"};
    return names;
}

std::string WriteSetup(const SetupTarget& panel)
{
    // The base the link is read against: the program as it starts, the example shown (started,
    // as an example starts), the tab turned.
    PanelModel base;
    std::vector<LinkEntry> out;
    if (panel.Example() >= 0) {
        base.FillExample(panel.Example());
        base.SetRunning(true);
        out.push_back({"exempel", ExampleNames()[static_cast<std::size_t>(panel.Example())]});
    }
    if (panel.TabIndex() != base.TabIndex()) {
        base.SelectTab(panel.TabIndex());
        out.push_back({"flik", std::to_string(panel.TabIndex() + 1)});
    }
    const std::vector<LinkEntry> was = AllEntries(base);
    for (const LinkEntry& e : AllEntries(panel)) {
        const bool same = std::any_of(was.begin(), was.end(), [&](const LinkEntry& b) { return b.name == e.name && b.value == e.value; });
        if (!same)
            out.push_back(e);
    }
    return JoinLink(out);
}

LinkReport ReadSetup(SetupTarget& panel, std::string_view link)
{
    LinkReport report;
    if (link.size() > kMaxLinkLength) {
        report.tooLong = link.size();
        return report;
    }
    std::vector<LinkEntry> entries = SplitLink(link);
    for (LinkEntry& e : entries)
        e.name = Lower(e.name);

    auto attempt = [&](const LinkEntry& e, const Phrase& field, const auto& apply) {
        try {
            apply();
        } catch (const Exception& x) {
            std::vector<Phrase> args;   // a value as long as the link, cut as the message is
            for (const Phrase& a : x.MessagePhrase().Args())
                args.emplace_back(Cut(a.Text(), 100));
            const Phrase error = x.MessagePhrase().IsLiteral() ? Phrase(Cut(x.Message(), 120))
                                                               : Phrase(x.MessagePhrase().Context(), x.MessagePhrase().Source(), args);
            report.refused.push_back({Cut(e.name + "=" + e.value, 60), field.Text(), x.ClassName(), Cut(x.Message(), 120), field, error});
        }
    };
    std::vector<bool> used(entries.size());
    auto take = [&](std::string_view name) {
        std::optional<std::size_t> last;
        for (std::size_t k = 0; k < entries.size(); ++k)
            if (entries[k].name == name) {
                used[k] = true;
                last = k;
            }
        return last;
    };

    // First what the rest is written over: the example, then the tab.
    std::optional<bool> start;
    if (const auto k = take("exempel")) {
        attempt(entries[*k], Phrase(KRUSORA_TR("Names", "Exempel")), [&] {
            panel.FillExample(ReadExample(entries[*k].value));
            start = true;   // an example starts, unless the link says otherwise
        });
    }
    if (const auto k = take("flik")) {
        attempt(entries[*k], Phrase(KRUSORA_TR("Names", "Våg 1, Våg 2")), [&] {
            const int tab = ReadChoice(entries[*k].value, 2, KRUSORA_TR("Errors", "'%1' is not a valid tab (1 or 2)"));
            if (tab != panel.TabIndex())
                panel.SelectTab(tab);
        });
    }

    // The waves, each pair in the link's order: a later form of a group converts over an earlier.
    for (int wave = 0; wave < 2; ++wave) {
        const std::string suffix = std::to_string(wave + 1);
        WaveInput input(panel, wave);
        for (std::size_t k = 0; k < entries.size(); ++k) {
            const LinkEntry& e = entries[k];
            if (e.name.size() < 2 || e.name.compare(e.name.size() - 1, 1, suffix) != 0)
                continue;
            const std::string base = e.name.substr(0, e.name.size() - 1);
            auto mark = [&] { used[k] = true; input.Touch(); };
            for (const NumberName& n : kWaveNumbers)
                if (base == n.name) {
                    mark();
                    attempt(e, WaveLabel(n.label, wave), [&] {
                        ReadLinkNumber(e.value);
                        input.Fields().SetText(n.field, FieldText(e.value));
                    });
                }
            for (const auto* forms : {&kTimeForms, &kSpaceForms})
                for (const Form& f : *forms)
                    if (base == f.name) {
                        mark();
                        attempt(e, WaveLabel(f.label, wave), [&] { TypeForm(input.Fields(), f, *forms, e.value); });
                    }
            for (const BoxName& b : kWaveBoxes)
                if (base == b.name) {
                    mark();
                    attempt(e, WaveLabel(b.label, wave), [&] { input.Fields().SetChecked(b.box, ReadFlag(e.value)); });
                }
        }
        input.Finish();
    }

    for (const NumberName& n : kNumbers)
        if (const auto k = take(n.name))
            attempt(entries[*k], Name(n.label), [&] {
                ReadLinkNumber(entries[*k].value);
                panel.SetText(n.field, FieldText(entries[*k].value));
            });
    for (const BoxName& b : kBoxes)
        if (const auto k = take(b.name))
            attempt(entries[*k], Name(b.label), [&] { panel.SetChecked(b.box, ReadFlag(entries[*k].value)); });
    if (const auto k = take("intervall"))
        attempt(entries[*k], Phrase(KRUSORA_TR("Names", "Uppdateringsintervall (ms)")), [&] { panel.SetUpdateInterval(ReadClockStep(entries[*k].value)); });
    if (const auto k = take("linje"))
        attempt(entries[*k], Phrase(KRUSORA_TR("Names", "Linjebredd")), [&] {
            panel.SetLineWidth(ReadChoice(entries[*k].value, 3, KRUSORA_TR("Errors", "'%1' is not a valid line width (1, 2 or 3)")) + 1);
        });
    if (const auto k = take("ljus"))
        attempt(entries[*k], Phrase(KRUSORA_TR("Names", "Ljusa bilder")), [&] { panel.SetLightPictures(ReadFlag(entries[*k].value)); });
    if (const auto k = take("start"))
        attempt(entries[*k], Phrase(KRUSORA_TR("Names", "Starta simulering")), [&] { start = ReadFlag(entries[*k].value); });
    if (const auto k = take("sprak"))
        attempt(entries[*k], Phrase(KRUSORA_TR("Names", "Språk")), [&] { panel.SetLanguage(ReadLanguage(entries[*k].value)); });
    report.start = start.value_or(false);

    std::set<std::string> unknown;
    for (std::size_t k = 0; k < entries.size(); ++k) {
        std::string name = Cut(entries[k].name, 30);
        if (!used[k] && unknown.insert(name).second)
            report.unknown.push_back(std::move(name));
    }
    return report;
}

Phrases ReportPhrases(const LinkReport& report)
{
    Phrases lines;
    if (report.tooLong != 0) {
        return {Phrase(KRUSORA_TR("Link", "Länken är för lång och lästes inte.")),
                Phrase(KRUSORA_TR("Link", "En länk till Krusora har högst %1 tecken; den här har %2."),
                       {std::to_string(kMaxLinkLength), std::to_string(report.tooLong)})};
    }
    if (!report.refused.empty()) {
        const LinkReport::Refused& first = report.refused.front();
        lines = {Phrase(KRUSORA_TR("Screens", "Ett fel har uppstått och åtgärden kunde inte slutföras.")),
                 Phrase(KRUSORA_TR("Screens", "Returnerat undantag: %1"), {first.className}),
                 Phrase(KRUSORA_TR("Screens", "Beskrivning: %1"), {first.error})};
        constexpr std::size_t kShown = 4;
        for (std::size_t k = 0; k < report.refused.size() && k < kShown; ++k)
            lines.emplace_back(KRUSORA_TR("Link", "I länken: %1 (%2)"), std::vector<Phrase>{report.refused[k].entry, report.refused[k].fieldName});
        if (report.refused.size() > kShown)
            lines.emplace_back(KRUSORA_TR("Link", "och %1 till"), std::vector<Phrase>{std::to_string(report.refused.size() - kShown)});
    }
    if (!report.unknown.empty()) {
        if (lines.empty())
            lines.emplace_back(KRUSORA_TR("Link", "Länken lästes, utom namn som Krusora inte känner."));
        std::string names;
        constexpr std::size_t kShown = 8;
        for (std::size_t k = 0; k < report.unknown.size() && k < kShown; ++k)
            names += (k == 0 ? "" : ", ") + report.unknown[k];
        if (report.unknown.size() > kShown)
            lines.emplace_back(KRUSORA_TR("Link", "Okända namn i länken: %1 och %2 till"),
                               std::vector<Phrase>{names, std::to_string(report.unknown.size() - kShown)});
        else
            lines.emplace_back(KRUSORA_TR("Link", "Okända namn i länken: %1"), std::vector<Phrase>{names});
    }
    return lines;
}

std::vector<std::string> ReportLines(const LinkReport& report) { return Texts(ReportPhrases(report)); }

} // namespace krusora
