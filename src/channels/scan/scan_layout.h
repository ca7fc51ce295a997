#pragma once

#include "image/image_bits.h"

// Scan page.
namespace scan {

constexpr ImageField mode{0x2340, 1};         // "Time", "Carrier", "Search"
constexpr ImageField remainTime{0x2341, 1};   // tenths of a second, 5..100
constexpr ImageField resumeDelay{0x2343, 1};  // tenths of a second, 1..50
constexpr ImageField beepFlags{0x2347, 1};
constexpr ImageBits endBeep{beepFlags, 0, 1};
constexpr ImageBits beginBeep{beepFlags, 1, 1};
constexpr ImageBits txMode{beepFlags, 6, 2};  // "Scan enter ch", "Last Ch", "Special Ch"
constexpr ImageField priorityChannel{0x2348, 2};  // channel reference, 0xFFFF none
constexpr ImageField specialChannel{0x234A, 2};   // channel reference, 0xFFFF none

} // namespace scan

// The values this region holds in Default.dat and Factory.dat.
void writeScanFactoryValues(ImageBytes &image);
