#pragma once

#include "image/region_info.h"
#include "image/regions.h"

// The radio's identity block, 0x7F00-0x7F3F.
namespace identity {

constexpr ImageField serial{0x7F00, 8};          // "0"-"9", "A"-"Z"; 8 spaces when none was entered
constexpr ImageField model{0x7F08, 8};           // name field: letters, digits and "-"
constexpr ImageField machineCode{0x7F10, 16};    // letters and digits; 16 spaces when empty
constexpr ImageField firmware{0x7F20, 8};        // printable characters
constexpr ImageField lastProgrammed{0x7F28, 4};  // BCD year mod 100, year / 100, month, day

// What a full write sends of the block, on their own after the blocks: the serial, and the date
// with the 4 bytes behind it.
constexpr ImageField serialFrame = serial;
constexpr ImageField dateFrame{lastProgrammed.addr, 8};

static_assert(serial.addr == region::identity.addr);

} // namespace identity

// Where a build keeps the fields of the identity block. The Model page and the block's own
// transfer read the block through this description only, so a radio family with another layout
// changes this and nothing else.
struct IdentityLayout
{
    // The text fields, each the bytes a store of it rewrites (0xFF behind its text).
    ImageField serial;
    int serialChars;          // the serial is shown and stored '0'-padded on the left to this
    ImageField model;         // letters, digits and "-", one byte each
    ImageField machineCode;   // '0'-padded to its size; size 0: the build's radios have none
    ImageField firmware;      // shown only
    ImageField lastProgrammed;  // 4 BCD bytes: year mod 100, year / 100, month, day; shown only
};

// The layout of this build's radios (the variant's).
const IdentityLayout &identityLayout();

// The layout of the identity block above.
constexpr IdentityLayout kIdentityLayout{
    identity::serial, 8, identity::model, identity::machineCode, identity::firmware, identity::lastProgrammed,
};

extern const RegionInfo identityRegion;
