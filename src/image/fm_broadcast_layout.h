#pragma once

#include "image/image.h"

// The radio's FM broadcast list. No page edits it; only the validation keeps it in range.
namespace fmBroadcast {

constexpr ImageField switch1{0x6800, 1};    // 0 or 1
constexpr ImageField selected{0x6801, 1};   // entry 1..20, kNone for none
constexpr ImageField switch2{0x6802, 1};    // 0 or 1
constexpr int kEntryCount = 20;
constexpr ImageField frequency{0x6810, 2};  // entry i (0-based) at record(i, 2); tens of kHz, 65.00..108.00 MHz
constexpr uint8_t kNone = 0xFF;

} // namespace fmBroadcast

// The values this region holds in Default.dat and Factory.dat.
void writeFmBroadcastFactoryValues(ImageBytes &image);
