#pragma once

#include "image/image_bits.h"

// Option tab of the Basic page: squelch, saver, lamp, lock, dual watch, TOT and Vox.
namespace options {

constexpr ImageField sql{0x2280, 1};             // 0..9
constexpr ImageField batterySaver{0x2281, 1};    // 0 "Off", 1..6 as "1:n"
constexpr ImageField saverDelay{0x2282, 1};      // seconds, 10..60 in steps of 5
constexpr ImageField lampTime{0x2283, 1};        // seconds, 5..60
constexpr ImageField lampBrightness{0x2284, 1};  // 0..4, shown 1..5
constexpr ImageField autoLockTime{0x2285, 1};    // seconds, 5..60
// Locked keys, one bit each: PTT, SK1, SK2, SK3, TK; then P1, P2, P3, P4, Keypad, Knobs.
constexpr ImageField lockListKeys{0x2286, 1};
constexpr ImageField lockListPanel{0x2287, 1};
constexpr ImageField apo{0x2288, 1};             // 0 "Off", "10M", "30M", "1H", "2H"
constexpr ImageField dualTime{0x2289, 1};        // milliseconds / 10, 10..255

constexpr ImageField lockLampFlags{0x228C, 1};
constexpr ImageBits ste{lockLampFlags, 0, 2};
constexpr ImageBits keyLock{lockLampFlags, 2, 2};   // "Disable", "Manual", "Auto"
constexpr ImageBits lampMode{lockLampFlags, 4, 2};  // "Off", "On", "Timer"

constexpr ImageField powerOnFlags{0x228D, 1};
constexpr ImageBits powerOnType{powerOnFlags, 0, 2};  // "Off", "Voltage", "Prompt"
constexpr ImageBits fmMonitor{powerOnFlags, 4, 1};
constexpr ImageBits ani{powerOnFlags, 5, 1};
constexpr ImageBits dualTxChannel{powerOnFlags, 6, 1};  // "Select", "Recent rx"
constexpr ImageBits dualMode{powerOnFlags, 7, 1};       // "Close", "Open"

constexpr ImageField language{0x228F, 1};        // 0 "English", 1 "Chinese"
constexpr ImageField powerOnText{0x2290, 16};    // name field
constexpr ImageField tot{0x22A0, 2};             // seconds, 0..600 in steps of 30; 0 "Off"
constexpr ImageField totPreAlert{0x22A2, 1};     // seconds, 0..15
constexpr ImageField totRekey{0x22A3, 1};        // seconds, 0..60
constexpr ImageField totReset{0x22A4, 1};        // seconds, 0..30
constexpr ImageField vox{0x22A8, 1};             // 0 "Off", 1 "On"
constexpr ImageField voxSense{0x22A9, 1};        // 0..9
constexpr ImageField voxDelay{0x22AA, 1};        // tenths of a second, 1..255

} // namespace options

// Boot Password page, built with the Basic page but given no tab.
namespace bootPassword {

constexpr ImageField allow{0x22E8, 1};   // 0xFF: no password; anything else: password asked
constexpr ImageField digits{0x22EA, 6};  // ASCII '0'..'9', padded with 0xFF

} // namespace bootPassword

// The values this region holds in Default.dat and Factory.dat.
void writeOptionFactoryValues(ImageBytes &image);
