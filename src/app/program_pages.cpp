#include "app/program_pages.h"

#include "channels/channel_list/program_view.h"
#include "channels/vfo/vfo_view.h"

void RegisterProgramPages()
{
    registerChannelListPage();
    registerVfoPage();
}
