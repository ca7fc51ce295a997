#pragma once

#include "image/image.h"

// The identity block of the Chinese radios, 0x7F00-0x7F3F.
namespace zhIdentity {

constexpr ImageField model{0x7F00, 16};          // name field
constexpr ImageField radioLowerLimit{0x7F20, 4}; // BcdFrequency, filled from the identification after a read
constexpr ImageField radioUpperLimit{0x7F24, 4}; // BcdFrequency

} // namespace zhIdentity
