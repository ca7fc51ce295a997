#pragma once

#include "image/region_info.h"

#include <QtGlobal>

#include <array>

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

inline constexpr std::array<const char *, 5> kTypeTexts{
    QT_TRANSLATE_NOOP("Field", "None"), QT_TRANSLATE_NOOP("Field", "Only whistle"), QT_TRANSLATE_NOOP("Field", "Normal"),
    QT_TRANSLATE_NOOP("Field", "Secret"), QT_TRANSLATE_NOOP("Field", "Send alarm id")};
inline constexpr std::array<const char *, 3> kModeTexts{QT_TRANSLATE_NOOP("Field", "Eme alarm"), QT_TRANSLATE_NOOP("Field", "Alarm call"),
                                                       QT_TRANSLATE_NOOP("Field", "Eme call")};
inline constexpr std::array<const char *, 3> kIdTypeTexts{QT_TRANSLATE_NOOP("Field", "None"), "DTMF", QT_TRANSLATE_NOOP("Field", "5 Tone")};

// Alarm types from "Normal" on raise an alarm that the other settings shape.
constexpr int kTypeNone = 0;
constexpr int kTypeNormal = 2;
constexpr int kModeEmeAlarm = 0;
constexpr int kModeAlarmCall = 1;
constexpr int kModeEmeCall = 2;
// The revert channel 0 is the channel the radio is on.
constexpr uint16_t kRevertCurrent = 0;

// Fields of the digital block.
inline constexpr FieldSpec type = checkRange(listField("Alarm type", {0x2380, 1}, kTypeTexts, kTypeNone, 0), 0, 4);
// A mode outside the list shows "Eme call".
inline constexpr FieldSpec mode = checkRange(listField("Alarm mode", {0x2381, 1}, kModeTexts, kModeEmeCall, 0), 0, 2);
// 0 "Current", 1..256 channel, 0xFFFF channel gone.
inline constexpr FieldSpec revertChannel = rawField("Revert channel", {0x2382, 2}, 0);
inline constexpr FieldSpec impoliteRetries = checkRange(numberField("Impolite retries", {0x2384, 1}, 1, 15, 1, 15, 15), 1, 15);
inline constexpr FieldSpec politeRetries = checkRange(
    withSpecial(numberField("Polite retries", {0x2385, 1}, 1, 15, 1, 5, 5), 15, QT_TRANSLATE_NOOP("Field", "Unlimited")), 1, 15);
// The pages offer 1..255 and store 0 for an empty or out-of-range entry.
inline constexpr FieldSpec emeCallTimes = checkRange(numberField("Eme call times(s)", {0x2388, 1}, 1, 255, 1, 0, 5), 0, 255);
// Seconds, in steps of 10.
inline constexpr FieldSpec hotMicDuration = checkRange(numberField("Hot mic duration(s)", {0x2389, 1}, 10, 120, 10, 10, 10), 10, 120, 10);
inline constexpr FieldSpec rxDuration = checkRange(numberField("Rx duration(s)", {0x238A, 1}, 10, 120, 10, 10, 10), 10, 120, 10);
inline constexpr FieldSpec flags = rawField("Alarm flags", {0x238F, 1}, 0);
inline constexpr FieldSpec autoEmeCall = bitsOf(flagField("Auto eme call", {0x238F, 1}, 0), 1, 1);

// Fields of the analog block only.
inline constexpr FieldSpec idType = checkRange(listField("Alarm ID type", {0x2396, 1}, kIdTypeTexts, kIdNone, 0), 0, 2);
// Row 1..16 of the ID type's list, 0 for "None".
inline constexpr FieldSpec idCode = rawField("Alarm ID code", {0x2397, 1}, 0);
inline constexpr FieldSpec idCodeChecked = checkRange(idCode, 0, 16);
inline constexpr FieldSpec idCodeNone = checkForced(idCode, 0);
// Seconds.
inline constexpr FieldSpec emeAlarmDuration = checkRange(numberField("Eme alarm duration(s)", {0x239C, 1}, 1, 255, 1, 10, 10), 1, 255);
inline constexpr FieldSpec emeAlarmTimes = checkRange(
    withSpecial(numberField("Eme alarm times", {0x239D, 1}, 1, 255, 1, 1, 1), 255, QT_TRANSLATE_NOOP("Field", "Unlimited")), 1, 255);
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
inline constexpr std::array<const char *, 2> kDisableEnableTexts{QT_TRANSLATE_NOOP("Field", "Disable"),
                                                                QT_TRANSLATE_NOOP("Field", "Enable")};

namespace workAlone {

inline constexpr FieldSpec enabled = checkRange(listField("Work alone", {0x23A0, 1}, kDisableEnableTexts, 0, 0), 0, 1);
inline constexpr FieldSpec aloneTime = checkRange(numberField("Work alone time(min)", {0x23A1, 1}, 1, 255, 1, 10, 10), 1, 255);
inline constexpr FieldSpec preAlertTime = numberField("Pre-alert time(s)", {0x23A2, 1}, 0, 255, 1, 10, 10);

} // namespace workAlone

namespace autoContact {

inline constexpr FieldSpec enabled = checkRange(listField("Auto contact", {0x23A8, 1}, kDisableEnableTexts, 0, 0), 0, 1);
// Seconds, in steps of 5.
inline constexpr FieldSpec txInterval = checkRange(numberField("Tx interval(s)", {0x23A9, 1}, 10, 60, 5, 25, 25), 10, 60, 5);
inline constexpr FieldSpec queryInterval = checkRange(numberField("Query interval(min)", {0x23AA, 1}, 1, 10, 1, 1, 1), 1, 10);

} // namespace autoContact

namespace rewindAlarm {

inline constexpr FieldSpec enabled = checkRange(listField("Rewind", {0x23B0, 1}, kDisableEnableTexts, 0, 0), 0, 1);
inline constexpr FieldSpec enterDelay = checkRange(numberField("Enter delay(s)", {0x23B1, 1}, 1, 60, 1, 10, 10), 1, 60);
inline constexpr FieldSpec preAlert = checkRange(numberField("Rewind pre-alert(s)", {0x23B2, 1}, 0, 59, 1, 5, 5), 0, 59);
// Seconds, 0..254; 255 "Unlimited".
inline constexpr FieldSpec exitDelay =
    withSpecial(numberField("Exit delay(s)", {0x23B3, 1}, 0, 255, 1, 10, 10), 255, QT_TRANSLATE_NOOP("Field", "Unlimited"));
inline constexpr FieldSpec rewindAngle = checkRange(numberField("Rewind angle", {0x23B4, 1}, 0, 90, 1, 30, 30), 0, 90);  // degrees
inline constexpr FieldSpec recoveryAngle = checkRange(numberField("Recovery angle", {0x23B5, 1}, 0, 90, 1, 60, 60), 0, 90);  // degrees

} // namespace rewindAlarm

extern const RegionInfo alarmRegion;
extern const RegionInfo loneWorkerRegion;
