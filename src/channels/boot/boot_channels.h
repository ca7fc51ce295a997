#pragma once

#include "image/image.h"

#include <cstdint>
#include <vector>

struct BandTable;

// The boot channel lists of the Boot page: "None", then the channels whose receive frequency lies
// in a configured band.
namespace boot {

std::vector<int> channelChoices(const ImageBytes &image, const BandTable &bands);
// The entry a stored boot channel selects: that channel's own entry, else "None" (0).
int channelEntry(const std::vector<int> &choices, uint16_t channel);
// What an entry stores: the channel, or 0 for "None".
uint16_t channelValue(const std::vector<int> &choices, int entry);

} // namespace boot
