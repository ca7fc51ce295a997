#pragma once

#include "image/image.h"
#include "image/region_info.h"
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

// The band table, in 10 Hz units. Min/Max are the fixed bands that bound everything; low/high are
// the receive ranges configured in the image, 0 when the band is not configured; valid says both
// current limits lie inside the fixed band (the work-mode switch decides by it).
extern const int g_nBandMin[bandlimits::kBandCount];
extern const int g_nBandMax[bandlimits::kBandCount];

struct BandTable
{
    int low[bandlimits::kBandCount] = {13600000, 35000000, 40000000};
    int high[bandlimits::kBandCount] = {17400000, 39999500, 47000000};
    bool valid[bandlimits::kBandCount] = {true, false, false};

    // The first configured band whose range holds f, or -1.
    int findBand(int f) const;
    // Both in the same configured band, or both in none.
    bool sameBand(int f1, int f2) const { return findBand(f1) == findBand(f2); }
    // The first band whose current limits are both set, or -1.
    int firstBand() const;
    // Lower limit of firstBand(); nothing when no band is configured, so callers keep what they have.
    std::optional<int> firstBandLow() const;
    void updateValidity();
    // The text of the status bar's band pane ("\t136-174MHz;\t400-470MHz"); empty when no band is
    // configured.
    QString text() const;

    friend bool operator==(const BandTable &, const BandTable &) = default;
};

// The receive ranges of the image's band entries (without the valid flags, which stay as given).
BandTable bandRangesFromImage(const ImageBytes &image, BandTable table = {});
// The band limits of the image's entries with their valid flags.
BandTable bandLimitsFromImage(const ImageBytes &image);

// The program's current band table. The functions below are the program's names for it; core code
// takes a BandTable as a parameter instead.
extern BandTable g_bandTable;
extern int (&g_nBandLow)[bandlimits::kBandCount];
extern int (&g_nBandHigh)[bandlimits::kBandCount];
extern bool (&g_bBandValid)[bandlimits::kBandCount];

inline int FindBand(int f) { return g_bandTable.findBand(f); }
inline bool SameBand(int f1, int f2) { return g_bandTable.sameBand(f1, f2); }
inline int FirstBand() { return g_bandTable.firstBand(); }
inline std::optional<int> firstBandLow() { return g_bandTable.firstBandLow(); }

// Takes the receive ranges from the image's band entries, without the valid flags (the channel
// list does this on every load).
void readBandRanges(const ImageBytes &image);
// Takes the current band limits from the image's band entries and updates the valid flags; the
// main frame then shows BandText() in the status bar.
void ReadBandLimits(const ImageBytes &image);

inline QString BandText() { return g_bandTable.text(); }

// The start-up state: all three bands configured over their full range, only the first valid.
void resetBandTable();

// Band limits of Default.dat and Factory.dat: VHF and UHF over their full range, 350 MHz empty.
void writeBandFactoryValues(ImageBytes &image);

extern const RegionInfo bandLimitsRegion;
