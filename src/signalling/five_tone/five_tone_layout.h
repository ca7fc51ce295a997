#pragma once

#include "image/region_info.h"

#include <array>

// 5-tone page. Codes and IDs are hex digits, one per byte, 0xFF padded.
namespace fiveTone {

// The active standard in the image has the layout of the standard records in ParamBlock.
constexpr int kStandardCount = 16;
constexpr int kStandardStride = 40;
inline constexpr FieldSpec activeStandard = noFactory(rawField("Active standard", {0x41D0, 40}, 0xFF));
inline constexpr FieldSpec standardNumber = noFactory(rawField("Standard", {0x41D0, 1}, 0));
inline constexpr FieldSpec standardWidth = noFactory(rawField("Tone length (ms)", {0x41D1, 1}, 70));
inline constexpr FieldSpec standardGroup = noFactory(rawField("Group", {0x41D2, 1}, 10));          // digit 10..15
inline constexpr FieldSpec standardRepeat = noFactory(rawField("Repeat", {0x41D3, 1}, 14));        // digit 10..15
inline constexpr FieldSpec standardDelimiter = noFactory(rawField("Delimiter", {0x41D4, 1}, 0));   // 0 none, else digit 10..15
inline constexpr FieldSpec standardTones = noFactory(rawField("Tones", {0x41D8, 32}, 0));
// Digit k's tone at record(k); tenths of a hertz, 0 no tone.
inline constexpr FieldSpec standardTone = noFactory(repeated(rawField("Tone", {0x41D8, 2}, 0), 16, 2));

// Milliseconds / 10.
inline constexpr FieldSpec preCarrierTime = numberField("Pre-carrier time", {0x4218, 1}, 0, 255, 1, 10, 10);
inline constexpr FieldSpec firstExpand = numberField("First expand", {0x4219, 1}, 0, 255, 1, 10, 10);
inline constexpr FieldSpec endExitDelay = numberField("End exit delay", {0x421A, 1}, 0, 255, 1, 10, 10);
inline constexpr FieldSpec replyDelay = numberField("Reply delay", {0x421B, 1}, 0, 255, 1, 10, 10);
inline constexpr FieldSpec toneFlags = rawField("5-tone flags", {0x421F, 1}, 0);
inline constexpr FieldSpec sideTone = bitsOf(flagField("Side tone", {0x421F, 1}, 1), 0, 1);
inline constexpr FieldSpec beep = bitsOf(flagField("Beep", {0x421F, 1}, 0), 1, 1);
inline constexpr FieldSpec selfId = digitsField("Self ID", {0x4220, 8}, DigitSet::Hex);
// "None", "Remind", "Reply", "Remind and reply"
inline constexpr FieldSpec decodeResponse = checkRange(numberField("Decode response", {0x4228, 1}, 0, 3, 1, 0, 0), 0, 3);
// Seconds, 0 "Off".
inline constexpr FieldSpec autoResetTime = numberField("Auto reset time", {0x4229, 1}, 0, 255, 1, 10, 10);

// Contact n (0-based) is field.record(n).
constexpr int kContactCount = 16;
// "None", "ANI", "Message"
inline constexpr FieldSpec contactIdType = repeated(checkRange(numberField("ID type", {0x4230, 1}, 0, 2, 1, 0, 0), 0, 2), kContactCount, 1);
inline constexpr FieldSpec contactCode = repeated(digitsField("Code", {0x4240, 8}, DigitSet::Hex), kContactCount, 8);
inline constexpr FieldSpec contactMessage = repeated(textField("Message", {0x42C0, 16}), kContactCount, 16);
inline constexpr FieldSpec contactAlias = repeated(textField("Alias", {0x5800, 16}), kContactCount, 16);

// Information group g (0-based) is field.record(g).
constexpr int kInfoCount = 16;
constexpr int kInfoStride = 2;
// "None", "Remind", "Reply", "Remind and reply"
inline constexpr FieldSpec infoDecodeResponse =
    repeated(checkRange(numberField("Decode response", {0x43C0, 1}, 0, 3, 1, 0, 0), 0, 3), kInfoCount, kInfoStride);
// "Select", "Stun", "Kill", "Wake"
inline constexpr FieldSpec infoFunction =
    repeated(checkRange(numberField("Function", {0x43C1, 1}, 0, 4, 1, 0, 0), 0, 4), kInfoCount, kInfoStride);
inline constexpr FieldSpec infoId = repeated(digitsField("ID", {0x43E0, 8}, DigitSet::Hex), kInfoCount, 8);

// System code g (0-based) is field.record(g); decode d of it is systemDecode[d].
constexpr int kSystemCodeCount = 4;
constexpr int kSystemCodeStride = 24;
constexpr int kSystemDecodeCount = 4;
constexpr FieldSpec perSystemCode(const FieldSpec &f) { return repeated(f, kSystemCodeCount, kSystemCodeStride); }
// 0 "None", 1..16.
constexpr FieldSpec systemDecodeField(uint16_t addr)
{
    return perSystemCode(checkRange(numberField("Decode", {addr, 1}, 0, 16, 1, 0, 0), 0, 16));
}
inline constexpr std::array<FieldSpec, kSystemDecodeCount> systemDecode{systemDecodeField(0x4460), systemDecodeField(0x4461),
                                                                       systemDecodeField(0x4462), systemDecodeField(0x4463)};
inline constexpr FieldSpec beginId = perSystemCode(digitsField("Begin ID", {0x4468, 8}, DigitSet::Hex));
inline constexpr FieldSpec endId = perSystemCode(digitsField("End ID", {0x4470, 8}, DigitSet::Hex));

} // namespace fiveTone

namespace fiveToneParam {

// Standard s in the program-side block, laid out as the active standard.
inline constexpr FieldSpec standard = inParamBlock(noFactory(repeated(rawField("Standard", {0x100, 40}, 0xFF), 16, 40)));

} // namespace fiveToneParam

// Drops from the 5-tone codes and IDs the letters the active standard gives no tone.
void CleanToneCodes(ImageBytes &image);

extern const RegionInfo fiveToneRegion;
extern const RegionInfo fiveToneStandardsRegion;
