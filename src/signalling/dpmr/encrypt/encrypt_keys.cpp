/*
 * Converts between the key slots of the image and the rows the Encrypt tab edits, and renumbers
 * every channel's and VFO's key reference when a store packs the keys into slots 0..n-1. Each
 * row's slot links a loaded key to its old position; storeKeys builds an old-to-new table from
 * those slots and hands it to remapKeyReferences.
 */
#include "signalling/dpmr/encrypt/encrypt_keys.h"

#include "image/encodings.h"
#include "signalling/dpmr/dpmr_layout.h"
#include "signalling/dpmr/dpmr_references.h"

#include <array>

namespace {

// Bit slot of the mask is set when that slot holds a key.
bool holdsKey(uint16_t mask, int slot) { return (mask >> slot) & 1u; }

uint8_t hexPair(QChar high, QChar low)
{
    const int h = HexCharToValue(high);
    const int l = HexCharToValue(low);
    // A character that is no hex digit counts as 15, the same as the 'F' padding; "A1" gives 0xA1.
    return uint8_t(((h == kNoDigit ? 15 : h) << 4) | (l == kNoDigit ? 15 : l));
}

} // namespace

QString keyDigitChars() { return QStringLiteral("0123456789ABCDEF"); }

uint16_t keySlotsInUse(const ImageBytes &image) { return readField(image, dpmr::keyMask); }

std::vector<KeyRow> loadKeyRows(const ImageBytes &image)
{
    std::vector<KeyRow> rows;
    const uint16_t mask = keySlotsInUse(image);
    for (int s = 0; s < dpmr::kKeySlotCount; ++s) {
        if (!holdsKey(mask, s))
            continue;
        const uint8_t *key = fieldPtr(image, dpmr::key.record(s).at);
        // The two key bytes give four upper-case hex digits: {0x0A, 0xB3} shows as "0AB3".
        rows.push_back({s, QStringLiteral("%1%2").arg(key[0], 2, 16, QChar(u'0')).arg(key[1], 2, 16, QChar(u'0')).toUpper()});
    }
    return rows;
}

QString newRandomKey() { return RandomString(keyDigitChars(), dpmr::kKeyDigits); }

std::optional<QString> keyEdit(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    const QString digits = keyDigitChars();
    for (QChar c : text)
        if (!digits.contains(c.toUpper()))
            return std::nullopt;
    QString key = text;
    FitString(key, u'F', dpmr::kKeyDigits, false);
    return key;
}

uint16_t storeKeys(ImageBytes &image, std::vector<KeyRow> &rows, uint16_t slotsInUse)
{
    // Rows beyond the slot count are not stored.
    const int n = int(std::min<std::size_t>(rows.size(), dpmr::kKeySlotCount));

    std::array<uint8_t, dpmr::kKeySlotCount + 1> newNumber{};
    // Number v keeps its value only when slot v-1 held no key at the last load or store and lies
    // beyond the new run; any other number starts as 0. With slotsInUse 0b1011 and n = 2, numbers
    // 1, 2 and 4 start as 0 while 3 stays 3.
    for (int v = 1; v <= dpmr::kKeySlotCount; ++v)
        newNumber[std::size_t(v)] = !holdsKey(slotsInUse, v - 1) && v > n ? uint8_t(v) : 0;
    // Loaded keys then carry their channels along: continuing the example, rows loaded from slots
    // 3 and 0 set newNumber[4] = 1 and newNumber[1] = 2, so the key of slot 1 has been deleted and
    // its number 2 becomes 0.
    for (int i = 0; i < n; ++i)
        if (rows[std::size_t(i)].slot >= 0)
            newNumber[std::size_t(rows[std::size_t(i)].slot + 1)] = uint8_t(i + 1);

    // Old slots past the new run that held a key are cleared so that no deleted key stays in the
    // image.
    for (int s = n; s < dpmr::kKeySlotCount; ++s)
        if (holdsKey(slotsInUse, s))
            fillField(image, dpmr::keySlot.record(s).at, 0x00);
    for (int i = 0; i < n; ++i) {
        KeyRow &row = rows[std::size_t(i)];
        QString text = row.text;
        FitString(text, u'F', dpmr::kKeyDigits, false);
        const ImageField slot = dpmr::keySlot.record(i).at;
        // The whole slot is zeroed before its two key bytes go in, so its remaining bytes read 0.
        fillField(image, slot, 0x00);
        setU8(image, slot.byte(0), hexPair(text[0], text[1]));
        setU8(image, slot.byte(1), hexPair(text[2], text[3]));
        // Each row now points at its new slot, so the next store maps from these positions.
        row.slot = i;
    }
    // For n = 0 the mask is 0; for n = 16 the unsigned shift gives 0x10000 and the mask becomes
    // 0xFFFF.
    const uint16_t mask = uint16_t((1u << n) - 1u);
    writeField(image, dpmr::keyMask, mask);
    remapKeyReferences(image, newNumber);
    return mask;
}
