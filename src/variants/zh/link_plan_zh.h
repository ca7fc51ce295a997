#pragma once

#include "link/link_transfer.h"

#include <cstdint>
#include <optional>

namespace zhlink {

// The radio's band as its identification reply gives it, in 10 Hz.
struct RadioBand
{
    uint32_t lower;
    uint32_t upper;
    bool operator==(const RadioBand &) const = default;
};

// Bytes 12-13 and 14-15 of the reply (low byte first) are the lower and upper limit in whole MHz.
// Nothing unless the whole reply arrived and 0 < lower <= upper <= 999 MHz.
std::optional<RadioBand> radioBandFromIdent(const radiolink::IdentReply &ident, int identLength);

// After a complete read: a radio without a lower limit in its identity block gets the band of its
// identification there; otherwise, or without a usable band, the block stays as read.
void fillRadioBandLimits(ImageBytes &image, const radiolink::IdentReply &ident, int identLength);

const radiolink::LinkPlan &chineseLinkPlan();

} // namespace zhlink
