#pragma once

#include "image/image.h"

// The regions of RadioImage and ParamBlock. Each region's fields are declared in the layout header
// of the folder whose page edits it; bytes that no region names are kept as loaded.
namespace region {

constexpr ImageField unusedLow{0x0000, 0x0200};  // never transferred
constexpr ImageField channels{0x0200, 0x2000};   // 256 channel records of 32 bytes
constexpr int kChannelCount = 256;
constexpr int kChannelStride = 32;
constexpr ImageField vfo{0x2200, 0x40};          // VFO A at 0x2200, B at 0x2220
constexpr ImageField channelValidMap{0x2240, 0x20};  // derived
constexpr ImageField options{0x2280, 0x2B};
constexpr ImageField toneLight{0x22B0, 0x08};
constexpr ImageField keyLongPress{0x22B8, 0x01};
constexpr ImageField keyFunctions{0x22C0, 0x10};
constexpr ImageField menuResetTime{0x22D0, 0x01};
constexpr ImageField powerOnPassword{0x22E8, 0x08};
constexpr ImageField oneKeyEntries{0x22F0, 0x28};    // 5 x 8
constexpr ImageField scan{0x2340, 0x0C};
constexpr ImageField scanAddMap{0x2350, 0x20};       // derived
constexpr ImageField gps{0x2378, 0x05};
constexpr ImageField alarmDigital{0x2380, 0x10};
constexpr ImageField alarmAnalog{0x2390, 0x10};
constexpr ImageField workAlone{0x23A0, 0x03};
constexpr ImageField autoContact{0x23A8, 0x03};
constexpr ImageField rewind{0x23B0, 0x06};
constexpr ImageField dpmrBasic{0x23B8, 0x50};        // first 16 bytes: radio alias
constexpr ImageField encryptionOn{0x2408, 0x01};
constexpr ImageField encryptKeyMask{0x240E, 0x02};
constexpr ImageField encryptKeys{0x2410, 0x80};      // 16 x 8
constexpr ImageField contactOrder{0x2490, 0x40};
constexpr ImageField contacts{0x24D0, 0x600};        // 64 x 24
constexpr ImageField groupRxLists{0x2AD0, 0x80};     // 16 x 8
constexpr ImageField callRecords{0x2B50, 0x180};     // 16 x 24
constexpr ImageField messageUseMask{0x2CE8, 0x02};
constexpr ImageField outboxOrder{0x2CF0, 0x10};
constexpr ImageField outbox{0x2D00, 0x800};          // 16 x 128
constexpr ImageField inbox{0x3500, 0xA00};           // 16 x 160
constexpr ImageField inboxOrder{0x3F00, 0x10};
constexpr ImageField dtmf{0x3F10, 0x2C};
constexpr ImageField pttIds{0x3F40, 0x80};           // 4 x 32
constexpr ImageField dtmfCodes{0x3FC0, 0x110};       // types at 0x3FC0, numbers 16 x 16 at 0x3FD0
constexpr ImageField twoToneSystems{0x40D0, 0x60};   // 4 x 24
constexpr ImageField twoToneCoefficients{0x4130, 0x20};  // derived
constexpr ImageField twoToneCalls{0x4150, 0x80};     // 16 x 8
constexpr ImageField fiveToneActiveStandard{0x41D0, 0x28};
constexpr ImageField fiveToneCoefficients{0x41F8, 0x20};  // derived
constexpr ImageField fiveToneTiming{0x4218, 0x08};
constexpr ImageField fiveToneSelf{0x4220, 0x0A};
constexpr ImageField fiveToneContacts{0x4230, 0x190};
constexpr ImageField fiveToneInfoFunctions{0x43C0, 0x20};
constexpr ImageField fiveToneInfoIds{0x43E0, 0x80};
constexpr ImageField fiveToneSystemCodes{0x4460, 0x60};
constexpr ImageField channelAliases{0x4600, 0x1000}; // 256 x 16
constexpr int kAliasStride = 16;
constexpr ImageField dtmfAliases{0x5600, 0x100};
constexpr ImageField twoToneAliases{0x5700, 0x100};
constexpr ImageField fiveToneAliases{0x5800, 0x100};
constexpr ImageField fmBroadcast{0x6800, 0x38};      // no page edits it; the validation checks it
constexpr ImageField identity{0x7F00, 0x40};
constexpr ImageField bandLimits{0x7F40, 0x30};       // 3 x 16
constexpr ImageField boot{0x7F80, 0x06};             // bits 6 and 7 of 0x7F81 are derived
constexpr ImageField bootReserved{0x7F87, 0x09};     // derived: fixed values at every store pass

} // namespace region

namespace param {

constexpr ImageField fiveToneStandards{0x100, 0x280};  // 16 x 40
constexpr ImageField twoToneSystemNames{0x400, 0x40};  // 4 x 16

} // namespace param
