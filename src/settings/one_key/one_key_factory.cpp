/*
 * Writes the One Key factory state. Each slot's record is filled with FF, then its mode, list,
 * call type and message are zeroed, which gives the free-slot pattern. The message-use mask is
 * cleared to 0.
 */
#include "settings/one_key/one_key_layout.h"

// Every slot free, so no preset message is in use.
void writeOneKeyFactoryValues(ImageBytes &image)
{
    for (int i = 0; i < oneKey::kEntryCount; ++i) {
        fillField(image, oneKey::entry.record(i, oneKey::kEntryStride), 0xFF);
        setU8(image, oneKey::mode.record(i, oneKey::kEntryStride), oneKey::kFree);
        setU8(image, oneKey::list.record(i, oneKey::kEntryStride), 0);
        setU8(image, oneKey::callType.record(i, oneKey::kEntryStride), 0);
        setU8(image, oneKey::message.record(i, oneKey::kEntryStride), 0);
    }
    setU16(image, oneKey::messageUseMask, 0);
}
