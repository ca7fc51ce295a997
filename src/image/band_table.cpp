/*
 * Holds the program's band table: the fixed bands that bound every frequency, and the receive
 * ranges configured in the image, all in 10 Hz units. The ranges are read from the image's
 * band-limit entries; an entry whose upper limit is empty, or whose lower limit falls outside its
 * fixed band, configures nothing, and its low and high are then 0. The global g_bandTable is the
 * shared state; the old array names are references into it. The same file also writes the factory
 * band limits and registers the band region.
 */
#include "image/band_table.h"

#include "image/encodings.h"

using bandlimits::kBandCount;

const int g_nBandMin[kBandCount] = {13600000, 35000000, 40000000};
const int g_nBandMax[kBandCount] = {17400000, 39999500, 47000000};
BandTable g_bandTable;
// References into g_bandTable, so code that uses these names reads and writes the same storage as
// the table.
int (&g_nBandLow)[kBandCount] = g_bandTable.low;
int (&g_nBandHigh)[kBandCount] = g_bandTable.high;
bool (&g_bBandValid)[kBandCount] = g_bandTable.valid;

bool bandlimits::isLimitEmpty(const ImageBytes &image, ImageField limit)
{
    // Byte 3 holds the most significant BCD pair, so only an erased or cleared entry has 0xFF or
    // 0x00 there.
    const uint8_t top = image[limit.addr + 3];
    return top == 0xFF || top == 0x00;
}

int BandTable::findBand(int f) const
{
    // A band whose low or high is 0 is unconfigured, and is skipped even if f would lie inside it.
    for (int b = 0; b < kBandCount; ++b)
        if (low[b] != 0 && high[b] != 0 && low[b] <= f && f <= high[b])
            return b;
    return -1;
}

int BandTable::firstBand() const
{
    // Unlike findBand, a limit of 0xFFFFFFFF also counts as unset here.
    for (int b = 0; b < kBandCount; ++b)
        if (!IsUnsetValue(uint32_t(low[b])) && !IsUnsetValue(uint32_t(high[b])))
            return b;
    return -1;
}

std::optional<int> BandTable::firstBandLow() const
{
    const int band = firstBand();
    if (band < 0)
        return std::nullopt;
    return low[band];
}

void BandTable::updateValidity()
{
    for (int b = 0; b < kBandCount; ++b)
        valid[b] = g_nBandMin[b] <= low[b] && low[b] <= g_nBandMax[b] && g_nBandMin[b] <= high[b] && high[b] <= g_nBandMax[b];
}

QString BandTable::text() const
{
    QString t;
    for (int b = 0; b < kBandCount; ++b)
        if (low[b] != 0 && high[b] != 0)
            t += QStringLiteral("\t%1-%2MHz;").arg(low[b] / 100000).arg(high[b] / 100000);
    while (t.endsWith(u';'))
        t.chop(1);
    return t;
}

BandTable bandRangesFromImage(const ImageBytes &image, BandTable table)
{
    for (int b = 0; b < kBandCount; ++b) {
        const int lo = int(DecodeBcdFrequency(image, bandlimits::rxLow(b)));
        const int hi = int(DecodeBcdFrequency(image, bandlimits::rxHigh(b)));
        // An erased or cleared upper limit would decode to 1666 MHz or 0 and so widen or break
        // the band: such an entry configures nothing.
        const bool set = !bandlimits::isLimitEmpty(image, bandlimits::rxHigh(b));
        // The lower limit must lie inside the fixed band; the upper limit only has to be set.
        if (set && g_nBandMin[b] <= lo && lo <= g_nBandMax[b]) {
            table.low[b] = lo;
            table.high[b] = hi;
        } else {
            table.low[b] = 0;
            table.high[b] = 0;
        }
    }
    return table;
}

BandTable bandLimitsFromImage(const ImageBytes &image)
{
    BandTable table = bandRangesFromImage(image);
    table.updateValidity();
    return table;
}

// The current table is passed in, so its valid flags survive; only low and high are replaced.
void readBandRanges(const ImageBytes &image) { g_bandTable = bandRangesFromImage(image, g_bandTable); }

void ReadBandLimits(const ImageBytes &image) { g_bandTable = bandLimitsFromImage(image); }

void resetBandTable() { g_bandTable = BandTable{}; }

void writeBandFactoryValues(ImageBytes &image)
{
    // The radios ship for VHF (136-174 MHz) and UHF (400-470 MHz); the 350 MHz entry is cleared.
    fillField(image, region::bandLimits, 0x00);
    // Bands 0 and 2 are written. Limits 0 and 2, the lower limits, get g_nBandMin, and limits 1
    // and 3 get g_nBandMax.
    for (int band : {0, 2})
        for (int limit = 0; limit < bandlimits::kLimitCount; ++limit)
            EncodeBcdFrequency(image, bandlimits::limit(band, limit),
                               uint32_t(limit % 2 == 0 ? g_nBandMin[band] : g_nBandMax[band]));
}

namespace {

constexpr ImageField kBandExtent[] = {region::bandLimits};

} // namespace

const RegionInfo bandLimitsRegion{
    .name = "Band limits",
    .extent = kBandExtent,
    .factory = [](ImageBlocks blocks) { writeBandFactoryValues(blocks.image); },
};
