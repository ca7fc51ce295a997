/*
 * Maps the Scan page's list entries to stored channel references and back. Entry 0 is "None" and
 * entry k is the k-th channel in use. The special-channel helpers tie that list's enabled state
 * and default entry to the transmit mode.
 */
#include "channels/scan/scan_channels.h"

#include "channels/channel_record.h"

#include <algorithm>

namespace scan {

namespace {
constexpr int kTxModeSpecial = 2;
} // namespace

std::vector<int> channelChoices(const ImageBytes &image)
{
    std::vector<int> choices;
    for (int n = 1; n <= chan::kChannelCount; ++n)
        if (isChannelInUse(image, n, EmptyMarker::FFOrZero))
            choices.push_back(n);
    return choices;
}

int channelEntry(const std::vector<int> &choices, uint16_t ref)
{
    // The choices hold only channels 1..256: 0xFFFF and any other number find none.
    const auto it = std::find(choices.begin(), choices.end(), int(ref));
    // With choices {3, 7, 9}, ref 7 gives entry 2 and ref 4 gives 0.
    return it == choices.end() ? 0 : 1 + int(it - choices.begin());
}

uint16_t channelRef(const std::vector<int> &choices, int entry)
{
    return entry >= 1 && entry <= int(choices.size()) ? uint16_t(choices[std::size_t(entry - 1)]) : kNoChannelRef;
}

bool specialChannelEnabled(int txMode) { return txMode == kTxModeSpecial; }

int specialChannelEntry(int txMode, int entry, int choiceCount)
{
    // An empty choice list leaves the entry at 0, since there is no channel to move to.
    return specialChannelEnabled(txMode) && entry == 0 && choiceCount > 0 ? 1 : entry;
}

} // namespace scan
