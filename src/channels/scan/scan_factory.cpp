#include "channels/scan/scan_layout.h"

#include "channels/channel_record.h"

// The radio transmits on the channel where the scan began, so it needs no special channel.
void writeScanFactoryValues(ImageBytes &image)
{
    setU8(image, scan::mode, 1);          // "Carrier"
    setU8(image, scan::remainTime, 30);   // 3.0 s
    setU8(image, scan::resumeDelay, 30);  // 3.0 s
    setU8(image, scan::beepFlags, 0);
    setBits(image, scan::endBeep, 1);
    setBits(image, scan::beginBeep, 1);
    setBits(image, scan::txMode, 0);      // "Scan enter ch"
    setU16(image, scan::priorityChannel, kNoChannelRef);
    setU16(image, scan::specialChannel, kNoChannelRef);
}
