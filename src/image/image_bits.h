#pragma once

#include "image/image.h"

// A run of bits inside one byte of a block: a list index or a flag packed with its neighbours.
struct ImageBits
{
    ImageField byte;
    uint8_t shift;
    uint8_t width;

    constexpr uint8_t mask() const { return uint8_t(((1u << width) - 1u) << shift); }
    // The same bits in record i of an array of records spaced stride bytes apart.
    constexpr ImageBits record(int i, int stride) const { return {byte.record(i, stride), shift, width}; }
};

template <std::size_t N>
inline uint8_t getBits(const std::array<uint8_t, N> &b, ImageBits f)
{
    return uint8_t((b[f.byte.addr] & f.mask()) >> f.shift);
}
// Writes value into the bits and keeps the other bits of the byte.
template <std::size_t N>
inline void setBits(std::array<uint8_t, N> &b, ImageBits f, uint8_t value)
{
    b[f.byte.addr] = uint8_t((b[f.byte.addr] & ~f.mask()) | ((value << f.shift) & f.mask()));
}
