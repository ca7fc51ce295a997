#pragma once

#include "image/region_info.h"

#include <array>

// The radio's FM broadcast list. No page edits it; only the validation keeps it in range.
namespace fmBroadcast {

constexpr int kEntryCount = 20;
constexpr uint8_t kNone = 0xFF;
inline constexpr std::array<uint16_t, 21> kSelections{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, kNone};

inline constexpr FieldSpec switch1 = checkRange(rawField("FM switch", {0x6800, 1}, 0), 0, 1);
// Entry 1..20, kNone for none.
inline constexpr FieldSpec selected = checkOneOf(rawField("FM selected", {0x6801, 1}, 1), kSelections);
inline constexpr FieldSpec switch2 = checkRange(rawField("FM switch 2", {0x6802, 1}, 0), 0, 1);
// Entry i (0-based) at record(i); tens of kHz, 65.00..108.00 MHz.
inline constexpr FieldSpec frequency = repeated(checkRange(noFactory(rawField("FM frequency", {0x6810, 2}, 6500)), 6500, 10800), kEntryCount, 2);

} // namespace fmBroadcast

extern const RegionInfo fmBroadcastRegion;
