#pragma once

#include "image/region_info.h"

#include <array>

// Menu tab of the Basic page.
namespace menu {

inline constexpr std::array<uint16_t, 27> kResetTimes = [] {
    std::array<uint16_t, 27> t{};
    for (int i = 1; i < 27; ++i)
        t[i] = uint16_t(4 + i);   // 0, then 5..30
    return t;
}();

// Seconds; the menu returns to standby after this time.
inline constexpr FieldSpec resetTime = checkOneOf(numberField("Menu reset time(s)", {0x22D0, 1}, 5, 30, 1, 10, 10), kResetTimes);

} // namespace menu

extern const RegionInfo menuRegion;
