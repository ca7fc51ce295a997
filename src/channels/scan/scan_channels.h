#pragma once

#include "image/image.h"

#include <cstdint>
#include <vector>

// The priority and special channel lists of the Scan page: "None", then the channels in use.
namespace scan {

// The channels in use, in channel order.
std::vector<int> channelChoices(const ImageBytes &image);
// The entry a stored reference selects: the entry of exactly that channel, else 0 ("None"), also
// for a channel not in use, so that the special channel's move off "None" happens at the load and
// the first save already stores what every later one does.
int channelEntry(const std::vector<int> &choices, uint16_t ref);
// What an entry stores: the channel, or 0xFFFF for "None" and no selection.
uint16_t channelRef(const std::vector<int> &choices, int entry);

// The special channel counts only for the transmit mode "Special Ch": enabled then, and moved
// from "None" to the first channel in use. Returns the entry to show.
int specialChannelEntry(int txMode, int entry, int choiceCount);
bool specialChannelEnabled(int txMode);

} // namespace scan
