#include "signalling/five_tone/five_tone_layout.h"

#include "image/encodings.h"
#include "image/regions.h"
#include "signalling/five_tone/five_tone_standards.h"

#include <algorithm>
#include <array>

namespace {

using namespace fiveTone;

constexpr int kCodeSize = 8;
constexpr uint8_t kCodeEnd = 0xFF;

constexpr uint8_t kDigitA = 10;
constexpr uint8_t kDigitE = 14;

// The header of standard s, without tones.
void writeStandard(uint8_t *record, int s)
{
    std::fill_n(record, kStandardStride, 0xFF);
    const auto at = [record](const FieldSpec &f) { return record + (f.at.addr - activeStandard.at.addr); };
    *at(standardNumber) = uint8_t(s);
    // Each standard starts at its shortest tone length.
    *at(standardWidth) = uint8_t(FiveToneMinWidth[std::size_t(s)]);
    *at(standardGroup) = kDigitA;
    *at(standardRepeat) = kDigitE;
    *at(standardDelimiter) = 0;  // "None"
    std::fill_n(at(standardTones), standardTones.at.size, 0);
}

// "ZVEI1", the standard the radio ships with, active; contact 1 as the page fills it in.
void writeFiveToneFactory(ImageBlocks blocks)
{
    for (int s = 0; s < kStandardCount; ++s)
        writeStandard(fieldBytes(blocks, fiveToneParam::standard.record(s)), s);
    // The files hold the stock tones as every load leaves them; the user's standard has none yet.
    WriteFiveToneStandards(blocks.param);
    std::copy_n(fieldBytes(blocks, fiveToneParam::standard.record(0)), kStandardStride, fieldBytes(blocks, activeStandard));
    writeFieldDigits(blocks, contactCode.record(0), QStringLiteral("12345"));
    writeFieldText(blocks, contactAlias.record(0), QStringLiteral("5T-01"));
}

// The digits of a code up to its end (the first byte of 16 or more, as the 5-tone page reads it)
// that survive the removal set, written back to the front of the field.
void cleanCode(ImageBytes &image, ImageField code, const bool removed[16])
{
    uint8_t *bytes = fieldPtr(image, code);
    uint8_t kept[kCodeSize];
    int count = 0;
    for (int i = 0; i < kCodeSize && bytes[i] < 16; ++i) {
        if (!removed[bytes[i]])
            kept[count++] = bytes[i];
    }
    std::fill_n(bytes, kCodeSize, kCodeEnd);
    std::copy_n(kept, count, bytes);
}

void deriveFiveTone(ImageBytes &image, const DeriveContext &)
{
    CleanToneCodes(image);
    for (int i = 0; i < 16; ++i) {
        const int tone = readField(image, standardTone.record(i));
        writeField(image, toneCoefficient.record(i), uint16_t(ToneCoefficient(tone)));
    }
}

constexpr const FieldSpec *kFiveToneFields[] = {
    &activeStandard, &standardNumber, &standardWidth,   &standardGroup,   &standardRepeat,  &standardDelimiter,
    &standardTones,  &standardTone,   &toneCoefficient, &preCarrierTime,  &firstExpand,     &endExitDelay,
    &replyDelay,     &toneFlags,      &sideTone,        &beep,            &selfId,          &decodeResponse,
    &autoResetTime,  &contactIdType,  &contactCode,     &contactMessage,  &contactAlias,    &infoDecodeResponse,
    &infoFunction,   &infoId,         &systemDecode[0], &systemDecode[1], &systemDecode[2], &systemDecode[3],
    &beginId,        &endId,
};
constexpr ImageField kFiveToneExtent[] = {region::fiveToneActiveStandard, region::fiveToneCoefficients, region::fiveToneTiming,
                                          region::fiveToneSelf,           region::fiveToneContacts,     region::fiveToneInfoFunctions,
                                          region::fiveToneInfoIds,        region::fiveToneSystemCodes,  region::fiveToneAliases};

constexpr const FieldSpec *kStandardFields[] = {&fiveToneParam::standard, &fiveToneParam::width,     &fiveToneParam::group,
                                                &fiveToneParam::repeat,   &fiveToneParam::delimiter, &fiveToneParam::tone};
constexpr ImageField kStandardExtent[] = {param::fiveToneStandards};

} // namespace

void CleanToneCodes(ImageBytes &image)
{
    // Digits 0-9 always have a tone; a letter without one cannot be sent.
    bool removed[16] = {};
    for (int digit = 10; digit < 16; ++digit)
        removed[digit] = readField(image, standardTone.record(digit)) == 0;

    for (int n = 0; n < kContactCount; ++n)
        cleanCode(image, contactCode.record(n).at, removed);
    cleanCode(image, selfId.at, removed);
    for (int g = 0; g < kInfoCount; ++g)
        cleanCode(image, infoId.record(g).at, removed);
}

const RegionInfo fiveToneRegion{
    .name = "5 Tone",
    .extent = kFiveToneExtent,
    .fields = kFiveToneFields,
    .section = ValidationSection::FiveTone,
    .factory = writeFiveToneFactory,
    .deriveOnChannelStore = deriveFiveTone,
};

const RegionInfo fiveToneStandardsRegion{
    .name = "5 Tone standards",
    .extent = kStandardExtent,
    .block = Block::Param,
    .fields = kStandardFields,
};
