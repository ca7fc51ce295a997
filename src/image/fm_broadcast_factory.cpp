#include "image/fm_broadcast_layout.h"

// Both switches off; the twenty entries step through the band a megahertz apart.
void writeFmBroadcastFactoryValues(ImageBytes &image)
{
    setU8(image, fmBroadcast::switch1, 0);
    setU8(image, fmBroadcast::selected, 1);
    setU8(image, fmBroadcast::switch2, 0);
    for (int i = 0; i < fmBroadcast::kEntryCount; ++i)
        setU16(image, fmBroadcast::frequency.record(i, 2), uint16_t(8800 + 100 * i));  // 88.00..107.00 MHz
}
