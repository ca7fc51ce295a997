/*
 * Gathers every region of the image into one fixed list and installs it. Also builds the
 * derived-data context from the current band table and the two mode flags.
 */
#include "app/program_regions.h"

#include "app/app_globals.h"
#include "channels/boot/boot_layout.h"
#include "channels/channel_region.h"
#include "channels/scan/scan_layout.h"
#include "image/band_table.h"
#include "image/fm_broadcast_layout.h"
#include "link/model/identity_layout.h"
#include "settings/alarm/alarm_layout.h"
#include "settings/boot_password/boot_password_layout.h"
#include "settings/gps/gps_layout.h"
#include "settings/key/key_layout.h"
#include "settings/menu/menu_layout.h"
#include "settings/one_key/one_key_layout.h"
#include "settings/option/option_layout.h"
#include "settings/tone_light/tone_light_layout.h"
#include "signalling/dpmr/dpmr_layout.h"
#include "signalling/dtmf/dtmf_layout.h"
#include "signalling/five_tone/five_tone_layout.h"
#include "signalling/two_tone/two_tone_layout.h"

namespace {

// A new region adds its line here.
const RegionInfo *const kProgramRegions[] = {
    &channelRegion,   &bandLimitsRegion, &optionRegion,  &bootPasswordRegion, &toneLightRegion,         &keyRegion,
    &menuRegion,      &oneKeyRegion,     &scanRegion,    &bootRegion,         &gpsRegion,               &alarmRegion,
    &loneWorkerRegion, &dpmrBasicRegion, &contactRegion, &dtmfRegion,         &twoToneRegion,           &twoToneNamesRegion,
    &fiveToneRegion,  &fiveToneStandardsRegion, &fmBroadcastRegion,
    &identityRegion,
    &messageRegion,
};

} // namespace

// The whole array is passed at once. A region missing from kProgramRegions takes no part in the
// factory values, the validation or the derived data.
void InstallProgramRegions() { InstallRegions(kProgramRegions); }

// Profession or Dual mode is on only when its stored flag is exactly 1; any other value counts as
// Amateur or Single.
DeriveContext programDeriveContext() { return {g_bandTable, g_bProfessionMode == 1, g_bDualMode == 1}; }
