/*
 * Builds the boot channel choices: the channel numbers, in ascending order, whose receive
 * frequency falls in a configured band. It also maps between a stored boot channel and a list
 * entry, where entry 0 is "None" and entry i is choices[i-1].
 */
#include "channels/boot/boot_channels.h"

#include "channels/channel_record.h"
#include "channels/channel_region.h"

#include <algorithm>

namespace boot {

std::vector<int> channelChoices(const ImageBytes &image, const BandTable &bands)
{
    std::vector<int> choices;
    for (int n = 1; n <= chan::kChannelCount; ++n)
        if (FrequencyBand(channelRecord(image, n) + chan::rxFreq.addr, bands) >= 0)
            choices.push_back(n);
    return choices;
}

int channelEntry(const std::vector<int> &choices, uint16_t channel)
{
    const auto it = std::find(choices.begin(), choices.end(), int(channel));
    // For example, with choices {3, 7}, channel 7 gives entry 2, and channel 5 (not offered) gives
    // 0.
    return it == choices.end() ? 0 : 1 + int(it - choices.begin());
}

uint16_t channelValue(const std::vector<int> &choices, int entry)
{
    // Out-of-range entries, including -1 when nothing is selected, store 0.
    return entry >= 1 && entry <= int(choices.size()) ? uint16_t(choices[std::size_t(entry - 1)]) : 0;
}

} // namespace boot
