#pragma once

#include "image/region_info.h"

#include <QtGlobal>

#include <array>

// One Key page: five one-key-call slots and the mask of preset messages they use.
namespace oneKey {

constexpr int kEntryCount = 5;
constexpr int kEntryStride = 8;

constexpr uint8_t kFree = 0;
constexpr uint8_t kDigital = 1;
constexpr uint8_t kAnalog = 2;

inline constexpr std::array<const char *, 3> kModeTexts{QT_TRANSLATE_NOOP("Field", "None"), QT_TRANSLATE_NOOP("Field", "Digit"),
                                                       QT_TRANSLATE_NOOP("Field", "Analog")};
inline constexpr std::array<const char *, 5> kDigitalCallTypeTexts{
    QT_TRANSLATE_NOOP("Field", "None"), QT_TRANSLATE_NOOP("Field", "Call"), QT_TRANSLATE_NOOP("Field", "Message"),
    QT_TRANSLATE_NOOP("Field", "Kill"), QT_TRANSLATE_NOOP("Field", "Active")};
inline constexpr std::array<const char *, 2> kAnalogCallTypeTexts{QT_TRANSLATE_NOOP("Field", "None"), QT_TRANSLATE_NOOP("Field", "Call")};
constexpr uint8_t kMessageCall = 2;

// Slot i (0-based) is field.record(i). A free slot is 00 00 00 00 FF FF FF FF.
inline constexpr FieldSpec entry = repeated(rawField("One key entry", {0x22F0, 8}, 0xFF), kEntryCount, kEntryStride);
// Any mode but "Digit" and "Analog" is a free slot.
inline constexpr FieldSpec mode =
    repeated(checkRange(listField("Call mode", {0x22F0, 1}, kModeTexts, kFree, kFree), 0, 2), kEntryCount, kEntryStride);
// Digital: contact + 1 (1..64); analog: DTMF code row + 1 (1..16); 0 none.
inline constexpr FieldSpec list = repeated(rawField("Call list", {0x22F1, 1}, 0), kEntryCount, kEntryStride);
// Digital "None", "Call", "Message", "Kill", "Active"; analog "None", "Call".
inline constexpr FieldSpec callType = repeated(rawField("Call type", {0x22F2, 1}, 0), kEntryCount, kEntryStride);
// Outbox slot + 1 (1..16) for a digital message call, else 0.
inline constexpr FieldSpec message = repeated(rawField("Message", {0x22F3, 1}, 0), kEntryCount, kEntryStride);

// What the validation allows by the slot's mode. Message 0 is what the page stores for a call
// that sends no message.
inline constexpr FieldSpec digitalList = checkRange(list, 0, 64);
inline constexpr FieldSpec digitalCallType = checkRange(callType, 0, 4);
inline constexpr FieldSpec digitalMessage = checkRange(message, 0, 16);
inline constexpr FieldSpec analogList = checkRange(list, 0, 16);
inline constexpr FieldSpec analogCallType = checkRange(callType, 0, 4);
inline constexpr FieldSpec analogMessage = checkForced(message, 0);
inline constexpr FieldSpec freeList = checkForced(list, 0);
inline constexpr FieldSpec freeCallType = checkForced(callType, 0);
inline constexpr FieldSpec freeMessage = checkForced(message, 0);

// Bit s set when some digital slot sends outbox message s.
inline constexpr FieldSpec messageUseMask = rawField("Message use mask", {0x2CE8, 2}, 0);

} // namespace oneKey

extern const RegionInfo oneKeyRegion;
