#pragma once

#include "image/region_info.h"

#include <QtGlobal>

#include <array>

// 2-tone page: four decode systems and sixteen calls. Tones are u16 in tenths of a hertz.
namespace twoTone {

constexpr uint16_t kToneMin = 2880;   // 288.0 Hz
constexpr uint16_t kToneMax = 31060;  // 3106.0 Hz
// What the page writes for a tone that is not there.
constexpr uint16_t kNoTone = 0xFFFF;

// High nibble the first tone (1 A .. 4 D), low nibble the second (0 none); in list order.
inline constexpr std::array<uint16_t, 16> TwoToneFormatCodes{
    0x00, 0x12, 0x13, 0x14, 0x21, 0x23, 0x24, 0x31, 0x32, 0x34, 0x41, 0x42, 0x43, 0x10, 0x20, 0x30};

// Fields of system 1; system s (0-based) is field.record(s).
constexpr int kSystemCount = 4;
constexpr int kSystemStride = 24;
constexpr FieldSpec perSystem(const FieldSpec &f) { return repeated(f, kSystemCount, kSystemStride); }

// Tenths of a second, shown with one decimal.
inline constexpr FieldSpec preCarrierTime = perSystem(checkRange(tenthsField("Pre-carrier time", {0x40D0, 1}, 0, 50, 5, 5), 0, 50));
inline constexpr FieldSpec firstToneDuration =
    perSystem(checkRange(tenthsField("Frist tone duration", {0x40D1, 1}, 0, 40, 10, 10), 0, 40));
inline constexpr FieldSpec secondToneDuration =
    perSystem(checkRange(tenthsField("Second tone duration", {0x40D2, 1}, 0, 40, 30, 30), 0, 40));
inline constexpr FieldSpec longDuration = perSystem(checkRange(tenthsField("Long duration", {0x40D3, 1}, 5, 100, 50, 50), 5, 100));
inline constexpr FieldSpec interval = perSystem(checkRange(tenthsField("Interval", {0x40D4, 1}, 0, 20, 10, 10), 0, 20));

// Hertz with one decimal; out of range on the page gives the tone's default.
constexpr FieldSpec tone(const char *label, uint16_t addr, uint16_t factory)
{
    return perSystem(checkRange(tenthsField(label, {addr, 2}, kToneMin, kToneMax, factory, factory), kToneMin, kToneMax));
}
inline constexpr FieldSpec toneA = tone("A tone", 0x40D8, 3217);   // 321.7 Hz
inline constexpr FieldSpec toneB = tone("B tone", 0x40DA, 9281);
inline constexpr FieldSpec toneC = tone("C tone", 0x40DC, 6265);
inline constexpr FieldSpec toneD = tone("D tone", 0x40DE, 20438);
// The detectors' coefficients of the tones, derived at every channel store: tone t (0 A .. 3 D)
// of system s at record(4 * s + t).
inline constexpr FieldSpec toneCoefficient = noFactory(repeated(rawField("Tone coefficient", {0x4130, 2}, 0), 4 * kSystemCount, 2));

// The decode formats, in list order. A code's high nibble is the first tone (1 A .. 4 D), its low
// nibble the second (0 none).
inline constexpr std::array<const char *, 16> TwoToneFormatNames{
    QT_TRANSLATE_NOOP("Field", "None"), "A-B", "A-C", "A-D", "B-A", "B-C", "B-D", "C-A", "C-B", "C-D", "D-A", "D-B", "D-C", "A", "B", "C"};

// Decode d (0-based) of a system: a TwoToneFormatCodes value. The page keeps the four formats
// apart and fills its lists itself; decode 1 offers no "None", so its default is "A-B".
constexpr int kDecodeCount = 4;
inline constexpr std::array<FieldSpec, kDecodeCount> decodeFormat{
    perSystem(checkOneOf(rawField("Decode 1", {0x40E0, 1}, 0x12), TwoToneFormatCodes)),
    perSystem(checkOneOf(rawField("Decode 2", {0x40E1, 1}, 0x00), TwoToneFormatCodes)),
    perSystem(checkOneOf(rawField("Decode 3", {0x40E2, 1}, 0x00), TwoToneFormatCodes)),
    perSystem(checkOneOf(rawField("Deocde 4", {0x40E3, 1}, 0x00), TwoToneFormatCodes)),
};
// Two bits per decode: "Remind" for each.
inline constexpr FieldSpec decodeResponses = perSystem(rawField("Responses", {0x40E4, 1}, 0x55));
// Translated on their own: "Select" answers the call here.
inline constexpr std::array<const char *, 4> kResponseTexts{
    QT_TRANSLATE_NOOP("TwoToneResponse", "None"), QT_TRANSLATE_NOOP("TwoToneResponse", "Remind"),
    QT_TRANSLATE_NOOP("TwoToneResponse", "Select"), QT_TRANSLATE_NOOP("TwoToneResponse", "Remind and select")};
constexpr FieldSpec response(uint8_t shift)
{
    return perSystem(
        noFactory(bitsOf(textsIn(listField("Response", {0x40E4, 1}, kResponseTexts, 1, 1), "TwoToneResponse"), shift, 2)));
}
inline constexpr std::array<FieldSpec, kDecodeCount> decodeResponse{response(0), response(2), response(4), response(6)};
inline constexpr FieldSpec idleFlags = perSystem(rawField("Idle flags", {0x40E5, 1}, 0));
inline constexpr FieldSpec idleReply = perSystem(noFactory(bitsOf(flagField("Idle reply", {0x40E5, 1}, 0), 7, 1)));
// Tenths, 0 "None".
inline constexpr FieldSpec politeReplyTime = perSystem(
    checkRange(withSpecial(tenthsField("Polite reply time", {0x40E6, 1}, 0, 50, 0, 0), 0, QT_TRANSLATE_NOOP("Field", "None")), 0, 50));
// Seconds. Leaving the field keeps it within 0..10 and shows 0 as "0"; its arrows go round
// 0..255 and show 0 as "Off" (autoResetSpin).
inline constexpr FieldSpec autoResetTime = perSystem(numberField("Auto reset time", {0x40E7, 1}, 0, 10, 1, 10, 10));
inline constexpr FieldSpec autoResetSpin =
    perSystem(noFactory(withSpecial(numberField("Auto reset time", {0x40E7, 1}, 0, 255, 1, 10, 10), 0,
                                    QT_TRANSLATE_NOOP("Field", "Off"))));

// Fields of call 1; call r (0-based) is field.record(r).
constexpr int kCallCount = 16;
constexpr int kCallStride = 8;
constexpr FieldSpec perCall(const FieldSpec &f) { return repeated(f, kCallCount, kCallStride); }
inline constexpr FieldSpec callRecord = perCall(rawField("Call", {0x4150, 8}, 0xFF));
// kNoTone: the call is empty. An empty call and a single-tone call hold kNoTone words, as the page
// writes them.
inline constexpr FieldSpec callFirstTone = perCall(checkRangeOrMarker(rawField("First", {0x4150, 2}, kNoTone), kToneMin, kToneMax, kNoTone));
// kNoTone: no second tone.
inline constexpr FieldSpec callSecondTone =
    perCall(checkRangeOrMarker(rawField("Second", {0x4152, 2}, kNoTone), kToneMin, kToneMax, kNoTone));
// 0 "Double", 1 "Single".
inline constexpr FieldSpec callFormat = perCall(checkRange(rawField("Format", {0x4154, 1}, 0), 0, 1));
// 1..4.
inline constexpr FieldSpec callSystem = perCall(checkRange(rawField("System", {0x4155, 1}, 1), 1, kSystemCount));
inline constexpr FieldSpec callAlias = repeated(textField("Alias", {0x5700, 16}), kCallCount, 16);

// What the builds do differently on this page (the variant gives its own).
struct TwoToneRules
{
    // The System page's fields whose page limits differ (leaving the field and the arrows).
    const FieldSpec &firstToneDuration;
    const FieldSpec &secondToneDuration;
    const FieldSpec &autoResetTime;
    // The system byte of a call for system 1; systems 2..4 follow it.
    uint8_t firstSystemByte;
    // Whether the Second cell of a single-tone call opens its editor.
    bool secondToneOfSingleEditable;
};
inline constexpr TwoToneRules kTwoToneRules{firstToneDuration, secondToneDuration, autoResetTime, 1, false};

} // namespace twoTone

namespace twoToneParam {

// System s's name, in the program-side block.
inline constexpr FieldSpec systemName = inParamBlock(repeated(textField("System name", {0x400, 16}), twoTone::kSystemCount, 16));

} // namespace twoToneParam

extern const RegionInfo twoToneRegion;
extern const RegionInfo twoToneNamesRegion;
