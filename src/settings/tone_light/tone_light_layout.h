/*
 * Describes the Tone Light bytes from 0x22B0 to 0x22B7 as FieldSpec constants. Raw whole-byte
 * fields let the factory values reset each byte, and one-bit flags or short lists are cut out of
 * those bytes. Some bits have no field, such as bits 1 to 6 of 0x22B0 and bits 2 to 5 of 0x22B1.
 */
#pragma once

#include "image/region_info.h"

#include <QtGlobal>

#include <array>

// Tone Light tab of the Basic page: voice prompts, prompt tones, event lights, volume. A check
// box stores 1 when checked.
namespace toneLight {

inline constexpr std::array<const char *, 3> kVoiceTexts{QT_TRANSLATE_NOOP("Field", "Off"), QT_TRANSLATE_NOOP("Field", "Chinese"),
                                                        QT_TRANSLATE_NOOP("Field", "English")};
inline constexpr std::array<const char *, 4> kCallToneTexts{QT_TRANSLATE_NOOP("Field", "Off"), QT_TRANSLATE_NOOP("Field", "Only digit"),
                                                           QT_TRANSLATE_NOOP("Field", "Only analog"), QT_TRANSLATE_NOOP("Field", "On")};

// A one-bit flag at shift whose factory value is factory: 1 means checked, 0 unchecked.
constexpr FieldSpec bit(const char *label, uint16_t addr, uint8_t shift, uint16_t factory)
{
    return bitsOf(flagField(label, {addr, 1}, factory), shift, 1);
}

inline constexpr FieldSpec voiceFlags = rawField("Voice flags", {0x22B0, 1}, 0);
// Bits 0 and 1 hold 0 to 3, but the list has three entries. Bit 7 of the same byte is tone.
inline constexpr FieldSpec voiceBroadcast = checkNoThree(bitsOf(listField("Voice broadcast", {0x22B0, 1}, kVoiceTexts, 0, 0), 0, 2));
inline constexpr FieldSpec tone = bit("Tone", 0x22B0, 7, 1);                 // prompt tones on

inline constexpr FieldSpec toneFlags1 = rawField("Tone flags", {0x22B1, 1}, 0);
inline constexpr FieldSpec keyTone = bit("Key", 0x22B1, 0, 1);
inline constexpr FieldSpec signalSideTone = bit("Signal side", 0x22B1, 1, 1);
inline constexpr FieldSpec lowVoltageTone = bit("Low voltage", 0x22B1, 6, 1);
inline constexpr FieldSpec powerOnTone = bit("Power-on", 0x22B1, 7, 1);

inline constexpr FieldSpec toneFlags2 = rawField("Call tone flags", {0x22B2, 1}, 0);
inline constexpr FieldSpec talkEndTone = bit("Talk end", 0x22B2, 0, 1);
inline constexpr FieldSpec callEndTone = bit("Call end", 0x22B2, 1, 1);
inline constexpr FieldSpec groupCallTone = bit("Group call", 0x22B2, 2, 1);
inline constexpr FieldSpec privateCallTone = bit("Private call", 0x22B2, 3, 1);
inline constexpr FieldSpec callTone = bit("Call", 0x22B2, 4, 1);             // never shown, carried through
inline constexpr FieldSpec messageTone = bit("Message", 0x22B2, 5, 1);
// Bits 6 and 7; the four texts cover every two-bit value, with 3 as "On".
inline constexpr FieldSpec callToneMode = bitsOf(listField("Call tone mode", {0x22B2, 1}, kCallToneTexts, 3, 3), 6, 2);

inline constexpr FieldSpec lightFlags = rawField("Light flags", {0x22B4, 1}, 0);
inline constexpr FieldSpec lowVoltageLight = bit("Low voltage", 0x22B4, 0, 1);
inline constexpr FieldSpec scanLight = bit("Scan", 0x22B4, 1, 1);
inline constexpr FieldSpec rxLight = bit("Rx", 0x22B4, 2, 1);
inline constexpr FieldSpec txLight = bit("Tx", 0x22B4, 3, 1);
inline constexpr FieldSpec light = bit("Light", 0x22B4, 7, 1);               // event light on

// 1 to 32 in steps of 1, factory 20. Unlike the Option numbers, it has no checkRange.
inline constexpr FieldSpec volume = numberField("Volume", {0x22B6, 1}, 1, 32, 1, 20, 20);
// Only bit 0 of this byte, vibrate, has a field.
inline constexpr FieldSpec vibrateFlags = rawField("Vibrate flags", {0x22B7, 1}, 0);
inline constexpr FieldSpec vibrate = bit("Vibrate", 0x22B7, 0, 0);           // never shown, carried through

} // namespace toneLight

extern const RegionInfo toneLightRegion;
