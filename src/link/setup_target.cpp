// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup_target.h"

#include "wave/examples.h"
#include "wave/numtext.h"

namespace krusora {

void FillExampleInto(SetupTarget& target, int index)
{
    const WaveExample& example = WaveExamples()[static_cast<std::size_t>(index)];
    // The wave of the tab shown goes into the fields; the other into its record, as the
    // fields would give it at the next change of tab.
    const bool first = target.TabIndex() == 0;
    FillExample(target, first ? example.wave1 : example.wave2);
    target.Record(first ? 1 : 0) = ExampleRecord(first ? example.wave2 : example.wave1);
    target.SetText(Field::X1, FloatToStr(example.x1));
    target.SetText(Field::X2, FloatToStr(example.x2));
    target.SetText(Field::CLOCK, "0");
    target.SetChecked(Check::cbSUPER, true);   // the sum is what each example is about
}

} // namespace krusora
