#pragma once

struct AlarmPageRules;
struct BandDialogRules;
struct ChannelGridRules;
struct ChannelListRules;
struct KeyRules;
struct OptionRules;

// The page rules of the Chinese build.
namespace zhpages {

const KeyRules &keyRules();
const OptionRules &optionRules();
const AlarmPageRules &alarmRules();
const ChannelListRules &channelListRules();
const ChannelGridRules &channelGridRules();
const BandDialogRules &bandDialogRules();

} // namespace zhpages
