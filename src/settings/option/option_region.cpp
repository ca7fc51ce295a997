#include "settings/option/option_layout.h"

#include "image/regions.h"

namespace {

using namespace options;

constexpr const FieldSpec *kOptionFields[] = {
    &sql,           &batterySaver,  &saverDelay, &lampTime,     &lampBrightness, &autoLockTime, &lockListKeys,
    &lockListPanel, &apo,           &dualTime,   &lockLampFlags, &ste,           &keyLock,      &lampMode,
    &powerOnFlags,  &powerOnType,   &fmMonitor,  &ani,          &dualTxChannel,  &dualMode,     &language,
    &powerOnText,   &tot,           &totPreAlert, &totRekey,    &totReset,       &vox,          &voxSense,
    &voxDelay,
};
constexpr ImageField kOptionExtent[] = {region::options};

constexpr const FieldSpec *kBootPasswordFields[] = {&bootPassword::allow, &bootPassword::digits};
constexpr ImageField kBootPasswordExtent[] = {region::powerOnPassword};

} // namespace

const RegionInfo optionRegion{
    .name = "Option",
    .extent = kOptionExtent,
    .fields = kOptionFields,
    .section = ValidationSection::Basic,
};

const RegionInfo bootPasswordRegion{
    .name = "Boot password",
    .extent = kBootPasswordExtent,
    .fields = kBootPasswordFields,
};
