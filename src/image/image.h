#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The radio's memory as the pages, the parameter files and the link see it; an offset is the
// radio's own address.
constexpr std::size_t kImageSize = 0x8000;
// Program-side block kept at the head of every parameter file, never sent to the radio.
constexpr std::size_t kParamBlockSize = 0x1000;
// A parameter file is the two blocks back to back.
constexpr std::size_t kParamFileSize = kParamBlockSize + kImageSize;

using ImageBytes = std::array<uint8_t, kImageSize>;
using ParamBytes = std::array<uint8_t, kParamBlockSize>;

extern ImageBytes RadioImage;
extern ParamBytes ParamBlock;
// Default.dat as it was read; the validation restores bad fields from it.
extern ImageBytes DefaultImage;

// A named run of bytes in a block. Every field a page touches is declared once as an ImageField
// in its region's layout header; nothing else uses bare addresses.
struct ImageField
{
    uint16_t addr;
    uint16_t size;

    constexpr uint16_t end() const { return uint16_t(addr + size); }
    // The same-shaped field of record i of an array of records spaced stride bytes apart.
    constexpr ImageField record(int i, int stride) const { return {uint16_t(addr + i * stride), size}; }
    constexpr ImageField byte(int i) const { return {uint16_t(addr + i), 1}; }
};

template <std::size_t N>
inline uint8_t getU8(const std::array<uint8_t, N> &b, ImageField f) { return b[f.addr]; }
template <std::size_t N>
inline void setU8(std::array<uint8_t, N> &b, ImageField f, uint8_t v) { b[f.addr] = v; }
template <std::size_t N>
inline uint16_t getU16(const std::array<uint8_t, N> &b, ImageField f)
{
    return uint16_t(b[f.addr] | (b[f.addr + 1] << 8));
}
template <std::size_t N>
inline void setU16(std::array<uint8_t, N> &b, ImageField f, uint16_t v)
{
    b[f.addr] = uint8_t(v & 0xFF);
    b[f.addr + 1] = uint8_t(v >> 8);
}
template <std::size_t N>
inline void fillField(std::array<uint8_t, N> &b, ImageField f, uint8_t v)
{
    for (int i = 0; i < f.size; ++i)
        b[f.addr + i] = v;
}
template <std::size_t N>
inline const uint8_t *fieldPtr(const std::array<uint8_t, N> &b, ImageField f) { return b.data() + f.addr; }
template <std::size_t N>
inline uint8_t *fieldPtr(std::array<uint8_t, N> &b, ImageField f) { return b.data() + f.addr; }
