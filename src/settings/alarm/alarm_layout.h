#pragma once

#include "image/region_info.h"

// Alarm page: the digital and the analog alarm block share one layout; the analog block lies
// kBlockStride bytes after the digital one.
namespace alarms {

constexpr int kBlockStride = 16;
constexpr int kDigital = 0;
constexpr int kAnalog = 1;

constexpr uint8_t kIdNone = 0;
constexpr uint8_t kIdDtmf = 1;
constexpr uint8_t kIdFiveTone = 2;
// The analog page stores this ID code when its ID type has no rows to choose from.
constexpr uint8_t kNoIdCode = 0xFF;

constexpr FieldSpec inBlock(const FieldSpec &f, int block) { return f.moved(block * kBlockStride); }

// Fields of the digital block.
// "None", "Only whistle", "Normal", "Secret", "Send alarm id"
inline constexpr FieldSpec type = checkRange(numberField("Alarm type", {0x2380, 1}, 0, 4, 1, 0, 0), 0, 4);
// "Eme alarm", "Alarm call", "Eme call"
inline constexpr FieldSpec mode = checkRange(numberField("Alarm mode", {0x2381, 1}, 0, 2, 1, 0, 0), 0, 2);
// 0 "Current", 1..256 channel, 0xFFFF channel gone.
inline constexpr FieldSpec revertChannel = rawField("Revert channel", {0x2382, 2}, 0);
inline constexpr FieldSpec impoliteRetries = checkRange(numberField("Impolite retries", {0x2384, 1}, 1, 15, 1, 15, 15), 1, 15);
// 15 "Unlimited".
inline constexpr FieldSpec politeRetries = checkRange(numberField("Polite retries", {0x2385, 1}, 1, 15, 1, 5, 5), 1, 15);
// The pages store 0 for an empty or out-of-range entry.
inline constexpr FieldSpec emeCallTimes = checkRange(numberField("Eme call times", {0x2388, 1}, 0, 255, 1, 5, 5), 0, 255);
// Seconds, in steps of 10.
inline constexpr FieldSpec hotMicDuration = checkRange(numberField("Hot mic duration", {0x2389, 1}, 10, 120, 10, 10, 10), 10, 120, 10);
inline constexpr FieldSpec rxDuration = checkRange(numberField("Rx duration", {0x238A, 1}, 10, 120, 10, 10, 10), 10, 120, 10);
inline constexpr FieldSpec flags = rawField("Alarm flags", {0x238F, 1}, 0);
inline constexpr FieldSpec autoEmeCall = bitsOf(flagField("Auto eme call", {0x238F, 1}, 0), 1, 1);

// Fields of the analog block only.
// "None", "DTMF", "5 Tone"
inline constexpr FieldSpec idType = checkRange(numberField("Alarm ID type", {0x2396, 1}, 0, 2, 1, 0, 0), 0, 2);
// Row 1..16 of the ID type's list, 0 for "None".
inline constexpr FieldSpec idCode = rawField("Alarm ID code", {0x2397, 1}, 0);
inline constexpr FieldSpec idCodeChecked = checkRange(idCode, 0, 16);
inline constexpr FieldSpec idCodeNone = checkForced(idCode, 0);
// Seconds.
inline constexpr FieldSpec emeAlarmDuration = checkRange(numberField("Eme alarm duration", {0x239C, 1}, 1, 255, 1, 10, 10), 1, 255);
// 255 "Unlimited".
inline constexpr FieldSpec emeAlarmTimes = checkRange(numberField("Eme alarm times", {0x239D, 1}, 1, 255, 1, 1, 1), 1, 255);
inline constexpr FieldSpec localEmeAlarm = bitsOf(flagField("Local eme alarm", {0x239F, 1}, 0), 0, 1);

// The shared fields in the analog block.
inline constexpr FieldSpec analogType = inBlock(type, kAnalog);
inline constexpr FieldSpec analogMode = inBlock(mode, kAnalog);
inline constexpr FieldSpec analogRevertChannel = inBlock(revertChannel, kAnalog);
inline constexpr FieldSpec analogImpoliteRetries = inBlock(impoliteRetries, kAnalog);
inline constexpr FieldSpec analogPoliteRetries = inBlock(politeRetries, kAnalog);
inline constexpr FieldSpec analogEmeCallTimes = inBlock(emeCallTimes, kAnalog);
inline constexpr FieldSpec analogHotMicDuration = inBlock(hotMicDuration, kAnalog);
inline constexpr FieldSpec analogRxDuration = inBlock(rxDuration, kAnalog);
inline constexpr FieldSpec analogFlags = inBlock(flags, kAnalog);
inline constexpr FieldSpec analogAutoEmeCall = inBlock(autoEmeCall, kAnalog);

} // namespace alarms

// Work alone, auto contact and rewind: pages of the alarm view that get no tab.
namespace workAlone {

inline constexpr FieldSpec enabled = checkRange(numberField("Work alone", {0x23A0, 1}, 0, 1, 1, 0, 0), 0, 1);  // "Disable", "Enable"
inline constexpr FieldSpec aloneTime = checkRange(numberField("Alone time", {0x23A1, 1}, 1, 255, 1, 10, 10), 1, 255);  // minutes
inline constexpr FieldSpec preAlertTime = numberField("Pre-alert time", {0x23A2, 1}, 0, 255, 1, 10, 10);  // seconds

} // namespace workAlone

namespace autoContact {

inline constexpr FieldSpec enabled = checkRange(numberField("Auto contact", {0x23A8, 1}, 0, 1, 1, 0, 0), 0, 1);  // "Disable", "Enable"
// Seconds, in steps of 5.
inline constexpr FieldSpec txInterval = checkRange(numberField("Tx interval", {0x23A9, 1}, 10, 60, 5, 25, 25), 10, 60, 5);
inline constexpr FieldSpec queryInterval = checkRange(numberField("Query interval", {0x23AA, 1}, 1, 10, 1, 1, 1), 1, 10);  // minutes

} // namespace autoContact

namespace rewindAlarm {

inline constexpr FieldSpec enabled = checkRange(numberField("Rewind", {0x23B0, 1}, 0, 1, 1, 0, 0), 0, 1);  // "Disable", "Enable"
inline constexpr FieldSpec enterDelay = checkRange(numberField("Enter delay", {0x23B1, 1}, 1, 60, 1, 10, 10), 1, 60);  // seconds
inline constexpr FieldSpec preAlert = checkRange(numberField("Pre-alert", {0x23B2, 1}, 0, 59, 1, 5, 5), 0, 59);  // seconds
// Seconds, 0..254; 255 "Unlimited".
inline constexpr FieldSpec exitDelay = numberField("Exit delay", {0x23B3, 1}, 0, 255, 1, 10, 10);
inline constexpr FieldSpec rewindAngle = checkRange(numberField("Rewind angle", {0x23B4, 1}, 0, 90, 1, 30, 30), 0, 90);  // degrees
inline constexpr FieldSpec recoveryAngle = checkRange(numberField("Recovery angle", {0x23B5, 1}, 0, 90, 1, 60, 60), 0, 90);  // degrees

} // namespace rewindAlarm

extern const RegionInfo alarmRegion;
extern const RegionInfo loneWorkerRegion;
