#pragma once

#include "image/region_info.h"

// Boot Password page, built with the Basic page but given no tab. The byte between the flag and
// the digits is not the page's.
namespace bootPassword {

// 0xFF: no password; anything else: password asked (the page writes 0x00).
inline constexpr FieldSpec allow = flagField("Password allow", {0x22E8, 1}, 0xFF, {}, 0xFF, 0x00);
// Up to six ASCII digits.
inline constexpr FieldSpec digits = digitsField("Power-on passowrd", {0x22EA, 6}, DigitSet::Ascii);

} // namespace bootPassword

extern const RegionInfo bootPasswordRegion;
