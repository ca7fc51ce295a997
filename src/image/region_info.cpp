/*
 * Holds the installed region list as a non-owning span, so the caller's list must outlive it, and
 * walks that list to check where fields lie and to write factory values region by region.
 */
#include "image/region_info.h"

namespace {

std::span<const RegionInfo *const> g_regions;

bool inside(ImageField outer, ImageField inner)
{
    return inner.addr >= outer.addr && inner.end() <= outer.end();
}

} // namespace

void InstallRegions(std::span<const RegionInfo *const> regions) { g_regions = regions; }

std::span<const RegionInfo *const> installedRegions() { return g_regions; }

bool fieldInsideRegion(const RegionInfo &region, const FieldSpec &f)
{
    if (f.block != region.block)
        return false;
    for (int i = 0; i < f.count; ++i) {
        const ImageField at = f.record(i).at;
        bool found = false;
        for (const ImageField &outer : region.extent)
            found = found || inside(outer, at);
        if (!found)
            return false;
    }
    return true;
}

void writeRegionFactories(ImageBlocks blocks)
{
    for (const RegionInfo *region : installedRegions()) {
        for (const FieldSpec *f : region->fields)
            writeFieldFactory(blocks, *f);
        if (region->factory)
            region->factory(blocks);
    }
}
