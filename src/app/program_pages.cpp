#include "app/program_pages.h"

#include "channels/channel_list/program_view.h"
#include "settings/basic/basic_setting_view.h"

void RegisterProgramPages()
{
    registerChannelListPage();
    registerBasicPage();
}
