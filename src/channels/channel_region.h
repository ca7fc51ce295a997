#pragma once

#include "image/band_table.h"
#include "image/region_info.h"

// The channel records, the VFO records, the channel aliases and the two channel bitmaps the
// store pass derives from them.

// The band of channel or VFO receive frequency bytes; -1 for an absent frequency.
int FrequencyBand(const uint8_t *freqField, const BandTable &bands);

// The lowest channel whose receive frequency lies in a configured band, 0 when none does.
int FirstValidChannel(const ImageBytes &image, const BandTable &bands);

extern const RegionInfo channelRegion;
