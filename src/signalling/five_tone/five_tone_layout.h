#pragma once

#include "image/region_info.h"

#include <QtGlobal>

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
// The detector's coefficient of digit k's tone at record(k), derived at every channel store.
inline constexpr FieldSpec toneCoefficient = noFactory(repeated(rawField("Tone coefficient", {0x41F8, 2}, 0), 16, 2));

// Shown in milliseconds on steps of 10, stored as milliseconds / 10.
constexpr FieldSpec timingField(const char *label, uint16_t addr)
{
    return numberField(label, {addr, 1}, 0, 2550, 10, 100, 10, 10);
}
inline constexpr FieldSpec preCarrierTime = timingField("Pre-carreier time(ms)", 0x4218);
inline constexpr FieldSpec firstExpand = timingField("First expand(ms)", 0x4219);
inline constexpr FieldSpec endExitDelay = timingField("End exit delay(ms)", 0x421A);
inline constexpr FieldSpec replyDelay = timingField("Reply delay(ms)", 0x421B);
inline constexpr FieldSpec toneFlags = rawField("5-tone flags", {0x421F, 1}, 0);
inline constexpr FieldSpec sideTone = bitsOf(flagField("Side tone", {0x421F, 1}, 1), 0, 1);
inline constexpr FieldSpec beep = bitsOf(flagField("Beep", {0x421F, 1}, 0), 1, 1);
inline constexpr FieldSpec selfId = digitsField("Self ID", {0x4220, 8}, DigitSet::Hex);
inline constexpr std::array<const char *, 4> kResponseTexts{
    QT_TRANSLATE_NOOP("Field", "None"), QT_TRANSLATE_NOOP("Field", "Remind"), QT_TRANSLATE_NOOP("Field", "Reply"),
    QT_TRANSLATE_NOOP("Field", "Remind and reply")};
inline constexpr FieldSpec decodeResponse = checkRange(listField("Decode response", {0x4228, 1}, kResponseTexts, 0, 0), 0, 3);
// Seconds, 0 "Off" (a load shows "0").
inline constexpr FieldSpec autoResetTime = specialAfterEdit(
    withSpecial(numberField("Auto reset time(s)", {0x4229, 1}, 0, 255, 1, 10, 10), 0, QT_TRANSLATE_NOOP("Field", "Off")));

// Contact n (0-based) is field.record(n).
constexpr int kContactCount = 16;
inline constexpr std::array<const char *, 3> kIdTypeTexts{QT_TRANSLATE_NOOP("Field", "None"), QT_TRANSLATE_NOOP("Field", "ANI"),
                                                         QT_TRANSLATE_NOOP("Field", "Message")};
constexpr uint16_t kIdTypeMessage = 2;   // the Message edit is used only then
inline constexpr FieldSpec contactIdType =
    repeated(checkRange(listField("ID type", {0x4230, 1}, kIdTypeTexts, 0, 0), 0, 2), kContactCount, 1);
inline constexpr FieldSpec contactCode = repeated(digitsField("Code", {0x4240, 8}, DigitSet::Hex), kContactCount, 8);
inline constexpr FieldSpec contactMessage = repeated(textField("Message", {0x42C0, 16}), kContactCount, 16);
inline constexpr FieldSpec contactAlias = repeated(textField("Alias", {0x5800, 16}), kContactCount, 16);

// Information group g (0-based) is field.record(g): its decode response, then its function.
constexpr int kInfoCount = 16;
constexpr int kInfoStride = 2;
// Translated on their own: "Select" is a selective call here, not a choice.
inline constexpr std::array<const char *, 4> kFunctionTexts{
    QT_TRANSLATE_NOOP("FiveToneFunction", "Select"), QT_TRANSLATE_NOOP("FiveToneFunction", "Stun"),
    QT_TRANSLATE_NOOP("FiveToneFunction", "Kill"), QT_TRANSLATE_NOOP("FiveToneFunction", "Wake")};
inline constexpr FieldSpec infoDecodeResponse =
    repeated(checkRange(listField("Decode response", {0x43C0, 1}, kResponseTexts, 0, 0), 0, 3), kInfoCount, kInfoStride);
inline constexpr FieldSpec infoFunction =
    repeated(checkRange(textsIn(listField("Function", {0x43C1, 1}, kFunctionTexts, 0, 0), "FiveToneFunction"), 0, 3),
             kInfoCount, kInfoStride);
inline constexpr FieldSpec infoId = repeated(digitsField("Info ID", {0x43E0, 8}, DigitSet::Hex), kInfoCount, 8);

// System code g (0-based) is field.record(g); decode d of it is systemDecode[d].
constexpr int kSystemCodeCount = 4;
constexpr int kSystemCodeStride = 24;
constexpr int kSystemDecodeCount = 4;
constexpr FieldSpec perSystemCode(const FieldSpec &f) { return repeated(f, kSystemCodeCount, kSystemCodeStride); }
// 0 "None", else the information group 1..16.
inline constexpr std::array<const char *, 17> kSystemDecodeTexts{
    QT_TRANSLATE_NOOP("Field", "None"), "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16"};
constexpr FieldSpec systemDecodeField(const char *label, uint16_t addr)
{
    return perSystemCode(checkRange(listField(label, {addr, 1}, kSystemDecodeTexts, 0, 0), 0, 16));
}
inline constexpr std::array<FieldSpec, kSystemDecodeCount> systemDecode{
    systemDecodeField("Decode 1", 0x4460), systemDecodeField("Decode 2", 0x4461), systemDecodeField("Decode 3", 0x4462),
    systemDecodeField("Decode 4", 0x4463)};
inline constexpr FieldSpec beginId = perSystemCode(digitsField("Begin ID", {0x4468, 8}, DigitSet::Hex));
inline constexpr FieldSpec endId = perSystemCode(digitsField("End ID", {0x4470, 8}, DigitSet::Hex));

} // namespace fiveTone

namespace fiveToneParam {

// Standard s in the program-side block, laid out as the active standard. The factory image and
// WriteFiveToneStandards write the records; the fields below are what the page edits of them.
inline constexpr FieldSpec standard = inParamBlock(noFactory(repeated(rawField("Standard", {0x100, 40}, 0xFF), 16, 40)));
constexpr FieldSpec perStandard(const FieldSpec &f)
{
    return inParamBlock(noFactory(repeated(f, fiveTone::kStandardCount, fiveTone::kStandardStride)));
}
// Milliseconds.
inline constexpr FieldSpec width = perStandard(numberField("Width", {0x101, 1}, 20, 255, 1, 70, 70));
// Digits 10..15 ("A".."F"); the delimiter may be 0, "None".
inline constexpr std::array<const char *, 6> kLetterTexts{"A", "B", "C", "D", "E", "F"};
inline constexpr std::array<uint16_t, 6> kLetterCodes{10, 11, 12, 13, 14, 15};
inline constexpr std::array<const char *, 7> kDelimiterTexts{QT_TRANSLATE_NOOP("Field", "None"), "A", "B", "C", "D", "E", "F"};
inline constexpr std::array<uint16_t, 7> kDelimiterCodes{0, 10, 11, 12, 13, 14, 15};
inline constexpr FieldSpec group = perStandard(listField("Group", {0x102, 1}, kLetterTexts, 0, 10, kLetterCodes));
inline constexpr FieldSpec repeat = perStandard(listField("Repeat", {0x103, 1}, kLetterTexts, 4, 14, kLetterCodes));
inline constexpr FieldSpec delimiter = perStandard(listField("Delimiter", {0x104, 1}, kDelimiterTexts, 0, 0, kDelimiterCodes));
// Digit k's tone of standard 0 at record(k); of standard s at moved(40 * s).record(k). Tenths of
// a hertz, 0 (shown empty) no tone; out of range on the page is no tone.
inline constexpr FieldSpec tone = inParamBlock(noFactory(repeated(
    withSpecial(tenthsField("Tone", {0x108, 2}, 2880, 31060, 0, 2880), 0, ""), 16, 2)));

} // namespace fiveToneParam

// Drops from the 5-tone codes and IDs the letters the active standard gives no tone.
void CleanToneCodes(ImageBytes &image);

extern const RegionInfo fiveToneRegion;
extern const RegionInfo fiveToneStandardsRegion;
