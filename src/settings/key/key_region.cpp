/*
 * Registers the Key tab for the Basic validation section. Its extent is the long-press byte and
 * the function codes; its fields are the long-press time, all sixteen codes and the eight presses
 * the page edits.
 */
#include "settings/key/key_layout.h"

#include "image/regions.h"

namespace {

using namespace key;

constexpr const FieldSpec *kKeyFields[] = {&longPressTime, &functions, &sk1Short, &sk1Long, &sk2Short,
                                           &sk2Long,       &p1Short,   &p1Long,   &p2Short,  &p2Long};
constexpr ImageField kKeyExtent[] = {region::keyLongPress, region::keyFunctions};

} // namespace

const RegionInfo keyRegion{
    .name = "Key",
    .extent = kKeyExtent,
    .fields = kKeyFields,
    .section = ValidationSection::Basic,
};
