/*
 * Runs the derive steps that each installed region registers, over the image in place: first every
 * channel-store step, then, in DeriveImageMaps, every store-pass step.
 */
#include "image/derived_data.h"

void ComputeDerivedImageData(ImageBytes &image, const DeriveContext &context)
{
    for (const RegionInfo *region : installedRegions())
        if (region->deriveOnChannelStore)
            region->deriveOnChannelStore(image, context);
}

void DeriveImageMaps(ImageBytes &image, const DeriveContext &context)
{
    ComputeDerivedImageData(image, context);
    for (const RegionInfo *region : installedRegions())
        if (region->deriveOnStorePass)
            region->deriveOnStorePass(image, context);
}
