#pragma once

#include "image/image_bits.h"

// DTMF page: settings, four PTT IDs and sixteen code rows. Keys are DtmfKey bytes, 0xFF padded.
namespace dtmf {

constexpr ImageField txTime{0x3F10, 1};           // milliseconds: 50, 75, 100
constexpr ImageField firstDigitDelay{0x3F11, 1};  // milliseconds / 50
constexpr ImageField firstDigit{0x3F12, 1};       // milliseconds / 50
constexpr ImageField holdTime{0x3F13, 1};         // seconds, 0..10
constexpr ImageField groupCode{0x3F14, 1};        // key A..D, *, # (10..15)
constexpr ImageField delimiter{0x3F15, 1};        // key A..D, *, # (10..15)
constexpr ImageField pttIdTypes{0x3F16, 1};
constexpr int kPttIdCount = 4;
// Type of PTT ID n+1: "On-line", "Off-line", "Both".
constexpr ImageBits pttIdType(int n) { return {pttIdTypes, uint8_t(2 * n), 2}; }
constexpr ImageField toneFlags{0x3F17, 1};
constexpr ImageBits sideTone{toneFlags, 0, 1};
constexpr ImageBits beep{toneFlags, 1, 1};
constexpr ImageField selfId{0x3F20, 8};
constexpr ImageField killCode{0x3F28, 15};
constexpr ImageField killCodeEnd{0x3F37, 1};      // always 0xFF
constexpr ImageField decodeResponse{0x3F38, 1};   // "None", "Remind", "Reply", "Remin and Reply"
constexpr ImageField killType{0x3F3A, 1};         // "Tx inhibit", "Tx/rx inhibit", "Kill"
constexpr ImageField autoResetTime{0x3F3B, 1};    // seconds, 0 "Off"

// PTT ID n (0-based) is field.record(n, kPttIdStride).
constexpr int kPttIdStride = 32;
constexpr ImageField onlineCode{0x3F40, 16};
constexpr ImageField offlineCode{0x3F50, 16};

// Code row i (0-based); the type byte says whether the row is used.
constexpr int kCodeRowCount = 16;
constexpr ImageField codeType{0x3FC0, 1};     // 0 "None", 1 "ANI", 0xFF empty row; stride 1
constexpr ImageField codeNumber{0x3FD0, 16};  // stride 16
constexpr ImageField codeAlias{0x5600, 16};   // stride 16

} // namespace dtmf

// The values this region holds in Default.dat and Factory.dat.
void writeDtmfFactoryValues(ImageBytes &image);
