#pragma once

#include "image/image.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// The encryption keys as the Encrypt tab edits them. Each row remembers the slot it was loaded
// from, so that a store, which writes the keys as a run from slot 0, can move every channel's and
// VFO's key number along with its key.

struct KeyRow
{
    int slot = -1;   // the slot it was loaded from; -1 for a key added since
    QString text;    // four hex digits as shown
};

// Every key of the mask, in slot order (a mask with gaps loses none of them).
std::vector<KeyRow> loadKeyRows(const ImageBytes &image);
// The slots that hold a key, as a mask.
uint16_t keySlotsInUse(const ImageBytes &image);

// The characters of a key as shown and typed: the hex digits, upper case.
QString keyDigitChars();

// A new key: four hex digits from the system's random source.
QString newRandomKey();

// The end of an edit of a key: an empty text or one with a character that is no hex digit is
// refused; any other is padded with "F" to four digits.
std::optional<QString> keyEdit(const QString &text);

// The store: the rows written to slots 0..n-1 with the mask of n keys; every channel and VFO key
// number follows its key to its new slot, or becomes 0 when its key was deleted or when it named
// no key and its slot now holds one. Slots that held a key at the last load or store and hold
// none now are zeroed, so no deleted key stays behind. slotsInUse is the mask of that load or
// store; the rows' slots become their new ones, and the new mask is returned.
uint16_t storeKeys(ImageBytes &image, std::vector<KeyRow> &rows, uint16_t slotsInUse);
