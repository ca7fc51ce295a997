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
inline constexpr FieldSpec radioAlias = textField("Alias", {0x23B8, 16});
// Seven digits each; the page pads a typed code with leading zeros to seven, and a code that is no
// usable ID (see CheckSevenDigitId) becomes the code's fallback, which the factory files hold too.
constexpr int kCodeDigits = 7;
inline constexpr FieldSpec idCode = digitsField("ID code", {0x23C8, 7}, DigitSet::Dtmf);
inline constexpr FieldSpec allCode = digitsField("All code", {0x23D0, 7}, DigitSet::Dtmf);
inline constexpr FieldSpec emeCallCode = digitsField("Eme call code", {0x23D8, 7}, DigitSet::Dtmf);
inline constexpr FieldSpec killCode = digitsField("Kill code", {0x23E0, 7}, DigitSet::Dtmf);
inline constexpr FieldSpec activeCode = digitsField("Active code", {0x23E8, 7}, DigitSet::Dtmf);
struct DpmrCode
{
    const FieldSpec &field;
    const char *fallback;
};
inline constexpr DpmrCode kCodes[] = {
    {idCode, "0000001"}, {allCode, "9999999"}, {killCode, "9999990"}, {activeCode, "9999991"}, {emeCallCode, "9999998"},
};
// Seconds; typed values outside the range go to its nearer end.
inline constexpr FieldSpec privateHoldTime =
    checkRange(clamped(numberField("Private hold time (s)", {0x23F8, 1}, 0, 30, 1, 5, 5)), 0, 30);
inline constexpr FieldSpec groupHoldTime =
    checkRange(clamped(numberField("Group hold time (s)", {0x23F9, 1}, 0, 30, 1, 5, 5)), 0, 30);
// Shown in ms, stored in units of 20 ms.
inline constexpr FieldSpec preCarrierTime =
    checkRange(numberField("Pre-carrier time (ms)", {0x23FA, 1}, 0, 1000, 20, 100, 5, 20), 0, 50);
// Shown in ms, stored in units of 80 ms; 0 "None" (a load shows "0").
inline constexpr FieldSpec wakeFrame = checkRange(
    specialAfterEdit(withSpecial(numberField("Wake frame (ms)", {0x23FB, 1}, 0, 1200, 80, 0, 0, 80), 0,
                                 QT_TRANSLATE_NOOP("Field", "None"))),
    0, 15);

inline constexpr FieldSpec callFlags = rawField("Call flags", {0x23FF, 1}, 0);
// kAmbe or kAselp. The page shows every other value as the first; the validation takes it for the
// second.
inline constexpr std::array<const char *, 2> kVocoderTexts{QT_TRANSLATE_NOOP("Field", "AMBE+2C"),
                                                          QT_TRANSLATE_NOOP("Field", "ASELP 2")};
inline constexpr std::array<uint16_t, 2> kVocoderCodes{kAmbe, kAselp};
inline constexpr FieldSpec vocoder = bitsOf(listField("Vocoder type", {0x23FF, 1}, kVocoderTexts, 0, kAmbe, kVocoderCodes), 0, 2);
inline constexpr FieldSpec repeat = bitsOf(listField("Repeat", {0x23FF, 1}, kRepeatTexts, 0, 0), 2, 1);
inline constexpr FieldSpec killType = checkNoThree(bitsOf(listField("Kill type", {0x23FF, 1}, kKillTypeTexts, 0, 0), 4, 2));
inline constexpr FieldSpec killActiveDecode = bitsOf(listField("Kill/active decode", {0x23FF, 1}, kOffOnTexts, 0, 0), 6, 1);
inline constexpr FieldSpec allowAll = bitsOf(listField("Allow all", {0x23FF, 1}, kAllowTexts, 1, 1), 7, 1);

// Tenths of a second, shown with one decimal.
inline constexpr FieldSpec ackReplyDelay = checkRange(tenthsField("ACK reply delay", {0x2400, 1}, 1, 50, 5, 5), 1, 50);
inline constexpr FieldSpec ackReplyTimes = checkRange(numberField("ACK reply times", {0x2401, 1}, 1, 10, 1, 1, 1), 1, 10);
inline constexpr FieldSpec ackReplyWait = checkRange(numberField("ACK reply wait", {0x2402, 1}, 0, 10, 1, 3, 3), 0, 10);
// Tenths of a second, shown with one decimal.
inline constexpr FieldSpec replyInfoTime = checkRange(tenthsField("Reply info time", {0x2403, 1}, 1, 50, 5, 5), 1, 50);

// Data type "1", OACSU, SLD and Status off.
inline constexpr FieldSpec dataFlags = rawField("Data flags", {0x2407, 1}, 0);
inline constexpr FieldSpec oacsu = noFactory(bitsOf(flagField("OACSU", {0x2407, 1}, 0), 0, 1));
// 0..2, shown "1".."3"; any other value shows "1".
inline constexpr std::array<const char *, 3> kDataTypeTexts{"1", "2", "3"};
inline constexpr FieldSpec dataType = noFactory(bitsOf(listField("Data type", {0x2407, 1}, kDataTypeTexts, 0, 0), 3, 3));
// Data type never reaches 4, so this bit stays clear.
inline constexpr FieldSpec dataTypeHighBit = checkForced(noFactory(bitsOf(flagField("Data type high bit", {0x2407, 1}, 0), 5, 1)), 0);
inline constexpr FieldSpec sld = noFactory(bitsOf(flagField("SLD", {0x2407, 1}, 0), 6, 1));
inline constexpr FieldSpec status = noFactory(bitsOf(flagField("Status", {0x2407, 1}, 0), 7, 1));

// 1 on, 0 off.
inline constexpr FieldSpec encryptionOn = flagField("Encrypt", {0x2408, 1}, 0);
// Bit i: key slot i holds a key. The page keeps its keys as a run from bit 0.
inline constexpr FieldSpec keyMask = rawField("Key mask", {0x240E, 2}, 0);
// Key slot i (0-based) is keySlot.record(i): the key in bytes 0 and 1 (four hex digits, the first
// pair in byte 0), then six zero bytes. Channels and VFOs name key slot i as i + 1.
constexpr int kKeySlotCount = 16;
constexpr int kKeyDigits = 4;
inline constexpr FieldSpec keySlot = noFactory(repeated(rawField("Key slot", {0x2410, 8}, 0xFF), kKeySlotCount, 8));
inline constexpr FieldSpec key = noFactory(repeated(rawField("Key", {0x2410, 2}, 0xFFFF), kKeySlotCount, 8));

} // namespace dpmr

// dPMR page: Contact and Group rx list tabs. Contact record k (0-based) holds contact number k + 1;
// its fields are field.record(k).
namespace contacts {

constexpr int kCount = 64;
constexpr int kStride = 24;
// The type of a contact and of a call record.
inline constexpr std::array<const char *, 3> kTypeTexts{QT_TRANSLATE_NOOP("Field", "Private"), QT_TRANSLATE_NOOP("Field", "Group"),
                                                       QT_TRANSLATE_NOOP("Field", "All")};
constexpr int kPrivate = 0;
constexpr int kGroup = 1;
constexpr int kAll = 2;
constexpr int kNumberDigits = 7;
// The whole record, 0xFF when free.
inline constexpr FieldSpec record = noFactory(repeated(rawField("Contact", {0x24D0, 24}, 0xFF), kCount, kStride));
// NumberDigit bytes, 0xFF after the last; 0xFF first: the record is free.
inline constexpr FieldSpec number = noFactory(repeated(digitsField("Number", {0x24D0, 7}, DigitSet::Number), kCount, kStride));
inline constexpr FieldSpec typeByte = noFactory(repeated(rawField("Type byte", {0x24D7, 1}, 0xFF), kCount, kStride));
// kTypeTexts; 3 shows empty. Bits 2-7 are kept, and are 0 in a new record.
inline constexpr FieldSpec type =
    noFactory(repeated(bitsOf(listField("Type", {0x24D7, 1}, kTypeTexts, 0, 0), 0, 2), kCount, kStride));
inline constexpr FieldSpec name = noFactory(repeated(textField("Name", {0x24D8, 16}), kCount, kStride));
// Entry i: the record index shown in row i + 1; the first entry of kCount or more ends the order.
inline constexpr FieldSpec displayOrder = noFactory(rawField("Display order", {0x2490, 64}, 0xFF));

// List L (1..16) is groupList.record(L - 1): contact numbers in order, ending at the first 0 or 0xFF.
constexpr int kGroupListCount = 16;
constexpr int kGroupListSize = 8;
inline constexpr FieldSpec groupList = noFactory(repeated(rawField("Group rx list", {0x2AD0, 8}, 0xFF), kGroupListCount, kGroupListSize));

} // namespace contacts

// dPMR page: Call records, Outbox and Inbox tabs. Record or slot i (0-based) of each is
// field.record(i).
namespace messages {

// The radio's last calls; the list ends at the first record whose name starts with 0xFF or 0x00.
constexpr int kCallRecordCount = 16;
constexpr int kCallRecordStride = 24;
inline constexpr std::array<const char *, 3> kCallStatusTexts{QT_TRANSLATE_NOOP("Field", "Called"),
                                                             QT_TRANSLATE_NOOP("Field", "Received"),
                                                             QT_TRANSLATE_NOOP("Field", "Missed")};
inline constexpr std::array<const char *, 2> kRelatedTexts{QT_TRANSLATE_NOOP("Field", "Non related"),
                                                          QT_TRANSLATE_NOOP("Field", "Related")};
inline constexpr FieldSpec callRecord =
    repeated(rawField("Call record", {0x2B50, 24}, 0xFF), kCallRecordCount, kCallRecordStride);
inline constexpr FieldSpec callName = noFactory(repeated(textField("Name", {0x2B50, 16}), kCallRecordCount, kCallRecordStride));
// contacts::kTypeTexts; 3 shows empty.
inline constexpr FieldSpec callType = noFactory(
    repeated(bitsOf(listField("Type", {0x2B60, 1}, contacts::kTypeTexts, 0, 0), 0, 2), kCallRecordCount, kCallRecordStride));
// 3 shows empty.
inline constexpr FieldSpec callStatus = noFactory(
    repeated(bitsOf(listField("Status", {0x2B60, 1}, kCallStatusTexts, 0, 0), 4, 2), kCallRecordCount, kCallRecordStride));
inline constexpr FieldSpec callRelated = noFactory(
    repeated(bitsOf(flagField("Related", {0x2B60, 1}, 0, kRelatedTexts), 7, 1), kCallRecordCount, kCallRecordStride));
inline constexpr FieldSpec callNumber =
    noFactory(repeated(digitsField("Number", {0x2B61, 7}, DigitSet::Dtmf), kCallRecordCount, kCallRecordStride));

// Preset messages: the text (at most kMessageBytes bytes) and 0x00 after it; the rest 0xFF but
// the last byte, which is 0x00.
constexpr int kOutboxCount = 16;
constexpr int kMessageBytes = 127;
inline constexpr FieldSpec outboxMessage = repeated(rawField("Outbox message", {0x2D00, 128}, 0xFF), kOutboxCount, 128);
// Entry i: the outbox slot shown in row i + 1; the first entry of 16 or more ends the order.
inline constexpr FieldSpec outboxOrder = rawField("Outbox order", {0x2CF0, 16}, 0xFF);

// Received messages, shown in the order of inboxOrder (as for the outbox).
constexpr int kInboxCount = 16;
constexpr int kInboxStride = 160;
inline constexpr FieldSpec inboxMessage = repeated(rawField("Inbox message", {0x3500, 160}, 0xFF), kInboxCount, kInboxStride);
// The text, 0x00 after it, 0xFF after that.
inline constexpr FieldSpec inboxContent = noFactory(repeated(rawField("Content", {0x3500, 128}, 0xFF), kInboxCount, kInboxStride));
inline constexpr FieldSpec inboxName = noFactory(repeated(textField("Name", {0x3580, 16}), kInboxCount, kInboxStride));
inline constexpr FieldSpec inboxNumber =
    noFactory(repeated(digitsField("Number", {0x3590, 7}, DigitSet::Number), kInboxCount, kInboxStride));
// Four packed BCD digits, the year within the century in the first byte.
inline constexpr FieldSpec inboxYear = noFactory(repeated(rawField("Year", {0x3598, 2}, 0xFFFF), kInboxCount, kInboxStride));
inline constexpr FieldSpec inboxMonth = noFactory(repeated(rawField("Month", {0x359A, 1}, 0xFF), kInboxCount, kInboxStride));
inline constexpr FieldSpec inboxDay = noFactory(repeated(rawField("Day", {0x359B, 1}, 0xFF), kInboxCount, kInboxStride));
inline constexpr FieldSpec inboxHour = noFactory(repeated(rawField("Hour", {0x359C, 1}, 0xFF), kInboxCount, kInboxStride));
inline constexpr FieldSpec inboxMinute = noFactory(repeated(rawField("Minute", {0x359D, 1}, 0xFF), kInboxCount, kInboxStride));
// 1..127 shown; 0 and above 127 shown empty.
inline constexpr FieldSpec inboxLength = noFactory(repeated(rawField("Length", {0x359E, 1}, 0xFF), kInboxCount, kInboxStride));
inline constexpr std::array<const char *, 2> kReadTexts{QT_TRANSLATE_NOOP("Field", "Read"), QT_TRANSLATE_NOOP("Field", "Unread")};
// 0 "Read", any other value "Unread".
inline constexpr FieldSpec inboxStatus =
    noFactory(repeated(flagField("Status", {0x359F, 1}, 0, kReadTexts), kInboxCount, kInboxStride));
inline constexpr FieldSpec inboxOrder = rawField("Inbox order", {0x3F00, 16}, 0xFF);

} // namespace messages

extern const RegionInfo dpmrBasicRegion;
extern const RegionInfo contactRegion;
extern const RegionInfo messageRegion;
