#pragma once

#include "image/image.h"
#include "support/radio_emulator.h"

#include <QDate>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

using Bytes = std::vector<uint8_t>;

// An image whose every byte tells where it came from, distinct per seed.
inline ImageBytes patternImage(int seed)
{
    ImageBytes image;
    for (size_t a = 0; a < image.size(); ++a)
        image[a] = uint8_t((a * 7 + (a >> 8) + size_t(seed) * 31) & 0xFF);
    return image;
}

inline void append(Bytes &to, std::initializer_list<uint8_t> bytes) { to.insert(to.end(), bytes); }
inline void append(Bytes &to, const uint8_t *from, int count) { to.insert(to.end(), from, from + count); }

inline bool endsWith(const Bytes &b, const Bytes &tail)
{
    return b.size() >= tail.size() && std::equal(tail.begin(), tail.end(), b.end() - long(tail.size()));
}
inline bool contains(const Bytes &b, const Bytes &part)
{
    return std::search(b.begin(), b.end(), part.begin(), part.end()) != b.end();
}

inline const Bytes kProgramRequest{0x02, 'P', 'R', 'O', 'G', 'R', 'A'};
inline const Bytes kEndR{'E', 'N', 'D', 'R', 0xFF};
inline const Bytes kEndW{'E', 'N', 'D', 'W', 0xFF};

// What the program sends up to and including the acknowledgement of the identity.
inline Bytes openingWire()
{
    Bytes w = kProgramRequest;
    append(w, {'M', 0x02, 'A'});
    return w;
}

// A full read: "R" requests for 0x0200-0x7FFF in 128-byte blocks, each acknowledged.
inline Bytes expectedReadWire()
{
    Bytes w = openingWire();
    for (int a = 0x0200; a < 0x8000; a += 0x80)
        append(w, {'R', uint8_t(a >> 8), uint8_t(a & 0xFF), 0x80, 'A'});
    w.insert(w.end(), kEndR.begin(), kEndR.end());
    return w;
}

struct WireBlock
{
    int addr;
    int length;
};

inline std::vector<WireBlock> writeBlocks()
{
    std::vector<WireBlock> blocks;
    for (int a = 0x0200; a < 0x5B00; a += 0x80)
        blocks.push_back({a, 0x80});
    for (int a = 0x5F80; a < 0x6800; a += 0x80)
        blocks.push_back({a, 0x80});
    blocks.push_back({0x7F40, 0x40});
    blocks.push_back({0x7F80, 0x80});
    return blocks;
}

// A full write of image (already holding its date stamp): the blocks, the two 8-byte frames, the end.
inline Bytes expectedWriteWire(const ImageBytes &image)
{
    Bytes w = openingWire();
    std::vector<WireBlock> frames = writeBlocks();
    frames.push_back({0x7F00, 8});
    frames.push_back({0x7F28, 8});
    for (const WireBlock &b : frames) {
        append(w, {'W', uint8_t(b.addr >> 8), uint8_t(b.addr & 0xFF), uint8_t(b.length)});
        append(w, image.data() + b.addr, b.length);
    }
    w.insert(w.end(), kEndW.begin(), kEndW.end());
    return w;
}

// Whether addr lies in what a write sends.
inline bool isWritten(int addr)
{
    return (addr >= 0x0200 && addr < 0x5B00) || (addr >= 0x5F80 && addr < 0x6800) || addr >= 0x7F40
        || (addr >= 0x7F00 && addr < 0x7F08) || (addr >= 0x7F28 && addr < 0x7F30);
}

struct Stopwatch
{
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    double seconds() const
    {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
};
