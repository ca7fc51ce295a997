#pragma once

#include "image/image.h"

// Key tab of the Basic page: long-press time and the side keys' function codes.
namespace key {

constexpr ImageField longPressTime{0x22B8, 1};  // tenths of a second, 5..25
// Sixteen function codes, one per key press; the page edits eight of them.
constexpr ImageField functions{0x22C0, 16};
constexpr int kFunctionSlots = 16;
constexpr ImageField sk1Short{0x22C2, 1};
constexpr ImageField sk1Long{0x22C3, 1};
constexpr ImageField sk2Short{0x22C4, 1};
constexpr ImageField sk2Long{0x22C5, 1};
constexpr ImageField p1Short{0x22C8, 1};
constexpr ImageField p1Long{0x22C9, 1};
constexpr ImageField p2Short{0x22CA, 1};
constexpr ImageField p2Long{0x22CB, 1};

} // namespace key

// The values this region holds in Default.dat and Factory.dat.
void writeKeyFactoryValues(ImageBytes &image);
