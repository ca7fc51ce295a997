/*
 * Describes the boot bytes of the image as a RegionInfo, giving their extent, the fields they
 * contain and two derive hooks. When a channel is stored, the hook replaces any boot channel that
 * does not name a channel in use and sets reserved87. At every store pass, the hook clears the
 * other reserved bytes and writes the profession and single-work bits from the context.
 */
#include "channels/boot/boot_layout.h"

#include "channels/channel_record.h"
#include "channels/channel_region.h"
#include "image/regions.h"

namespace {

using namespace boot;

// A boot channel must name a channel in use; anything else falls back to the first valid one.
void repairBootChannel(ImageBytes &image, const FieldSpec &f, int firstValid)
{
    const int v = readField(image, f);
    // Here a record counts as empty whether its marker is FF or zero.
    if (isChannelNumber(v) && isChannelInUse(image, v, EmptyMarker::FFOrZero))
        return;
    writeField(image, f, uint16_t(firstValid));
}

void repairBootChannels(ImageBytes &image, const DeriveContext &context)
{
    const int firstValid = FirstValidChannel(image, context.bands);
    writeField(image, reserved87, 0xFF);
    repairBootChannel(image, bootChannelA, firstValid);
    repairBootChannel(image, bootChannelB, firstValid);
}

void writeModes(ImageBytes &image, const DeriveContext &context)
{
    for (const FieldSpec *cleared : {&reserved88, &reserved89, &reserved8A, &reserved8F})
        writeField(image, *cleared, 0);
    writeField(image, professionMode, context.professionMode ? 1 : 0);
    // The single-work bit is the inverse of dual mode: dual mode writes 0 and single mode writes
    // 1.
    writeField(image, singleWorkMode, context.dualMode ? 0 : 1);
}

constexpr const FieldSpec *kBootFields[] = {&workMode,     &mainSide,     &aMachine,   &bMachine,   &professionMode,
                                            &singleWorkMode, &bootChannelA, &bootChannelB, &reserved87, &reserved88,
                                            &reserved89,   &reserved8A,   &reserved8F};
constexpr ImageField kBootExtent[] = {region::boot, region::bootReserved};

} // namespace

const RegionInfo bootRegion{
    .name = "Boot",
    .extent = kBootExtent,
    .fields = kBootFields,
    .deriveOnChannelStore = repairBootChannels,
    .deriveOnStorePass = writeModes,
};
