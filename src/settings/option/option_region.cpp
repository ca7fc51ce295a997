/*
 * Registers the Option region for the Basic validation section. It lists the options fields,
 * including the raw byte views and the spare bits, and covers the image range region::options.
 */
#include "settings/option/option_layout.h"

#include "image/regions.h"

namespace {

using namespace options;

// In address order, with each whole byte before the bits cut from it.
constexpr const FieldSpec *kOptionFields[] = {
    &sql,           &batterySaver,  &saverDelay, &lampTime,     &lampBrightness, &autoLockTime, &lockListKeys,
    &lockPtt,       &lockSk1,       &lockSk2,    &lockSk3,      &lockTk,         &lockKeysSpare, &lockListPanel,
    &lockP1,        &lockP2,        &lockP3,     &lockP4,       &lockKeypad,     &lockKnobs,    &lockPanelSpare,
    &apo,           &dualTime,   &lockLampFlags, &ste,           &keyLock,      &lampMode,
    &powerOnFlags,  &powerOnType,   &fmMonitor,  &ani,          &dualTxChannel,  &dualMode,     &language,
    &powerOnText,   &tot,           &totPreAlert, &totRekey,    &totReset,       &vox,          &voxSense,
    &voxDelay,
};
constexpr ImageField kOptionExtent[] = {region::options};

} // namespace

const RegionInfo optionRegion{
    .name = "Option",
    .extent = kOptionExtent,
    .fields = kOptionFields,
    .section = ValidationSection::Basic,
};
