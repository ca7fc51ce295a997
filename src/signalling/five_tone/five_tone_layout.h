#pragma once

#include "image/image_bits.h"

// 5-tone page. Codes and IDs are hex digits, one per byte, 0xFF padded.
namespace fiveTone {

// The active standard in the image has the layout of the standard records in ParamBlock.
constexpr ImageField activeStandard{0x41D0, 40};
constexpr int kStandardCount = 16;
constexpr int kStandardStride = 40;
constexpr ImageField standardNumber{0x41D0, 1};
constexpr ImageField standardWidth{0x41D1, 1};      // tone length in milliseconds
constexpr ImageField standardGroup{0x41D2, 1};      // digit 10..15
constexpr ImageField standardRepeat{0x41D3, 1};     // digit 10..15
constexpr ImageField standardDelimiter{0x41D4, 1};  // 0 none, else digit 10..15
constexpr ImageField standardTones{0x41D8, 32};
constexpr ImageField standardTone{0x41D8, 2};       // digit k at record(k, 2); tenths of a hertz, 0 no tone

constexpr ImageField preCarrierTime{0x4218, 1};  // milliseconds / 10
constexpr ImageField firstExpand{0x4219, 1};     // milliseconds / 10
constexpr ImageField endExitDelay{0x421A, 1};    // milliseconds / 10
constexpr ImageField replyDelay{0x421B, 1};      // milliseconds / 10
constexpr ImageField toneFlags{0x421F, 1};
constexpr ImageBits sideTone{toneFlags, 0, 1};
constexpr ImageBits beep{toneFlags, 1, 1};
constexpr ImageField selfId{0x4220, 8};
constexpr ImageField decodeResponse{0x4228, 1};  // "None", "Remind", "Reply", "Remind and reply"
constexpr ImageField autoResetTime{0x4229, 1};   // seconds, 0 "Off"

// Contact n (0-based): idType.record(n, 1), code.record(n, 8), message and alias record(n, 16).
constexpr int kContactCount = 16;
constexpr ImageField contactIdType{0x4230, 1};     // "None", "ANI", "Message"
constexpr ImageField contactCode{0x4240, 8};
constexpr ImageField contactMessage{0x42C0, 16};
constexpr ImageField contactAlias{0x5800, 16};

// Info function g (0-based): the two bytes at record(g, kInfoStride), the ID at record(g, 8).
constexpr int kInfoCount = 16;
constexpr int kInfoStride = 2;
constexpr ImageField infoDecodeResponse{0x43C0, 1};  // "None", "Remind", "Reply", "Remind and reply"
constexpr ImageField infoFunction{0x43C1, 1};        // "Select", "Stun", "Kill", "Wake"
constexpr ImageField infoId{0x43E0, 8};

// System code g (0-based) is field.record(g, kSystemCodeStride).
constexpr int kSystemCodeCount = 4;
constexpr int kSystemCodeStride = 24;
constexpr int kSystemDecodeCount = 4;
constexpr ImageField systemDecode{0x4460, 1};  // decode d at byte(d): 0 "None", 1..16
constexpr ImageField beginId{0x4468, 8};
constexpr ImageField endId{0x4470, 8};

} // namespace fiveTone

namespace fiveToneParam {

constexpr ImageField standard{0x100, 40};  // ParamBlock; standard s at record(s, 40)

} // namespace fiveToneParam

// The values this region holds in Default.dat and Factory.dat.
void writeFiveToneFactoryValues(ParamBytes &param, ImageBytes &image);
