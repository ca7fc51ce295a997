#pragma once

#include "image/region_info.h"

#include <QtGlobal>

#include <array>

// Boot page: power-on work mode, main side and boot channels.
namespace boot {

inline constexpr std::array<const char *, 3> kWorkModeTexts{QT_TRANSLATE_NOOP("Field", "Frequency"),
                                                            QT_TRANSLATE_NOOP("Field", "Channel"), QT_TRANSLATE_NOOP("Field", "Memory")};
inline constexpr std::array<const char *, 2> kSideTexts{"A", "B"};

// The radio starts in frequency mode; the factory images leave the side bits erased (side B) and
// the store pass fills in the boot channels and the mode bits.
inline constexpr FieldSpec workMode = listField("Work mode", {0x7F80, 1}, kWorkModeTexts, 0, 0);
inline constexpr FieldSpec mainSide = noFactory(bitsOf(listField("Main machine", {0x7F81, 1}, kSideTexts, 0, 0), 0, 1));
inline constexpr FieldSpec aMachine = noFactory(bitsOf(listField("A machine", {0x7F81, 1}, kSideTexts, 0, 0), 1, 1));
inline constexpr FieldSpec bMachine = noFactory(bitsOf(listField("B machine", {0x7F81, 1}, kSideTexts, 1, 1), 2, 1));
// Written from the hidden modes at every store pass, never by the page.
inline constexpr FieldSpec professionMode = noFactory(bitsOf(flagField("Profession mode", {0x7F81, 1}, 0), 6, 1));
inline constexpr FieldSpec singleWorkMode = noFactory(bitsOf(flagField("Single work mode", {0x7F81, 1}, 0), 7, 1));
// Channel 1..256; the page writes 0 for "None", which the store pass repairs.
inline constexpr FieldSpec bootChannelA = noFactory(rawField("A boot ch", {0x7F82, 2}, 0));
inline constexpr FieldSpec bootChannelB = noFactory(rawField("B boot ch", {0x7F84, 2}, 0));

// Bytes no page edits; the store pass writes fixed values for the radio.
inline constexpr FieldSpec reserved87 = noFactory(rawField("Reserved", {0x7F87, 1}, 0xFF));
inline constexpr FieldSpec reserved88 = noFactory(rawField("Reserved", {0x7F88, 1}, 0));
inline constexpr FieldSpec reserved89 = noFactory(rawField("Reserved", {0x7F89, 1}, 0));
inline constexpr FieldSpec reserved8A = noFactory(rawField("Reserved", {0x7F8A, 1}, 0));
inline constexpr FieldSpec reserved8F = noFactory(rawField("Reserved", {0x7F8F, 1}, 0));

} // namespace boot

extern const RegionInfo bootRegion;
