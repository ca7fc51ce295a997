#pragma once

#include "image/image_bits.h"

// Alarm page: the digital and the analog alarm block share one layout.
namespace alarms {

constexpr int kBlockStride = 16;
constexpr int kDigital = 0;
constexpr int kAnalog = 1;

// Fields of the digital block; inBlock() moves a field to the analog block.
constexpr ImageField type{0x2380, 1};           // "None", "Only whistle", "Normal", "Secret", "Send alarm id"
constexpr ImageField mode{0x2381, 1};           // "Eme alarm", "Alarm call", "Eme call"
constexpr ImageField revertChannel{0x2382, 2};  // 0 "Current", 1..256 channel, 0xFFFF channel gone
constexpr ImageField impoliteRetries{0x2384, 1};  // 1..15
constexpr ImageField politeRetries{0x2385, 1};    // 1..15, 15 "Unlimited"
constexpr ImageField idType{0x2386, 1};           // analog only: "None", "DTMF", "5 Tone"
constexpr ImageField idCode{0x2387, 1};           // analog only: row 1..16 of the ID type's list, 0 for "None"
constexpr ImageField emeCallTimes{0x2388, 1};
constexpr ImageField hotMicDuration{0x2389, 1};   // seconds, 10..120 in steps of 10
constexpr ImageField rxDuration{0x238A, 1};       // seconds, 10..120 in steps of 10
constexpr ImageField emeAlarmDuration{0x238C, 1}; // analog only: seconds, 1..255
constexpr ImageField emeAlarmTimes{0x238D, 1};    // analog only: 1..255, 255 "Unlimited"
constexpr ImageField flags{0x238F, 1};
constexpr ImageBits localEmeAlarm{flags, 0, 1};   // analog only
constexpr ImageBits autoEmeCall{flags, 1, 1};

constexpr uint8_t kIdNone = 0;
constexpr uint8_t kIdDtmf = 1;
constexpr uint8_t kIdFiveTone = 2;
// The analog page stores this ID code when its ID type has no rows to choose from.
constexpr uint8_t kNoIdCode = 0xFF;

constexpr ImageField inBlock(ImageField field, int block) { return field.record(block, kBlockStride); }
constexpr ImageBits inBlock(ImageBits bits, int block) { return bits.record(block, kBlockStride); }

} // namespace alarms

// Work alone, auto contact and rewind: pages of the alarm view that get no tab.
namespace workAlone {

constexpr ImageField enabled{0x23A0, 1};       // "Disable", "Enable"
constexpr ImageField aloneTime{0x23A1, 1};     // minutes, 1..255
constexpr ImageField preAlertTime{0x23A2, 1};  // seconds, 0..255

} // namespace workAlone

namespace autoContact {

constexpr ImageField enabled{0x23A8, 1};        // "Disable", "Enable"
constexpr ImageField txInterval{0x23A9, 1};     // seconds, 10..60 in steps of 5
constexpr ImageField queryInterval{0x23AA, 1};  // minutes, 1..10

} // namespace autoContact

namespace rewindAlarm {

constexpr ImageField enabled{0x23B0, 1};        // "Disable", "Enable"
constexpr ImageField enterDelay{0x23B1, 1};     // seconds, 1..60
constexpr ImageField preAlert{0x23B2, 1};       // seconds, 0..59
constexpr ImageField exitDelay{0x23B3, 1};      // seconds, 0..254; 255 "Unlimited"
constexpr ImageField rewindAngle{0x23B4, 1};    // degrees, 0..90
constexpr ImageField recoveryAngle{0x23B5, 1};  // degrees, 0..90

} // namespace rewindAlarm

// The values this region holds in Default.dat and Factory.dat.
void writeAlarmFactoryValues(ImageBytes &image);
