#pragma once

#include "signalling/two_tone/two_tone_layout.h"

// The 2-tone page of the Chinese build: wider limits on the System page, calls that keep their
// system as its number minus 1, and a Second cell that opens on single-tone calls too.
namespace zhTwoTone {

// The same field with this build's page range and default (the arrows go round the same range).
constexpr FieldSpec withPageRange(FieldSpec f, int32_t min, int32_t max, int32_t def)
{
    f.min = min;
    f.max = max;
    f.def = def;
    return f;
}

inline constexpr FieldSpec firstToneDuration = withPageRange(twoTone::firstToneDuration, 5, 40, 10);
inline constexpr FieldSpec secondToneDuration = withPageRange(twoTone::secondToneDuration, 5, 40, 30);
inline constexpr FieldSpec autoResetTime = withPageRange(twoTone::autoResetTime, 0, 255, 10);

inline constexpr twoTone::TwoToneRules kTwoToneRules{firstToneDuration, secondToneDuration, autoResetTime, 0, true};

} // namespace zhTwoTone
