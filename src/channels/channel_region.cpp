#include "channels/channel_region.h"

#include "channels/channel_record.h"
#include "image/encodings.h"
#include "image/regions.h"

#include <algorithm>

namespace {

void setMapBit(ImageBytes &image, ImageField map, int n)
{
    image[map.addr + (n - 1) / 8] |= uint8_t(1u << ((n - 1) % 8));
}

// A VFO frequency outside every band becomes the first band's lower limit, receive and transmit.
void repairVfoFrequency(ImageBytes &image, int vfo, const BandTable &bands)
{
    // With no band configured there is no frequency to take; the VFO keeps its own.
    const std::optional<int> low = bands.firstBandLow();
    uint8_t *rec = vfoRecord(image, vfo);
    if (!low || FrequencyBand(rec + chan::rxFreq.addr, bands) >= 0)
        return;
    EncodeBcdFrequency(rec + chan::rxFreq.addr, uint32_t(*low));
    std::copy_n(rec + chan::rxFreq.addr, kBcdFrequencySize, rec + chan::txFreq.addr);
}

// The channel-valid and scan-add bitmaps, one bit per channel in a configured band.
void deriveChannelMaps(ImageBytes &image, const DeriveContext &context)
{
    fillField(image, region::channelValidMap, 0);
    fillField(image, region::scanAddMap, 0);
    for (int n = 1; n <= chan::kChannelCount; ++n) {
        const uint8_t *rec = channelRecord(image, n);
        if (FrequencyBand(rec + chan::rxFreq.addr, context.bands) < 0)
            continue;
        setMapBit(image, region::channelValidMap, n);
        if (chan::getBits(rec, chan::scanAdd))
            setMapBit(image, region::scanAddMap, n);
    }
    repairVfoFrequency(image, 0, context.bands);
    repairVfoFrequency(image, 1, context.bands);
}

void writeChannelFactory(ImageBlocks blocks) { writeChannelFactoryValues(blocks.image); }

constexpr ImageField kChannelExtent[] = {region::channels,        region::vfo,            region::channelValidMap,
                                         region::scanAddMap,      region::channelAliases};

} // namespace

int FrequencyBand(const uint8_t *freqField, const BandTable &bands)
{
    // FF FF FF FF decodes to 1666 MHz; a band whose upper limit was read unchecked could take it.
    if (IsFrequencyAbsent(freqField))
        return -1;
    return bands.findBand(int(DecodeBcdFrequency(freqField)));
}

int FirstValidChannel(const ImageBytes &image, const BandTable &bands)
{
    for (int n = 1; n <= chan::kChannelCount; ++n)
        if (FrequencyBand(channelRecord(image, n) + chan::rxFreq.addr, bands) >= 0)
            return n;
    return 0;
}

const RegionInfo channelRegion{
    .name = "Channels",
    .extent = kChannelExtent,
    .factory = writeChannelFactory,
    .deriveOnStorePass = deriveChannelMaps,
};
