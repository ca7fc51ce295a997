/*
 * Describes the Scan region: its extent, the fields validated in the Scan section, and a step run
 * when channels are stored. That step passes both channel references, special and priority, to
 * clearDanglingChannelRef.
 */
#include "channels/scan/scan_layout.h"

#include "channels/channel_record.h"
#include "image/regions.h"

namespace {

using namespace scan;

void repairScanChannels(ImageBytes &image, const DeriveContext &)
{
    clearDanglingChannelRef(image, specialChannel.at);
    clearDanglingChannelRef(image, priorityChannel.at);
}

constexpr const FieldSpec *kScanFields[] = {&mode,    &remainTime, &resumeDelay,     &beepFlags,     &endBeep,
                                            &beginBeep, &txMode,   &priorityChannel, &specialChannel};
constexpr ImageField kScanExtent[] = {region::scan};

} // namespace

const RegionInfo scanRegion{
    .name = "Scan",
    .extent = kScanExtent,
    .fields = kScanFields,
    .section = ValidationSection::Scan,
    .deriveOnChannelStore = repairScanChannels,
};
