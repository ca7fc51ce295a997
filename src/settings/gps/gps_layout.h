#pragma once

#include "image/region_info.h"

#include <QtGlobal>

#include <array>

// GPS page.
namespace gps {

// The time zone the radio shows GPS time in; "Custom" hands the choice to the detailed list.
inline constexpr std::array<const char *, 26> kZoneTexts{
    QT_TRANSLATE_NOOP("Field", "Custom"), "GMT-12:00", "GMT-11:00", "GMT-10:00", "GMT-9:00", "GMT-8:00", "GMT-7:00",
    "GMT-6:00", "GMT-5:00", "GMT-4:00", "GMT-3:00", "GMT-2:00", "GMT-1:00", "GMT", "GMT+1:00", "GMT+2:00",
    "GMT+3:00", "GMT+4:00", "GMT+5:00", "GMT+6:00", "GMT+7:00", "GMT+8:00", "GMT+9:00", "GMT+10:00", "GMT+11:00",
    "GMT+12:00"};
inline constexpr std::array<const char *, 34> kZoneSettingTexts{
    "GMT-12:00", "GMT-11:00", "GMT-10:00", "GMT-9:00", "GMT-8:00",  "GMT-7:00",  "GMT-6:00",  "GMT-5:00", "GMT-4:30",
    "GMT-4:00",  "GMT-3:30",  "GMT-3:00",  "GMT-2:00", "GMT-1:00",  "GMT",       "GMT+1:00",  "GMT+2:00",  "GMT+3:00",
    "GMT+3:30",  "GMT+4:00",  "GMT+4:30",  "GMT+5:00", "GMT+5:30",  "GMT+5:45",  "GMT+6:00",  "GMT+6:30",  "GMT+7:00",
    "GMT+8:00",  "GMT+9:00",  "GMT+9:30",  "GMT+10:00", "GMT+11:00", "GMT+12:00", "GMT+13:00"};
inline constexpr std::array<const char *, 3> kSpeedUnitTexts{QT_TRANSLATE_NOOP("Field", "Km/h"), QT_TRANSLATE_NOOP("Field", "Mile/h"),
                                                            QT_TRANSLATE_NOOP("Field", "Sea mile/h")};

constexpr int kZoneCount = int(kZoneTexts.size());
constexpr int kZoneSettingCount = int(kZoneSettingTexts.size());
constexpr int kCustomZone = 0;

// Any byte but 0 reads as on; the page stores 1.
inline constexpr FieldSpec enabled = checkRange(flagField("GPS", {0x2378, 1}, 1), 0, 1);
inline constexpr FieldSpec zone = checkRange(listField("Zone", {0x2379, 1}, kZoneTexts, 21, 21), 0, kZoneCount - 1);
// Used by the radio only when the zone is "Custom"; up to "GMT+13:00", which the page offers.
inline constexpr FieldSpec zoneSetting =
    checkRange(listField("Zone Setting", {0x237A, 1}, kZoneSettingTexts, 28, 28), 0, kZoneSettingCount - 1);
inline constexpr FieldSpec speedUnit = checkRange(listField("Speed uint", {0x237B, 1}, kSpeedUnitTexts, 0, 0), 0, 2);
// Seconds.
inline constexpr FieldSpec updateTime = checkRange(numberField("Update time", {0x237C, 1}, 1, 60, 1, 5, 5), 1, 60);

} // namespace gps

extern const RegionInfo gpsRegion;
