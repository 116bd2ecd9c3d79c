// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// A wave's whole road through the fields: its texts typed into the side panel, the six
// conversions on Enter, the capture into a record and the fill back into the fields. Every
// outcome is a value or one of the program's own errors.

#include "fuzz_input.h"
#include "support/fake_fields.h"
#include "wave/errors.h"
#include "wave/wave.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace krusora;
    fuzz::Input in(data, size);
    test::FakeFields f;
    for (Field field : {Field::AMP, Field::TIME, Field::FREQ, Field::OMEGA, Field::LAMBDA, Field::INVLAMBDA,
                        Field::WAVENUM, Field::PHASE})
        f.Put(field, in.Text());
    void (*conversions[])(FormFields&) = {TIMEChange, FREQChange, OMEGAChange,
                                           LAMBDAChange, INVLAMBDAChange, WAVENUMChange};
    const unsigned char order = in.Take<unsigned char>();
    for (int k = 0; k < 6; ++k) {
        try {
            conversions[(order + k) % 6](f);
        } catch (const Exception&) {
        }
    }
    TWave w;
    try {
        CaptureWave(f, w);
        FillFields(f, w);
        CaptureWave(f, w);
    } catch (const Exception&) {
    }
    return 0;
}
