#pragma once

#include "image/regions.h"

// The radio's identity block, 0x7F00-0x7F3F.
namespace identity {

constexpr ImageField serial{0x7F00, 8};          // "0"-"9", "A"-"Z"; 8 spaces when none was entered
constexpr ImageField model{0x7F08, 8};           // name field: letters, digits and "-"
constexpr ImageField machineCode{0x7F10, 16};    // letters and digits; 16 spaces when empty
constexpr ImageField firmware{0x7F20, 8};        // printable characters
constexpr ImageField lastProgrammed{0x7F28, 4};  // BCD year mod 100, year / 100, month, day

static_assert(serial.addr == region::identity.addr);

} // namespace identity
