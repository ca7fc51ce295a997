#pragma once

#include "image/image.h"

#include <cstdint>
#include <vector>

// The priority and special channel lists of the Scan page: "None", then the channels in use.
namespace scan {

// The channels in use, in channel order.
std::vector<int> channelChoices(const ImageBytes &image);
// The entry a stored reference selects: 0 ("None") for 0xFFFF and anything outside 1..256, the
// entry of exactly that channel, or -1 when the channel is not in use (the list then shows no
// selection and stores none).
int channelEntry(const std::vector<int> &choices, uint16_t ref);
// What an entry stores: the channel, or 0xFFFF for "None" and no selection.
uint16_t channelRef(const std::vector<int> &choices, int entry);

// The special channel counts only for the transmit mode "Special Ch": enabled then, and moved
// from "None" to the first channel in use. Returns the entry to show.
int specialChannelEntry(int txMode, int entry, int choiceCount);
bool specialChannelEnabled(int txMode);

} // namespace scan
