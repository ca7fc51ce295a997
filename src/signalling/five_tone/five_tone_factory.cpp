#include "signalling/five_tone/five_tone_layout.h"

#include <algorithm>
#include <array>

namespace {

// Tone length of each standard in record order, in milliseconds.
constexpr std::array<uint8_t, fiveTone::kStandardCount> kStandardWidths{70, 70, 70, 70, 70, 70, 100, 70,
                                                                        100, 40, 100, 70, 70, 33, 40, 70};

// "ZVEI1", the standard the radio ships with, digits 0..F in tenths of a hertz.
constexpr std::array<uint16_t, 16> kZvei1Tones{24000, 10600, 11600, 12700, 14000, 15300, 16700, 18300,
                                               20000, 22000, 28000, 8100,  9700,  8850,  26000, 6800};

constexpr uint8_t kDigitA = 10;
constexpr uint8_t kDigitE = 14;

// The header of standard s; the tones of the stock standards are written from their own tables at
// every load, so the file leaves them at 0 (no tone).
void writeStandard(uint8_t *record, int s)
{
    std::fill_n(record, fiveTone::kStandardStride, 0xFF);
    const auto at = [record](ImageField f) { return record + (f.addr - fiveTone::activeStandard.addr); };
    *at(fiveTone::standardNumber) = uint8_t(s);
    *at(fiveTone::standardWidth) = kStandardWidths[s];
    *at(fiveTone::standardGroup) = kDigitA;
    *at(fiveTone::standardRepeat) = kDigitE;
    *at(fiveTone::standardDelimiter) = 0;  // "None"
    std::fill_n(at(fiveTone::standardTones), fiveTone::standardTones.size, 0);
}

void putHexDigits(ImageBytes &image, ImageField f, const char *digits)
{
    fillField(image, f, 0xFF);
    for (int i = 0; digits[i] != '\0' && i < f.size; ++i)
        image[f.addr + i] = uint8_t(digits[i] - '0');
}

void putText(ImageBytes &image, ImageField f, const char *text)
{
    fillField(image, f, 0xFF);
    for (int i = 0; text[i] != '\0' && i < f.size; ++i)
        image[f.addr + i] = uint8_t(text[i]);
}

} // namespace

// "ZVEI1" active and contact 1 as the page fills it in; everything else empty or "None".
void writeFiveToneFactoryValues(ParamBytes &param, ImageBytes &image)
{
    for (int s = 0; s < fiveTone::kStandardCount; ++s)
        writeStandard(fieldPtr(param, fiveToneParam::standard.record(s, fiveTone::kStandardStride)), s);
    const ImageField zvei1 = fiveToneParam::standard.record(0, fiveTone::kStandardStride);
    std::copy_n(fieldPtr(param, zvei1), zvei1.size, fieldPtr(image, fiveTone::activeStandard));
    for (int k = 0; k < int(kZvei1Tones.size()); ++k)
        setU16(image, fiveTone::standardTone.record(k, 2), kZvei1Tones[k]);

    setU8(image, fiveTone::preCarrierTime, 10);  // 100 ms
    setU8(image, fiveTone::firstExpand, 10);
    setU8(image, fiveTone::endExitDelay, 10);
    setU8(image, fiveTone::replyDelay, 10);
    setU8(image, fiveTone::toneFlags, 0);
    setBits(image, fiveTone::sideTone, 1);
    fillField(image, fiveTone::selfId, 0xFF);
    setU8(image, fiveTone::decodeResponse, 0);   // "None"
    setU8(image, fiveTone::autoResetTime, 10);

    for (int n = 0; n < fiveTone::kContactCount; ++n) {
        setU8(image, fiveTone::contactIdType.record(n, 1), 0);  // "None"
        fillField(image, fiveTone::contactCode.record(n, 8), 0xFF);
        fillField(image, fiveTone::contactMessage.record(n, 16), 0xFF);
        fillField(image, fiveTone::contactAlias.record(n, 16), 0xFF);
    }
    putHexDigits(image, fiveTone::contactCode, "12345");
    putText(image, fiveTone::contactAlias, "5T-01");

    for (int g = 0; g < fiveTone::kInfoCount; ++g) {
        setU8(image, fiveTone::infoDecodeResponse.record(g, fiveTone::kInfoStride), 0);  // "None"
        setU8(image, fiveTone::infoFunction.record(g, fiveTone::kInfoStride), 0);        // "Select"
        fillField(image, fiveTone::infoId.record(g, 8), 0xFF);
    }
    for (int g = 0; g < fiveTone::kSystemCodeCount; ++g) {
        for (int d = 0; d < fiveTone::kSystemDecodeCount; ++d)
            setU8(image, fiveTone::systemDecode.byte(d).record(g, fiveTone::kSystemCodeStride), 0);  // "None"
        fillField(image, fiveTone::beginId.record(g, fiveTone::kSystemCodeStride), 0xFF);
        fillField(image, fiveTone::endId.record(g, fiveTone::kSystemCodeStride), 0xFF);
    }
}
