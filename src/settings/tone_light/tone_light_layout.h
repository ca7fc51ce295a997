#pragma once

#include "image/image_bits.h"

// Tone Light tab of the Basic page: voice prompts, prompt tones, event lights, volume.
namespace toneLight {

constexpr ImageField voiceFlags{0x22B0, 1};
constexpr ImageBits voiceBroadcast{voiceFlags, 0, 2};  // "Off", "Chinese", "English"
constexpr ImageBits tone{voiceFlags, 7, 1};            // prompt tones on

constexpr ImageField toneFlags1{0x22B1, 1};
constexpr ImageBits keyTone{toneFlags1, 0, 1};
constexpr ImageBits signalSideTone{toneFlags1, 1, 1};
constexpr ImageBits lowVoltageTone{toneFlags1, 6, 1};
constexpr ImageBits powerOnTone{toneFlags1, 7, 1};

constexpr ImageField toneFlags2{0x22B2, 1};
constexpr ImageBits talkEndTone{toneFlags2, 0, 1};
constexpr ImageBits callEndTone{toneFlags2, 1, 1};
constexpr ImageBits groupCallTone{toneFlags2, 2, 1};
constexpr ImageBits privateCallTone{toneFlags2, 3, 1};
constexpr ImageBits callTone{toneFlags2, 4, 1};        // never shown, carried through
constexpr ImageBits messageTone{toneFlags2, 5, 1};
constexpr ImageBits callToneMode{toneFlags2, 6, 2};    // "Off", "Only digit", "Only analog", "On"

constexpr ImageField lightFlags{0x22B4, 1};
constexpr ImageBits lowVoltageLight{lightFlags, 0, 1};
constexpr ImageBits scanLight{lightFlags, 1, 1};
constexpr ImageBits rxLight{lightFlags, 2, 1};
constexpr ImageBits txLight{lightFlags, 3, 1};
constexpr ImageBits light{lightFlags, 7, 1};           // event light on

constexpr ImageField volume{0x22B6, 1};                // 1..32
constexpr ImageBits vibrate{{0x22B7, 1}, 0, 1};        // never shown, carried through

} // namespace toneLight

// Menu tab of the Basic page.
namespace menu {

constexpr ImageField resetTime{0x22D0, 1};  // seconds, 5..30

} // namespace menu

// The values this region holds in Default.dat and Factory.dat.
void writeToneLightFactoryValues(ImageBytes &image);
