#pragma once

#include "image/image.h"

// GPS page.
namespace gps {

constexpr ImageField enabled{0x2378, 1};
constexpr ImageField zone{0x2379, 1};         // index into the 26 zones, 0 "Custom"
constexpr ImageField zoneSetting{0x237A, 1};  // index into the 34 detailed zones; used when zone is "Custom"
constexpr ImageField speedUnit{0x237B, 1};    // "Km/h", "Mile/h", "Sea mile/h"
constexpr ImageField updateTime{0x237C, 1};   // seconds, 1..60

constexpr int kZoneCount = 26;
constexpr int kZoneSettingCount = 34;

} // namespace gps

// The values this region holds in Default.dat and Factory.dat.
void writeGpsFactoryValues(ImageBytes &image);
