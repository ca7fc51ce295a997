#include "app/program_pages.h"

#include "channels/channel_list/program_view.h"
#include "settings/basic/basic_setting_view.h"
#include "signalling/dtmf/dtmf_view.h"
#include "signalling/five_tone/five_tone_view.h"
#include "signalling/two_tone/two_tone_view.h"

void RegisterProgramPages()
{
    registerChannelListPage();
    registerBasicPage();
    registerDtmfPage();
    registerTwoTonePage();
    registerFiveTonePage();
}
