#pragma once

#include "image/image_bits.h"

// Boot page: power-on work mode, main side and boot channels.
namespace boot {

constexpr ImageField workMode{0x7F80, 1};  // "Frequency", "Channel", "Memory"
constexpr ImageField sideFlags{0x7F81, 1};
constexpr ImageBits mainSide{sideFlags, 0, 1};   // "A", "B"
constexpr ImageBits aMachine{sideFlags, 1, 1};   // "A", "B"
constexpr ImageBits bMachine{sideFlags, 2, 1};   // "A", "B"
// Written from the hidden modes before every save or write, never by the page.
constexpr ImageBits professionMode{sideFlags, 6, 1};
constexpr ImageBits singleWorkMode{sideFlags, 7, 1};
constexpr ImageField bootChannelA{0x7F82, 2};  // channel 1..256; the page writes 0 for "None"
constexpr ImageField bootChannelB{0x7F84, 2};

// Bytes no page edits; the store pass writes fixed values for the radio.
constexpr ImageField reserved87{0x7F87, 1};  // 0xFF
constexpr ImageField reserved88{0x7F88, 1};  // 0x00
constexpr ImageField reserved89{0x7F89, 1};  // 0x00
constexpr ImageField reserved8A{0x7F8A, 1};  // 0x00
constexpr ImageField reserved8F{0x7F8F, 1};  // 0x00

} // namespace boot
