#pragma once

#include "image/region_info.h"

// Data the radio needs that no page edits (channel bitmaps, mode bits, tone-detector
// coefficients) and the repair of references to channels that are no longer in use. Each region
// registers its own steps (RegionInfo); these run them over the installed regions, in place.

// The channel page's store: the steps each region runs at the end of every store of the channel
// list (detector coefficients, the 5-tone code clean-up, the boot, scan and alarm channel
// references).
void ComputeDerivedImageData(ImageBytes &image, const DeriveContext &context);

// The main frame's store pass, after every page has stored: everything ComputeDerivedImageData
// brings up to date, so a save or a write is never stale because the channel page happened to be
// closed, then the store-pass steps (channel bitmaps, mode bits, the VFO frequencies).
void DeriveImageMaps(ImageBytes &image, const DeriveContext &context);
