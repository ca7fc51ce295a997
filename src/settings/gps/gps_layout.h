#pragma once

#include "image/region_info.h"

#include <QtGlobal>

#include <array>

// GPS page.
namespace gps {

constexpr int kZoneCount = 26;
constexpr int kZoneSettingCount = 34;

inline constexpr std::array<const char *, 3> kSpeedUnitTexts{QT_TRANSLATE_NOOP("Field", "Km/h"), QT_TRANSLATE_NOOP("Field", "Mile/h"),
                                                            QT_TRANSLATE_NOOP("Field", "Sea mile/h")};

inline constexpr FieldSpec enabled = checkRange(flagField("GPS", {0x2378, 1}, 1), 0, 1);
// Index into the 26 zones, 0 "Custom".
inline constexpr FieldSpec zone = checkRange(numberField("Time zone", {0x2379, 1}, 0, kZoneCount - 1, 1, 21, 21), 0, kZoneCount - 1);
// Index into the 34 detailed zones (up to "GMT+13:00"); used when the zone is "Custom".
inline constexpr FieldSpec zoneSetting =
    checkRange(numberField("Zone setting", {0x237A, 1}, 0, kZoneSettingCount - 1, 1, 28, 28), 0, kZoneSettingCount - 1);
inline constexpr FieldSpec speedUnit = checkRange(listField("Speed unit", {0x237B, 1}, kSpeedUnitTexts, 0, 0), 0, 2);
// Seconds.
inline constexpr FieldSpec updateTime = checkRange(numberField("Update time", {0x237C, 1}, 1, 60, 1, 5, 5), 1, 60);

} // namespace gps

extern const RegionInfo gpsRegion;
