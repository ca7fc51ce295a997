#include "variants/zh/page_rules_zh.h"

#include "channels/channel_rules.h"

namespace {

const char *const kSignalTypes[] = {"无", "DTMF", "两音", "五音"};
const char *const kAnalogBusy[] = {"关", "禁发", "亚音"};
const char *const kDigitalBusy[] = {"关", "载波", "色码"};
const char *const kPttIds[] = {"无", "PTT ID 1", "PTT ID 2", "PTT ID 3", "PTT ID 4", "五音"};

// The busy lock by tone needs a tone on either side.
bool offersToneBusyLock(bool rxTone, bool txTone) { return rxTone || txTone; }

} // namespace

namespace zhpages {

const ChannelListRules &channelListRules()
{
    // DTMF keeps "None" alone; a 5-tone channel chooses among eight systems. The PTT ID list holds
    // all six entries whatever the signal.
    static const ChannelListRules zh{
        "无", "关", kSignalTypes, kAnalogBusy, kDigitalBusy, kPttIds, {0, 0, 4, 8}, false, offersToneBusyLock,
    };
    return zh;
}

const ChannelGridRules &channelGridRules()
{
    static const ChannelGridRules zh{false, true, false, false};
    return zh;
}

const BandDialogRules &bandDialogRules()
{
    static const BandDialogRules zh{false, false};
    return zh;
}

} // namespace zhpages
