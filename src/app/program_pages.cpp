/*
 * Registers the program's twelve pages with the main frame by calling each page's own registration
 * function. Start-up calls it once, before the main frame is built. A page left out here is never
 * registered.
 */
#include "app/program_pages.h"

#include "channels/boot/boot_info_view.h"
#include "channels/channel_list/program_view.h"
#include "channels/scan/scan_info_view.h"
#include "channels/vfo/vfo_view.h"
#include "link/model/model_view.h"
#include "settings/alarm/alarm_view.h"
#include "settings/basic/basic_setting_view.h"
#include "settings/gps/gps_view.h"
#include "signalling/dpmr/dpmr_param_view.h"
#include "signalling/dtmf/dtmf_view.h"
#include "signalling/five_tone/five_tone_view.h"
#include "signalling/two_tone/two_tone_view.h"

void RegisterProgramPages()
{
    registerChannelListPage();
    registerVfoPage();
    registerBasicPage();
    registerScanPage();
    registerModelPage();
    registerGpsPage();
    registerAlarmPage();
    registerBootPage();
    registerDtmfPage();
    registerTwoTonePage();
    registerFiveTonePage();
    registerDpmrPage();
}
