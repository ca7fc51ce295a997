#pragma once

#include "image/image.h"
#include "link/model/identity_layout.h"

// The identity block of the Chinese radios, 0x7F00-0x7F3F. No machine code.
namespace zhIdentity {

constexpr ImageField model{0x7F00, 16};          // name field; the page reads letters, digits and "-"
// Up to 10 letters or digits, '0'-padded on the left (10 spaces for none); a store of it leaves
// 0xFF in the 6 bytes behind.
constexpr ImageField serial{0x7F10, 16};
constexpr int kSerialChars = 10;
constexpr ImageField radioLowerLimit{0x7F20, 4}; // BcdFrequency, filled from the identification after a read
constexpr ImageField radioUpperLimit{0x7F24, 4}; // BcdFrequency
constexpr ImageField firmware{0x7F28, 8};        // printable characters; only a radio fills it
constexpr ImageField lastProgrammed{0x7F30, 4};  // BCD year mod 100, year / 100, month, day; only a radio fills it

static_assert(model.end() == serial.addr && serial.end() == radioLowerLimit.addr);

const IdentityLayout &layout();

} // namespace zhIdentity
