#pragma once

#include "image/region_info.h"

#include <QtGlobal>

#include <array>

// Scan page.
namespace scan {

inline constexpr std::array<const char *, 3> kModeTexts{QT_TRANSLATE_NOOP("Field", "Time"), QT_TRANSLATE_NOOP("Field", "Carrier"),
                                                       QT_TRANSLATE_NOOP("Field", "Search")};
inline constexpr std::array<const char *, 2> kOffOnTexts{QT_TRANSLATE_NOOP("Field", "Off"), QT_TRANSLATE_NOOP("Field", "On")};
inline constexpr std::array<const char *, 3> kTxModeTexts{QT_TRANSLATE_NOOP("Field", "Scan enter ch"),
                                                         QT_TRANSLATE_NOOP("Field", "Last Ch"), QT_TRANSLATE_NOOP("Field", "Special Ch")};

inline constexpr FieldSpec mode = checkRange(listField("Scan mode", {0x2340, 1}, kModeTexts, 1, 1), 0, 2);
// Tenths of a second. The radio moves in half seconds, which the validation holds it to: the page
// offers half seconds too, so that nothing it shows is replaced at the next save.
inline constexpr FieldSpec remainTime = checkRange(
    [] {
        FieldSpec f = numberField("Remain time(s)", {0x2341, 1}, 5, 100, 5, 30, 30);
        f.decimals = 1;
        return f;
    }(),
    5, 100, 5);
// Held for this long, the remain-time arrows move a whole second at a time.
constexpr int kRemainTimeAccelerateMs = 1000;
constexpr int kRemainTimeAcceleratedStep = 10;
inline constexpr FieldSpec resumeDelay = checkRange(tenthsField("Scan tx/rx resume delay(s)", {0x2343, 1}, 1, 50, 30, 30), 1, 50);
inline constexpr FieldSpec beepFlags = rawField("Scan beep flags", {0x2347, 1}, 0);
inline constexpr FieldSpec endBeep = bitsOf(listField("Scan end beep", {0x2347, 1}, kOffOnTexts, 1, 1), 0, 1);
inline constexpr FieldSpec beginBeep = bitsOf(listField("Scan begin beep", {0x2347, 1}, kOffOnTexts, 1, 1), 1, 1);
inline constexpr FieldSpec txMode = checkNoThree(bitsOf(listField("Scan tx mode", {0x2347, 1}, kTxModeTexts, 2, 0), 6, 2));
// Channel references (1..256), 0xFFFF none.
inline constexpr FieldSpec priorityChannel = checkRangeOrMarker(rawField("Priority channel", {0x2348, 2}, 0xFFFF), 1, 256, 0xFFFF);
inline constexpr FieldSpec specialChannel = checkRangeOrMarker(rawField("Special channel", {0x234A, 2}, 0xFFFF), 1, 256, 0xFFFF);

} // namespace scan

extern const RegionInfo scanRegion;
