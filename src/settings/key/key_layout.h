#pragma once

#include "image/region_info.h"

// Key tab of the Basic page: long-press time and the side keys' function codes.
namespace key {

constexpr int kFunctionSlots = 16;

// Tenths of a second.
inline constexpr FieldSpec longPressTime = checkRange(clamped(tenthsField("Long key(s)", {0x22B8, 1}, 5, 25, 10, 10)), 5, 25);
// Sixteen function codes, one per key press; the page edits eight of them.
inline constexpr FieldSpec functions = repeated(checkRange(rawField("Key function", {0x22C0, 1}, 0), 0, 35), kFunctionSlots, 1);

// The eight key presses the page edits: a code of the key-function names; the value is the key's
// default.
constexpr FieldSpec keyField(const char *label, uint16_t addr, uint16_t def)
{
    return numberField(label, {addr, 1}, 0, 33, 1, def, def);
}
inline constexpr FieldSpec sk1Short = keyField("SK1 short", 0x22C2, 5);    // "Power"
inline constexpr FieldSpec sk1Long = keyField("SK1 long", 0x22C3, 0);
inline constexpr FieldSpec sk2Short = keyField("SK2 short", 0x22C4, 6);    // "Sql"
inline constexpr FieldSpec sk2Long = keyField("SK2 long", 0x22C5, 0);
inline constexpr FieldSpec p1Short = keyField("P1 short", 0x22C8, 12);     // "Contact"
inline constexpr FieldSpec p1Long = keyField("P1 long", 0x22C9, 0);
inline constexpr FieldSpec p2Short = keyField("P2 short", 0x22CA, 29);     // "Rewind"
inline constexpr FieldSpec p2Long = keyField("P2 long", 0x22CB, 0);

} // namespace key

extern const RegionInfo keyRegion;
