#include "app/program_pages.h"

#include "channels/channel_list/program_view.h"
#include "signalling/dpmr/dpmr_param_view.h"

void RegisterProgramPages()
{
    registerChannelListPage();
    registerDpmrPage();
}
