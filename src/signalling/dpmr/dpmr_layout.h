#pragma once

#include "image/image_bits.h"

// dPMR page: Basic and Encrypt tabs. Codes are DtmfKey digits, one per byte.
namespace dpmr {

constexpr ImageField radioAlias{0x23B8, 16};   // also written from the model name
constexpr ImageField idCode{0x23C8, 7};
constexpr ImageField allCode{0x23D0, 7};
constexpr ImageField emeCallCode{0x23D8, 7};
constexpr ImageField killCode{0x23E0, 7};
constexpr ImageField activeCode{0x23E8, 7};
constexpr ImageField privateHoldTime{0x23F8, 1};  // seconds, 0..30
constexpr ImageField groupHoldTime{0x23F9, 1};    // seconds, 0..30
constexpr ImageField preCarrierTime{0x23FA, 1};   // units of 20 ms, 0..50
constexpr ImageField wakeFrame{0x23FB, 1};        // units of 80 ms, 0..15

constexpr ImageField callFlags{0x23FF, 1};
constexpr ImageBits vocoder{callFlags, 0, 2};           // kAmbe or kAselp
constexpr ImageBits repeat{callFlags, 2, 1};            // "Direct", "Repeat"
constexpr ImageBits killType{callFlags, 4, 2};          // "Tx inhibit", "Tx/rx inhibit", "Kill"
constexpr ImageBits killActiveDecode{callFlags, 6, 1};  // "Off", "On"
constexpr ImageBits allowAll{callFlags, 7, 1};          // "Prohibit", "Allow"
constexpr uint8_t kAmbe = 0;   // "AMBE+2C"
constexpr uint8_t kAselp = 2;  // "ASELP 2"

constexpr ImageField ackReplyDelay{0x2400, 1};  // tenths of a second, 1..50
constexpr ImageField ackReplyTimes{0x2401, 1};  // 1..10
constexpr ImageField ackReplyWait{0x2402, 1};   // 0..10
constexpr ImageField replyInfoTime{0x2403, 1};  // tenths of a second, 1..50

constexpr ImageField dataFlags{0x2407, 1};
constexpr ImageBits oacsu{dataFlags, 0, 1};
constexpr ImageBits dataType{dataFlags, 3, 3};  // 0..2, shown "1".."3"
// Data type never reaches 4, so this bit stays clear.
constexpr ImageBits dataTypeHighBit{dataFlags, 5, 1};
constexpr ImageBits sld{dataFlags, 6, 1};
constexpr ImageBits status{dataFlags, 7, 1};

constexpr ImageField encryptionOn{0x2408, 1};  // 1 on, 0 off
constexpr ImageField keyMask{0x240E, 2};       // bit i: key slot i holds a key
// Key slot i (0-based) at record(i, 8): two bytes of hex digit pairs, then six zero bytes.
constexpr int kKeySlotCount = 16;
constexpr ImageField keySlot{0x2410, 8};

} // namespace dpmr

// dPMR page: Contact and Group rx list tabs. Contact record k (0-based) holds contact number k + 1;
// its fields are field.record(k, kStride).
namespace contacts {

constexpr int kCount = 64;
constexpr int kStride = 24;
constexpr ImageField number{0x24D0, 7};    // NumberDigit bytes, 0xFF after the last; 0xFF first: record free
constexpr ImageField typeByte{0x24D7, 1};
constexpr ImageBits type{typeByte, 0, 2};  // "Private", "Group", "All"; bits 2-7 kept
constexpr ImageField name{0x24D8, 16};     // text, 0xFF after it
// Entry i: the record index shown in row i + 1; the first entry of kCount or more ends the order.
constexpr ImageField displayOrder{0x2490, 64};

// List L (1..16) is groupList.record(L - 1, kGroupListSize): contact numbers in order, ending at
// the first 0 or 0xFF.
constexpr int kGroupListCount = 16;
constexpr int kGroupListSize = 8;
constexpr ImageField groupList{0x2AD0, 8};

} // namespace contacts

// The values this region holds in Default.dat and Factory.dat.
void writeDpmrFactoryValues(ImageBytes &image);
