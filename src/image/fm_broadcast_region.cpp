/*
 * Registers the FM broadcast list as a region: its byte extent, its four fields for the FmList
 * validation section, and a writer for factory frequencies.
 */
#include "image/fm_broadcast_layout.h"

#include "image/regions.h"

namespace {

using namespace fmBroadcast;

// The twenty entries step through the band a megahertz apart: 88.00..107.00 MHz.
void writeFmFactory(ImageBlocks blocks)
{
    // Record i gets 8800 + 100·i tens of kHz, so entry 0 is 88.00 MHz and entry 19 is 107.00 MHz,
    // inside the field's 6500..10800 range.
    for (int i = 0; i < kEntryCount; ++i)
        writeField(blocks, frequency.record(i), uint16_t(8800 + 100 * i));
}

constexpr const FieldSpec *kFmFields[] = {&switch1, &selected, &switch2, &frequency};
constexpr ImageField kFmExtent[] = {region::fmBroadcast};

} // namespace

const RegionInfo fmBroadcastRegion{
    .name = "FM broadcast",
    .extent = kFmExtent,
    .fields = kFmFields,
    .section = ValidationSection::FmList,
    .factory = writeFmFactory,
};
