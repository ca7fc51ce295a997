#pragma once

#include "image/image.h"

// One Key page: five one-key-call slots and the mask of preset messages they use.
namespace oneKey {

constexpr int kEntryCount = 5;
constexpr int kEntryStride = 8;
// Fields of slot 1; slot i (0-based) is field.record(i, kEntryStride).
constexpr ImageField entry{0x22F0, 8};
constexpr ImageField mode{0x22F0, 1};      // kFree, kDigital, kAnalog
constexpr ImageField list{0x22F1, 1};      // digital: contact + 1 (1..64); analog: DTMF row + 1 (1..16); 0 none
constexpr ImageField callType{0x22F2, 1};  // digital "None", "Call", "Message", "Kill", "Active"; analog "None", "Call"
constexpr ImageField message{0x22F3, 1};   // outbox slot + 1 (1..16) for a message call, else 0

constexpr uint8_t kFree = 0;
constexpr uint8_t kDigital = 1;
constexpr uint8_t kAnalog = 2;

// Bit s set when some digital slot sends outbox message s.
constexpr ImageField messageUseMask{0x2CE8, 2};

} // namespace oneKey

// The values this region holds in Default.dat and Factory.dat.
void writeOneKeyFactoryValues(ImageBytes &image);
