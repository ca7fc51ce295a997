/*
 * Writes the 2-tone factory values. Each of the four systems gets the same timings, tones, decode
 * formats and reply settings at its kSystemStride record, and its name in the program-side block
 * is blanked with 0xFF. Each of the sixteen call rows is written as an empty call.
 */
#include "signalling/two_tone/two_tone_layout.h"

// Four identical systems with the page's defaults, and no calls.
void writeTwoToneFactoryValues(ParamBytes &param, ImageBytes &image)
{
    for (int s = 0; s < twoTone::kSystemCount; ++s) {
        // System s's copy of a field lies s * kSystemStride bytes after the copy for system 1.
        const auto at = [s](ImageField f) { return f.record(s, twoTone::kSystemStride); };
        setU8(image, at(twoTone::preCarrierTime), 5);       // 0.5 s
        setU8(image, at(twoTone::firstToneDuration), 10);   // 1.0 s
        setU8(image, at(twoTone::secondToneDuration), 30);  // 3.0 s
        setU8(image, at(twoTone::longDuration), 50);        // 5.0 s
        setU8(image, at(twoTone::interval), 10);            // 1.0 s
        setU16(image, at(twoTone::toneA), 3217);            // 321.7 Hz
        setU16(image, at(twoTone::toneB), 9281);
        setU16(image, at(twoTone::toneC), 6265);
        setU16(image, at(twoTone::toneD), 20438);
        // Decode 1 offers no "None": its first entry is "A-B".
        setU8(image, at(twoTone::decodeFormat.byte(0)), 0x12);
        for (int d = 1; d < twoTone::kDecodeCount; ++d)
            setU8(image, at(twoTone::decodeFormat.byte(d)), 0x00);
        setU8(image, at(twoTone::decodeResponses), 0x55);   // "Remind" for each decode
        setU8(image, at(twoTone::idleReply.byte), 0);
        setU8(image, at(twoTone::politeReplyTime), 0);      // "None"
        setU8(image, at(twoTone::autoResetTime), 10);
        fillField(param, twoToneParam::systemName.record(s, twoToneParam::systemName.size), 0xFF);
    }
    for (int r = 0; r < twoTone::kCallCount; ++r) {
        const auto at = [r](ImageField f) { return f.record(r, twoTone::kCallStride); };
        // The whole kCallStride-byte record is blanked to 0xFF before its fields are set, giving
        // the same bytes writeCalls stores for an empty row.
        fillField(image, {at(twoTone::callFirstTone).addr, uint16_t(twoTone::kCallStride)}, 0xFF);
        setU16(image, at(twoTone::callFirstTone), twoTone::kNoTone);
        setU16(image, at(twoTone::callSecondTone), twoTone::kNoTone);
        setU8(image, at(twoTone::callFormat), 0);
        setU8(image, at(twoTone::callSystem), 1);
        fillField(image, twoTone::callAlias.record(r, twoTone::callAlias.size), 0xFF);
    }
}
