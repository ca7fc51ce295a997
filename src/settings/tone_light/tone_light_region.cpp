/*
 * Describes the Tone Light region as a RegionInfo: its name, its single extent region::toneLight,
 * the 25 field declarations it holds, and the Basic validation section it belongs to.
 */
#include "settings/tone_light/tone_light_layout.h"

#include "image/regions.h"

namespace {

using namespace toneLight;

constexpr const FieldSpec *kToneLightFields[] = {
    &voiceFlags,    &voiceBroadcast, &tone,        &toneFlags1,      &keyTone,      &signalSideTone, &lowVoltageTone,
    &powerOnTone,   &toneFlags2,     &talkEndTone, &callEndTone,     &groupCallTone, &privateCallTone, &callTone,
    &messageTone,   &callToneMode,   &lightFlags,  &lowVoltageLight, &scanLight,    &rxLight,        &txLight,
    &light,         &volume,         &vibrateFlags, &vibrate,
};
constexpr ImageField kToneLightExtent[] = {region::toneLight};

} // namespace

// Both arrays have static storage duration, so the region can point at them for the whole run.
const RegionInfo toneLightRegion{
    .name = "Tone Light",
    .extent = kToneLightExtent,
    .fields = kToneLightFields,
    .section = ValidationSection::Basic,
};
