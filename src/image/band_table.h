#pragma once

#include "image/image.h"
#include "image/regions.h"

#include <QString>

#include <optional>

// The band limits in the image: three 16-byte entries, one per fixed band, each four BCD
// frequencies. An empty limit is 00 00 00 00 (an empty cell of the frequency range dialog); the
// work-mode switch erases whole entries with 0xFF.
namespace bandlimits {

constexpr int kBandCount = 3;
constexpr int kEntryStride = 16;
constexpr int kLimitCount = 4;  // rx lower, rx upper, tx lower, tx upper

constexpr ImageField entry(int band) { return ImageField{region::bandLimits.addr, kEntryStride}.record(band, kEntryStride); }
// limit: 0 rx lower, 1 rx upper, 2 tx lower, 3 tx upper.
constexpr ImageField limit(int band, int limit) { return ImageField{uint16_t(entry(band).addr + 4 * limit), 4}; }
constexpr ImageField rxLow(int band) { return limit(band, 0); }
constexpr ImageField rxHigh(int band) { return limit(band, 1); }
constexpr ImageField txLow(int band) { return limit(band, 2); }
constexpr ImageField txHigh(int band) { return limit(band, 3); }

// Shown and treated as empty: byte 3 is 0xFF (erased) or 0x00 (cleared).
bool isLimitEmpty(const ImageBytes &image, ImageField limit);

} // namespace bandlimits

// The band table, in 10 Hz units. Min/Max are the fixed bands that bound everything; Low/High are
// the receive ranges configured in the image, 0 when the band is not configured.
extern const int g_nBandMin[bandlimits::kBandCount];
extern const int g_nBandMax[bandlimits::kBandCount];
extern int g_nBandLow[bandlimits::kBandCount];
extern int g_nBandHigh[bandlimits::kBandCount];
// Both current limits lie inside the fixed band; the work-mode switch decides by it.
extern bool g_bBandValid[bandlimits::kBandCount];

// The first configured band whose range holds f, or -1.
int FindBand(int f);
// Both in the same configured band, or both in none.
bool SameBand(int f1, int f2);
// The first band whose current limits are both set, or -1.
int FirstBand();
// Lower limit of FirstBand(); nothing when no band is configured, so callers keep what they have.
std::optional<int> firstBandLow();
void UpdateBandValidity();

// Takes the receive ranges from the image's band entries, without the valid flags (the channel
// list does this on every load).
void readBandRanges(const ImageBytes &image);
// Takes the current band limits from the image's band entries and updates the valid flags; the
// main frame then shows BandText() in the status bar.
void ReadBandLimits(const ImageBytes &image);

// The text of the status bar's band pane for the current band limits ("\t136-174MHz;\t400-470MHz");
// empty when no band is configured.
QString BandText();

// The start-up state: all three bands configured over their full range, only the first valid.
void resetBandTable();

// Band limits of Default.dat and Factory.dat: the first band over its full range, the others empty.
void writeBandFactoryValues(ImageBytes &image);
