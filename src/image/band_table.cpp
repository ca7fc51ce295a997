#include "image/band_table.h"

#include "image/encodings.h"

using bandlimits::kBandCount;

const int g_nBandMin[kBandCount] = {13600000, 35000000, 40000000};
const int g_nBandMax[kBandCount] = {17400000, 39999500, 47000000};
int g_nBandLow[kBandCount] = {13600000, 35000000, 40000000};
int g_nBandHigh[kBandCount] = {17400000, 39999500, 47000000};
bool g_bBandValid[kBandCount] = {true, false, false};

bool bandlimits::isLimitEmpty(const ImageBytes &image, ImageField limit)
{
    const uint8_t top = image[limit.addr + 3];
    return top == 0xFF || top == 0x00;
}

namespace {

bool isConfigured(int band) { return g_nBandLow[band] != 0 && g_nBandHigh[band] != 0; }

} // namespace

int FindBand(int f)
{
    for (int b = 0; b < kBandCount; ++b)
        if (isConfigured(b) && g_nBandLow[b] <= f && f <= g_nBandHigh[b])
            return b;
    return -1;
}

bool SameBand(int f1, int f2) { return FindBand(f1) == FindBand(f2); }

int FirstBand()
{
    for (int b = 0; b < kBandCount; ++b)
        if (!IsUnsetValue(uint32_t(g_nBandLow[b])) && !IsUnsetValue(uint32_t(g_nBandHigh[b])))
            return b;
    return -1;
}

std::optional<int> firstBandLow()
{
    const int band = FirstBand();
    if (band < 0)
        return std::nullopt;
    return g_nBandLow[band];
}

void UpdateBandValidity()
{
    for (int b = 0; b < kBandCount; ++b) {
        g_bBandValid[b] = g_nBandMin[b] <= g_nBandLow[b] && g_nBandLow[b] <= g_nBandMax[b]
                       && g_nBandMin[b] <= g_nBandHigh[b] && g_nBandHigh[b] <= g_nBandMax[b];
    }
}

void readBandRanges(const ImageBytes &image)
{
    for (int b = 0; b < kBandCount; ++b) {
        const int lo = int(DecodeBcdFrequency(image, bandlimits::rxLow(b)));
        const int hi = int(DecodeBcdFrequency(image, bandlimits::rxHigh(b)));
        // An erased or cleared upper limit would decode to 1666 MHz or 0 and so widen or break
        // the band: such an entry configures nothing.
        const bool set = !bandlimits::isLimitEmpty(image, bandlimits::rxHigh(b));
        if (set && g_nBandMin[b] <= lo && lo <= g_nBandMax[b]) {
            g_nBandLow[b] = lo;
            g_nBandHigh[b] = hi;
        } else {
            g_nBandLow[b] = 0;
            g_nBandHigh[b] = 0;
        }
    }
}

void ReadBandLimits(const ImageBytes &image)
{
    readBandRanges(image);
    UpdateBandValidity();
}

QString BandText()
{
    QString text;
    for (int b = 0; b < kBandCount; ++b)
        if (isConfigured(b))
            text += QStringLiteral("\t%1-%2MHz;").arg(g_nBandLow[b] / 100000).arg(g_nBandHigh[b] / 100000);
    while (text.endsWith(u';'))
        text.chop(1);
    return text;
}

void resetBandTable()
{
    for (int b = 0; b < kBandCount; ++b) {
        g_nBandLow[b] = g_nBandMin[b];
        g_nBandHigh[b] = g_nBandMax[b];
        g_bBandValid[b] = b == 0;
    }
}

void writeBandFactoryValues(ImageBytes &image)
{
    // The radios ship for VHF (136-174 MHz) and UHF (400-470 MHz); the 350 MHz entry is cleared.
    fillField(image, region::bandLimits, 0x00);
    for (int band : {0, 2})
        for (int limit = 0; limit < bandlimits::kLimitCount; ++limit)
            EncodeBcdFrequency(image, bandlimits::limit(band, limit),
                               uint32_t(limit % 2 == 0 ? g_nBandMin[band] : g_nBandMax[band]));
}
