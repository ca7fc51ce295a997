#pragma once

#include "image/region_info.h"

#include <QtGlobal>

#include <array>

// dPMR page: Basic and Encrypt tabs. Codes are DtmfKey digits, one per byte.
namespace dpmr {

inline constexpr std::array<const char *, 2> kRepeatTexts{QT_TRANSLATE_NOOP("Field", "Direct"), QT_TRANSLATE_NOOP("Field", "Repeat")};
inline constexpr std::array<const char *, 3> kKillTypeTexts{QT_TRANSLATE_NOOP("Field", "Tx inhibit"),
                                                           QT_TRANSLATE_NOOP("Field", "Tx/rx inhibit"), QT_TRANSLATE_NOOP("Field", "Kill")};
inline constexpr std::array<const char *, 2> kOffOnTexts{QT_TRANSLATE_NOOP("Field", "Off"), QT_TRANSLATE_NOOP("Field", "On")};
inline constexpr std::array<const char *, 2> kAllowTexts{QT_TRANSLATE_NOOP("Field", "Prohibit"), QT_TRANSLATE_NOOP("Field", "Allow")};

constexpr uint8_t kAmbe = 0;   // "AMBE+2C"
constexpr uint8_t kAselp = 2;  // "ASELP 2"

// Also written from the model name.
inline constexpr FieldSpec radioAlias = textField("Radio alias", {0x23B8, 16});
inline constexpr FieldSpec idCode = digitsField("ID code", {0x23C8, 7}, DigitSet::Dtmf);
inline constexpr FieldSpec allCode = digitsField("All code", {0x23D0, 7}, DigitSet::Dtmf);
inline constexpr FieldSpec emeCallCode = digitsField("Eme call code", {0x23D8, 7}, DigitSet::Dtmf);
inline constexpr FieldSpec killCode = digitsField("Kill code", {0x23E0, 7}, DigitSet::Dtmf);
inline constexpr FieldSpec activeCode = digitsField("Active code", {0x23E8, 7}, DigitSet::Dtmf);
// Seconds.
inline constexpr FieldSpec privateHoldTime = checkRange(numberField("Private hold time", {0x23F8, 1}, 0, 30, 1, 5, 5), 0, 30);
inline constexpr FieldSpec groupHoldTime = checkRange(numberField("Group hold time", {0x23F9, 1}, 0, 30, 1, 5, 5), 0, 30);
// Units of 20 ms.
inline constexpr FieldSpec preCarrierTime = checkRange(numberField("Pre-carrier time", {0x23FA, 1}, 0, 50, 1, 5, 5), 0, 50);
// Units of 80 ms, 0 "None".
inline constexpr FieldSpec wakeFrame = checkRange(numberField("Wake frame", {0x23FB, 1}, 0, 15, 1, 0, 0), 0, 15);

inline constexpr FieldSpec callFlags = rawField("Call flags", {0x23FF, 1}, 0);
// kAmbe or kAselp; the validation takes every other value for the second.
inline constexpr FieldSpec vocoder = bitsOf(numberField("Vocoder", {0x23FF, 1}, 0, 3, 1, kAmbe, kAmbe), 0, 2);
inline constexpr FieldSpec repeat = bitsOf(listField("Repeat", {0x23FF, 1}, kRepeatTexts, 0, 0), 2, 1);
inline constexpr FieldSpec killType = checkNoThree(bitsOf(listField("Kill type", {0x23FF, 1}, kKillTypeTexts, 0, 0), 4, 2));
inline constexpr FieldSpec killActiveDecode = bitsOf(listField("Kill/active decode", {0x23FF, 1}, kOffOnTexts, 0, 0), 6, 1);
inline constexpr FieldSpec allowAll = bitsOf(listField("All call", {0x23FF, 1}, kAllowTexts, 1, 1), 7, 1);

// Tenths of a second.
inline constexpr FieldSpec ackReplyDelay = checkRange(numberField("ACK reply delay", {0x2400, 1}, 1, 50, 1, 5, 5), 1, 50);
inline constexpr FieldSpec ackReplyTimes = checkRange(numberField("ACK reply times", {0x2401, 1}, 1, 10, 1, 1, 1), 1, 10);
inline constexpr FieldSpec ackReplyWait = checkRange(numberField("ACK reply wait", {0x2402, 1}, 0, 10, 1, 3, 3), 0, 10);
// Tenths of a second.
inline constexpr FieldSpec replyInfoTime = checkRange(numberField("Reply info time", {0x2403, 1}, 1, 50, 1, 5, 5), 1, 50);

// Data type "1", OACSU, SLD and Status off.
inline constexpr FieldSpec dataFlags = rawField("Data flags", {0x2407, 1}, 0);
inline constexpr FieldSpec oacsu = noFactory(bitsOf(flagField("OACSU", {0x2407, 1}, 0), 0, 1));
// 0..2, shown "1".."3".
inline constexpr FieldSpec dataType = noFactory(bitsOf(numberField("Data type", {0x2407, 1}, 0, 2, 1, 0, 0), 3, 3));
// Data type never reaches 4, so this bit stays clear.
inline constexpr FieldSpec dataTypeHighBit = checkForced(noFactory(bitsOf(flagField("Data type high bit", {0x2407, 1}, 0), 5, 1)), 0);
inline constexpr FieldSpec sld = noFactory(bitsOf(flagField("SLD", {0x2407, 1}, 0), 6, 1));
inline constexpr FieldSpec status = noFactory(bitsOf(flagField("Status", {0x2407, 1}, 0), 7, 1));

// 1 on, 0 off.
inline constexpr FieldSpec encryptionOn = flagField("Encryption", {0x2408, 1}, 0);
// Bit i: key slot i holds a key.
inline constexpr FieldSpec keyMask = rawField("Key mask", {0x240E, 2}, 0);
// Key slot i (0-based): two bytes of hex digit pairs, then six zero bytes.
constexpr int kKeySlotCount = 16;
inline constexpr FieldSpec keySlot = noFactory(repeated(rawField("Key", {0x2410, 8}, 0xFF), kKeySlotCount, 8));

} // namespace dpmr

// dPMR page: Contact and Group rx list tabs. Contact record k (0-based) holds contact number k + 1;
// its fields are field.record(k).
namespace contacts {

constexpr int kCount = 64;
constexpr int kStride = 24;
// NumberDigit bytes, 0xFF after the last; 0xFF first: the record is free.
inline constexpr FieldSpec number = noFactory(repeated(digitsField("Number", {0x24D0, 7}, DigitSet::Number), kCount, kStride));
inline constexpr FieldSpec typeByte = noFactory(repeated(rawField("Type byte", {0x24D7, 1}, 0xFF), kCount, kStride));
// "Private", "Group", "All"; bits 2-7 kept.
inline constexpr FieldSpec type = noFactory(repeated(bitsOf(numberField("Type", {0x24D7, 1}, 0, 2, 1, 0, 0), 0, 2), kCount, kStride));
inline constexpr FieldSpec name = noFactory(repeated(textField("Name", {0x24D8, 16}), kCount, kStride));
// Entry i: the record index shown in row i + 1; the first entry of kCount or more ends the order.
inline constexpr FieldSpec displayOrder = noFactory(rawField("Display order", {0x2490, 64}, 0xFF));

// List L (1..16) is groupList.record(L - 1): contact numbers in order, ending at the first 0 or 0xFF.
constexpr int kGroupListCount = 16;
constexpr int kGroupListSize = 8;
inline constexpr FieldSpec groupList = noFactory(repeated(rawField("Group rx list", {0x2AD0, 8}, 0xFF), kGroupListCount, kGroupListSize));

} // namespace contacts

// dPMR page: Call records, Outbox and Inbox tabs.
namespace messages {

constexpr int kOutboxCount = 16;
// Entry i: the outbox slot shown in row i + 1; the first entry of 16 or more ends the order.
inline constexpr FieldSpec outboxOrder = noFactory(rawField("Outbox order", {0x2CF0, 16}, 0xFF));

} // namespace messages

extern const RegionInfo dpmrBasicRegion;
extern const RegionInfo contactRegion;
