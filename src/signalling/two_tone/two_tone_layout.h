#pragma once

#include "image/image_bits.h"

#include <array>

// 2-tone page: four decode systems and sixteen calls. Tones are u16 in tenths of a hertz.
namespace twoTone {

// Fields of system 1; system s (0-based) is field.record(s, kSystemStride).
constexpr int kSystemCount = 4;
constexpr int kSystemStride = 24;
constexpr ImageField preCarrierTime{0x40D0, 1};      // tenths of a second, 0..50
constexpr ImageField firstToneDuration{0x40D1, 1};   // tenths, 0..40
constexpr ImageField secondToneDuration{0x40D2, 1};  // tenths, 0..40
constexpr ImageField longDuration{0x40D3, 1};        // tenths, 5..100
constexpr ImageField interval{0x40D4, 1};            // tenths, 0..20
constexpr ImageField toneA{0x40D8, 2};
constexpr ImageField toneB{0x40DA, 2};
constexpr ImageField toneC{0x40DC, 2};
constexpr ImageField toneD{0x40DE, 2};
constexpr int kDecodeCount = 4;
constexpr ImageField decodeFormat{0x40E0, 1};        // decode d (0-based) is byte(d): a TwoToneFormatCodes value
constexpr ImageField decodeResponses{0x40E4, 1};     // 2 bits per decode
constexpr ImageBits idleReply{{0x40E5, 1}, 7, 1};
constexpr ImageField politeReplyTime{0x40E6, 1};     // tenths, 0..50, 0 "None"
constexpr ImageField autoResetTime{0x40E7, 1};       // seconds, 0..10

// High nibble the first tone (1 A .. 4 D), low nibble the second (0 none); in list order.
constexpr std::array<uint8_t, 16> TwoToneFormatCodes{
    0x00, 0x12, 0x13, 0x14, 0x21, 0x23, 0x24, 0x31, 0x32, 0x34, 0x41, 0x42, 0x43, 0x10, 0x20, 0x30};

constexpr uint16_t kToneMin = 2880;   // 288.0 Hz
constexpr uint16_t kToneMax = 31060;  // 3106.0 Hz

// Fields of call 1; call r (0-based) is field.record(r, kCallStride).
constexpr int kCallCount = 16;
constexpr int kCallStride = 8;
constexpr ImageField callFirstTone{0x4150, 2};   // kNoTone: the call is empty
constexpr ImageField callSecondTone{0x4152, 2};  // kNoTone: no second tone
constexpr ImageField callFormat{0x4154, 1};      // 0 "Double", 1 "Single"
constexpr ImageField callSystem{0x4155, 1};      // 1..4
constexpr ImageField callAlias{0x5700, 16};      // stride 16
// What the page writes for a tone that is not there.
constexpr uint16_t kNoTone = 0xFFFF;

} // namespace twoTone

namespace twoToneParam {

constexpr ImageField systemName{0x400, 16};  // ParamBlock; system s at record(s, 16)

} // namespace twoToneParam

// The values this region holds in Default.dat and Factory.dat.
void writeTwoToneFactoryValues(ParamBytes &param, ImageBytes &image);
