/*
 * Describes the GPS region as its image extent, its five fields, and the validation section that
 * checks it.
 */
#include "settings/gps/gps_layout.h"

#include "image/regions.h"

namespace {

constexpr const FieldSpec *kGpsFields[] = {&gps::enabled, &gps::zone, &gps::zoneSetting, &gps::speedUnit, &gps::updateTime};
constexpr ImageField kGpsExtent[] = {region::gps};

} // namespace

const RegionInfo gpsRegion{
    .name = "GPS",
    .extent = kGpsExtent,
    .fields = kGpsFields,
    .section = ValidationSection::Gps,
};
