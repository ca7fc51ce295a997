/*
 * Describes the 2-tone data as two regions. One is the image region with the systems, tone
 * coefficients, calls and aliases; the other holds the system names in the program-side block. The
 * image region recomputes the tone coefficients through its channel-store hook.
 */
#include "signalling/two_tone/two_tone_layout.h"

#include "image/encodings.h"
#include "image/regions.h"

namespace {

using namespace twoTone;

// The detector coefficients of every system's four tones.
void deriveCoefficients(ImageBytes &image, const DeriveContext &)
{
    const FieldSpec *tones[] = {&toneA, &toneB, &toneC, &toneD};
    for (int s = 0; s < kSystemCount; ++s)
        for (int t = 0; t < 4; ++t) {
            // Tone t of system s goes to coefficient record 4 * s + t. For example, the C tone of
            // system 2 (s = 1, t = 2) goes to record 6.
            const int f = readField(image, tones[t]->record(s));
            writeField(image, toneCoefficient.record(4 * s + t), uint16_t(ToneCoefficient(f)));
        }
}

// Whole-byte fields are listed alongside the bit fields that share their bytes: decodeResponses
// with decodeResponse, idleFlags with idleReply, and callRecord with its parts.
constexpr const FieldSpec *kTwoToneFields[] = {
    &preCarrierTime,    &firstToneDuration, &secondToneDuration, &longDuration,      &interval,          &toneA,
    &toneB,             &toneC,             &toneD,              &toneCoefficient,   &decodeFormat[0],   &decodeFormat[1],
    &decodeFormat[2],   &decodeFormat[3],   &decodeResponses,    &decodeResponse[0], &decodeResponse[1], &decodeResponse[2],
    &decodeResponse[3], &idleFlags,         &idleReply,          &politeReplyTime,   &autoResetTime,     &callRecord,
    &callFirstTone,     &callSecondTone,    &callFormat,         &callSystem,        &callAlias,
};
constexpr ImageField kTwoToneExtent[] = {region::twoToneSystems, region::twoToneCoefficients, region::twoToneCalls,
                                         region::twoToneAliases};

constexpr const FieldSpec *kNameFields[] = {&twoToneParam::systemName};
constexpr ImageField kNameExtent[] = {param::twoToneSystemNames};

} // namespace

const RegionInfo twoToneRegion{
    .name = "2 Tone",
    .extent = kTwoToneExtent,
    .fields = kTwoToneFields,
    .section = ValidationSection::TwoTone,
    .deriveOnChannelStore = deriveCoefficients,
};

const RegionInfo twoToneNamesRegion{
    .name = "2 Tone system names",
    .extent = kNameExtent,
    .block = Block::Param,
    .fields = kNameFields,
};
