/*
 * Describes the Boot password region as its image extent plus the two fields the page binds, allow
 * and digits.
 */
#include "settings/boot_password/boot_password_layout.h"

#include "image/regions.h"

namespace {

constexpr const FieldSpec *kBootPasswordFields[] = {&bootPassword::allow, &bootPassword::digits};
constexpr ImageField kBootPasswordExtent[] = {region::powerOnPassword};

} // namespace

const RegionInfo bootPasswordRegion{
    .name = "Boot password",
    .extent = kBootPasswordExtent,
    .fields = kBootPasswordFields,
};
