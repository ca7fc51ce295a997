/*
 * Describes where each DTMF setting sits in the image and how the page shows it. List fields pair
 * display texts with stored codes, and repeated fields give one record address per PTT ID or code
 * row. Settings start at 0x3F10, PTT IDs at 0x3F40, code types and numbers at 0x3FC0, and code
 * aliases at 0x5600. dtmfRegion collects these fields.
 */
#pragma once

#include "image/region_info.h"

#include <QtGlobal>

#include <array>

// DTMF page: settings, four PTT IDs and sixteen code rows. Keys are DtmfKey bytes, 0xFF padded.
namespace dtmf {

// Each Texts array pairs index by index with its Codes array: entry i shows Texts[i] and stores
// Codes[i].
inline constexpr std::array<const char *, 3> kTxTimeTexts{"50", "75", "100"};
inline constexpr std::array<uint16_t, 3> kTxTimeCodes{50, 75, 100};                  // milliseconds
inline constexpr std::array<const char *, 5> kFirstDelayTexts{"50", "250", "450", "750", "1000"};
// A delay is stored in 50 ms steps, so "450" is stored as 450 / 50 = 9, which is the value the
// factory writes.
inline constexpr std::array<uint16_t, 5> kFirstDelayCodes{1, 5, 9, 15, 20};          // milliseconds / 50
inline constexpr std::array<const char *, 4> kFirstDigitTexts{"0", "100", "500", "1000"};
inline constexpr std::array<uint16_t, 4> kFirstDigitCodes{0, 2, 10, 20};             // milliseconds / 50
inline constexpr std::array<const char *, 11> kHoldTimeTexts{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
// Each code is the key's place in DtmfKeyChars, so 10 is "A" and 14 is "*", the same bytes the
// codes themselves use.
inline constexpr std::array<const char *, 6> kKeyTexts{"A", "B", "C", "D", "*", "#"};
inline constexpr std::array<uint16_t, 6> kKeyCodes{10, 11, 12, 13, 14, 15};
inline constexpr std::array<const char *, 3> kPttIdTypeTexts{QT_TRANSLATE_NOOP("Field", "On-line"), QT_TRANSLATE_NOOP("Field", "Off-line"),
                                                            QT_TRANSLATE_NOOP("Field", "Both")};
inline constexpr std::array<const char *, 4> kResponseTexts{QT_TRANSLATE_NOOP("Field", "None"), QT_TRANSLATE_NOOP("Field", "Remind"),
                                                           QT_TRANSLATE_NOOP("Field", "Reply"), QT_TRANSLATE_NOOP("Field", "Remin and Reply")};
inline constexpr std::array<const char *, 3> kKillTypeTexts{QT_TRANSLATE_NOOP("Field", "Tx inhibit"),
                                                           QT_TRANSLATE_NOOP("Field", "Tx/rx inhibit"), QT_TRANSLATE_NOOP("Field", "Kill")};

// The two numbers after the texts are the default entry and its stored code. Here entry 0, "50",
// stores 50.
inline constexpr FieldSpec txTime = checkEntries(listField("DTMF tx time (ms)", {0x3F10, 1}, kTxTimeTexts, 0, 50, kTxTimeCodes));
inline constexpr FieldSpec firstDigitDelay =
    checkEntries(listField("First digit delay (ms)", {0x3F11, 1}, kFirstDelayTexts, 2, 9, kFirstDelayCodes));
inline constexpr FieldSpec firstDigit = checkEntries(listField("First digit (ms)", {0x3F12, 1}, kFirstDigitTexts, 1, 2, kFirstDigitCodes));
// Seconds.
inline constexpr FieldSpec holdTime = checkRange(listField("Hold time (s)", {0x3F13, 1}, kHoldTimeTexts, 0, 0), 0, 10);
// The group code defaults to entry 4, stored as 14 ("*"), and the delimiter to entry 3, stored as
// 13 ("D"), so the defaults name different keys. The range 10..15 admits only the six letter and
// symbol keys.
inline constexpr FieldSpec groupCode = checkRange(listField("Group code", {0x3F14, 1}, kKeyTexts, 4, 14, kKeyCodes), 10, 15);
inline constexpr FieldSpec delimiter = checkRange(listField("Dilimiter", {0x3F15, 1}, kKeyTexts, 3, 13, kKeyCodes), 10, 15);

// The whole byte that holds all four two-bit PTT ID types; the pttIdType entries read the same
// byte.
inline constexpr FieldSpec pttIdTypeFlags = rawField("PTT ID types", {0x3F16, 1}, 0);
constexpr int kPttIdCount = 4;
// Type of PTT ID n + 1: bits 2n..2n+1.
inline constexpr std::array<FieldSpec, kPttIdCount> pttIdType{
    checkNoThree(bitsOf(listField("Type", {0x3F16, 1}, kPttIdTypeTexts, 0, 0), 0, 2)),
    checkNoThree(bitsOf(listField("Type", {0x3F16, 1}, kPttIdTypeTexts, 0, 0), 2, 2)),
    checkNoThree(bitsOf(listField("Type", {0x3F16, 1}, kPttIdTypeTexts, 0, 0), 4, 2)),
    checkNoThree(bitsOf(listField("Type", {0x3F16, 1}, kPttIdTypeTexts, 0, 0), 6, 2)),
};

// A raw view of the byte whose bit 0 is side tone and bit 1 is beep. Writing it replaces both
// bits, so any single bit must be set after it.
inline constexpr FieldSpec toneFlags = rawField("DTMF tone flags", {0x3F17, 1}, 0);
inline constexpr FieldSpec sideTone = bitsOf(flagField("Side tone", {0x3F17, 1}, 1), 0, 1);
inline constexpr FieldSpec beep = bitsOf(flagField("Beep", {0x3F17, 1}, 0), 1, 1);
inline constexpr FieldSpec selfId = digitsField("Self ID", {0x3F20, 8}, DigitSet::Dtmf);
// Fifteen key bytes from 0x3F28 end at 0x3F36, so killCodeEnd follows directly at 0x3F37.
inline constexpr FieldSpec killCode = digitsField("Kill code", {0x3F28, 15}, DigitSet::Dtmf);
// Always 0xFF.
inline constexpr FieldSpec killCodeEnd = rawField("Kill code end", {0x3F37, 1}, 0xFF);
inline constexpr FieldSpec decodeResponse = checkRange(listField("Decode response", {0x3F38, 1}, kResponseTexts, 2, 2), 0, 3);
inline constexpr FieldSpec killType = checkRange(listField("Kill type", {0x3F3A, 1}, kKillTypeTexts, 0, 0), 0, 2);
// Seconds; 0 "Off" (a load shows "0").
inline constexpr FieldSpec autoResetTime = specialAfterEdit(
    withSpecial(numberField("Auto reset time (s)", {0x3F3B, 1}, 0, 255, 1, 10, 10), 0, QT_TRANSLATE_NOOP("Field", "Off")));

// PTT ID n (0-based) is field.record(n).
constexpr int kPttIdStride = 32;
// PTT ID n's on-line code starts at 0x3F40 + 32n and its off-line code 16 bytes later. For n = 3
// that gives 0x3FA0 and 0x3FB0, ending just before the code types at 0x3FC0.
inline constexpr FieldSpec onlineCode = repeated(digitsField("On-line code", {0x3F40, 16}, DigitSet::Dtmf), kPttIdCount, kPttIdStride);
inline constexpr FieldSpec offlineCode = repeated(digitsField("Off-line code", {0x3F50, 16}, DigitSet::Dtmf), kPttIdCount, kPttIdStride);

// Code row i (0-based) is field.record(i); the type byte says whether the row is used.
constexpr int kCodeRowCount = 16;
// 0 "None", 1 "ANI", 0xFF empty row.
inline constexpr FieldSpec codeType = repeated(rawField("Type", {0x3FC0, 1}, 0xFF), kCodeRowCount, 1);
// Row i's number is at 0x3FD0 + 16i, so row 15 starts at 0x40C0; aliases sit apart at 0x5600 +
// 16i.
inline constexpr FieldSpec codeNumber = repeated(digitsField("Number", {0x3FD0, 16}, DigitSet::Dtmf), kCodeRowCount, 16);
inline constexpr FieldSpec codeAlias = repeated(textField("Alias", {0x5600, 16}), kCodeRowCount, 16);

} // namespace dtmf

// Defined in dtmf_region.cpp from the fields above.
extern const RegionInfo dtmfRegion;
