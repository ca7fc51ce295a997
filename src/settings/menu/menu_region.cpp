/*
 * Registers the Menu tab's single field, the reset time, and its byte under the Basic validation
 * section.
 */
#include "settings/menu/menu_layout.h"

#include "image/regions.h"

namespace {

constexpr const FieldSpec *kMenuFields[] = {&menu::resetTime};
constexpr ImageField kMenuExtent[] = {region::menuResetTime};

} // namespace

const RegionInfo menuRegion{
    .name = "Menu",
    .extent = kMenuExtent,
    .fields = kMenuFields,
    .section = ValidationSection::Basic,
};
