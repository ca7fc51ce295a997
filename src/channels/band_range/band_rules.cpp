/*
 * Converts the image's band entries into an editable grid and applies the dialog's rules to each
 * typed cell and to the whole grid. It then writes the result back to the image and the band
 * table. Each band's fixed range comes from g_nBandMin and g_nBandMax. A receive lower limit of 0
 * marks a band as unconfigured, and such bands pass through normalising untouched.
 */
#include "channels/band_range/band_rules.h"

#include "app/access_codes.h"
#include "image/encodings.h"
#include "variants/variant.h"

#include <algorithm>
#include <limits>

using bandlimits::kBandCount;
using bandlimits::kLimitCount;

int g_bBandEditUnlocked = 0;

bool bandEditCodeMatches(const QString &text)
{
    // Builds that ask for it compare exactly, so there a code typed in the wrong case is refused.
    if (variant().accessCodeDefaults().bandEditMatchesCase)
        return text == g_strBandEditCode;
    return accessCodeMatches(text, g_strBandEditCode);
}

BandGrid readBandGrid(const ImageBytes &image)
{
    BandGrid grid{};
    for (int b = 0; b < kBandCount; ++b)
        for (int l = 0; l < kLimitCount; ++l) {
            const ImageField f = bandlimits::limit(b, l);
            grid[b][l] = bandlimits::isLimitEmpty(image, f) ? 0 : DecodeBcdFrequency(image, f);
        }
    return grid;
}

QString bandCellText(uint32_t value) { return value == 0 ? QString() : frequencyToText(value); }

// Text that does not parse gives the largest uint32 value, which lies above every band's int
// maximum. A negative value gives 0.
uint32_t bandCellValue(const QString &text)
{
    constexpr uint32_t kLargest = std::numeric_limits<uint32_t>::max();
    const ScaledNumber n = parseScaledDecimal(text, 5, kLargest);
    if (!n.ok())
        return kLargest;
    return n.value < 0 ? 0 : uint32_t(n.value);
}

void NormalizeBands(BandGrid &grid)
{
    for (int b = 0; b < kBandCount; ++b) {
        auto &row = grid[b];
        if (row[bandcol::RxLower] == 0)
            continue;
        const uint32_t min = uint32_t(g_nBandMin[b]);
        const uint32_t max = uint32_t(g_nBandMax[b]);
        uint32_t lo = row[bandcol::RxLower];
        uint32_t hi = row[bandcol::RxUpper];
        // For example, with a fixed range of 100 to 200, receive limits 150 and 120 become 100 and
        // 120, because the inverted lower limit falls to the band's start. A transmit lower limit
        // of 90 then rises to 100.
        if (lo >= hi)
            lo = min;
        if (lo < min || lo >= max)
            lo = min;
        if (!(min < hi && hi <= max))
            hi = max;
        row[bandcol::RxLower] = lo;
        row[bandcol::RxUpper] = hi;
        uint32_t &tlo = row[bandcol::TxLower];
        uint32_t &thi = row[bandcol::TxUpper];
        // A transmit limit of 0 stays empty; only a limit that is set gets pulled into the receive
        // pair.
        if (tlo != 0 && (tlo < lo || tlo > hi))
            tlo = lo;
        if (thi != 0 && (thi < lo || thi > hi))
            thi = hi;
    }
}

void CheckBandCell(BandGrid &grid, int band, int limit, const QString &text)
{
    auto &row = grid[band];
    const bool transmit = limit >= bandcol::TxLower;
    const int lower = transmit ? bandcol::TxLower : bandcol::RxLower;
    const int upper = lower + 1;
    const uint32_t min = uint32_t(g_nBandMin[band]);
    const uint32_t max = uint32_t(g_nBandMax[band]);

    if (text.isEmpty()) {
        if (transmit) {
            row[bandcol::TxLower] = row[bandcol::TxUpper] = 0;
            return;
        }
        // The last configured band stays.
        bool othersEmpty = true;
        for (int b = 0; b < kBandCount; ++b)
            othersEmpty = othersEmpty && (b == band || grid[b][bandcol::RxLower] == 0);
        if (!othersEmpty)
            row.fill(0);
        return;
    }

    uint32_t lo = row[lower];
    uint32_t hi = row[upper];
    if (limit == lower) {
        // When the pair is empty, the typed text is ignored and the whole fixed range is filled
        // in.
        if (lo == 0 && hi == 0) {
            row[lower] = min;
            row[upper] = max;
            return;
        }
        lo = bandCellValue(text);
        // Both ends are rounded before they are compared, but only the edited end is written back;
        // the other end keeps its stored value.
        RoundToRaster(lo);
        RoundToRaster(hi);
        if (lo >= hi)
            lo = min;
        if (lo < min || lo >= max)
            lo = min;
        row[lower] = lo;
    } else {
        hi = bandCellValue(text);
        RoundToRaster(lo);
        RoundToRaster(hi);
        // An upper limit that is not above the lower one becomes the band's top, rather than the
        // two limits being swapped.
        if (lo >= hi)
            hi = max;
        if (!(min < hi && hi <= max))
            hi = max;
        row[upper] = hi;
    }
}

std::array<bool, kBandCount> validBands(BandGrid grid)
{
    NormalizeBands(grid);
    std::array<bool, kBandCount> valid{};
    for (int b = 0; b < kBandCount; ++b) {
        // The limit is clamped to INT_MAX before it is compared with the int band range, so a huge
        // value stays out of range instead of wrapping to a negative number.
        const int lo = int(std::min<uint32_t>(grid[b][bandcol::RxLower], uint32_t(std::numeric_limits<int>::max())));
        valid[b] = g_nBandMin[b] <= lo && lo <= g_nBandMax[b];
    }
    return valid;
}

bool breaksSingleBandRule(const BandGrid &grid, bool dualMode)
{
    if (dualMode)
        return false;
    const auto valid = validBands(grid);
    // Two or more valid bands break the rule; zero or one valid band is accepted.
    return std::count(valid.begin(), valid.end(), true) > 1;
}

void SaveBands(BandGrid grid, ImageBytes &image, BandTable &bands)
{
    NormalizeBands(grid);
    const auto valid = validBands(grid);
    for (int b = 0; b < kBandCount; ++b) {
        bands.valid[b] = valid[b];
        // The band table receives the normalised receive limits even for bands that are not valid.
        bands.low[b] = int(grid[b][bandcol::RxLower]);
        bands.high[b] = int(grid[b][bandcol::RxUpper]);
        // A value too wide for 8 digits (bytes that were no BCD) leaves its bytes as they were.
        for (int l = 0; l < kLimitCount; ++l)
            EncodeBcdFrequency(image, bandlimits::limit(b, l), grid[b][l]);
    }
}
