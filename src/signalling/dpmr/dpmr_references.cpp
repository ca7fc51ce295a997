/*
 * Rewrites, in place, the numbers other regions hold into the dPMR contact, group list, key and
 * outbox lists, so that after those lists change no channel, VFO or One Key entry names something
 * gone. The contact and message functions take a predicate that marks dead numbers; the key
 * function takes a complete old-to-new table. The channel and VFO walks share
 * forEachChannelRecord, so a record kind added there reaches both contact and key repairs.
 */
#include "signalling/dpmr/dpmr_references.h"

#include "channels/channel_record.h"
#include "image/field_value.h"
#include "settings/one_key/one_key_layout.h"
#include "signalling/dpmr/contact_repair.h"
#include "signalling/dpmr/dpmr_layout.h"

#include <algorithm>
#include <utility>

namespace {

// The channel and VFO records that can name a contact or a key.
template <class F>
void forEachChannelRecord(ImageBytes &image, F f)
{
    // Channels in use come first, then VFO records 0 and 1.
    forEachChannelInUse(image, f);
    for (int vfo = 0; vfo < 2; ++vfo)
        f(vfoRecord(image, vfo));
}

bool isDigitalEntry(const ImageBytes &image, int i) { return readField(image, oneKey::mode.record(i)) == oneKey::kDigital; }

} // namespace

void clearContactReferences(ImageBytes &image, const std::function<bool(int)> &dead)
{
    // The raw contact byte goes to dead as stored, so the predicate itself decides what happens to
    // the "none" value.
    forEachChannelRecord(image, [&](uint8_t *rec) {
        if (dead(rec[chan::contact.addr]))
            rec[chan::contact.addr] = chan::kContactNone;
    });
    for (int i = 0; i < oneKey::kEntryCount; ++i) {
        const FieldSpec list = oneKey::list.record(i);
        // Only digital entries have their list field tested; entries of other modes keep it
        // whatever its value.
        if (isDigitalEntry(image, i) && dead(readField(image, list)))
            writeField(image, list, 0);
    }
}

void removeGroupListMembers(ImageBytes &image, const std::function<bool(int)> &dead)
{
    for (int list = 1; list <= contacts::kGroupListCount; ++list) {
        const std::span<uint8_t> members = groupListMembers(image, list);
        // remove_if keeps the surviving members in their order and packs them forward; the freed
        // tail gets 0xFF, so members {3,5,7} with dead(5) become {3,7,0xFF}.
        const auto end = std::remove_if(members.begin(), members.end(), [&](uint8_t m) { return dead(m); });
        std::fill(end, members.end(), uint8_t(0xFF));
    }
}

void clearVfoEmptyGroupLists(ImageBytes &image)
{
    for (int vfo = 0; vfo < 2; ++vfo) {
        uint8_t &list = vfoRecord(image, vfo)[chan::rxGroupList.addr];
        // Values outside 1..kGroupListCount, 0 among them, are left as they are; std::as_const
        // selects the read-only overload of groupListMembers.
        if (list >= 1 && list <= contacts::kGroupListCount && groupListMembers(std::as_const(image), list).empty())
            list = 0;
    }
}

void remapKeyReferences(ImageBytes &image, const std::array<uint8_t, 17> &newNumber)
{
    forEachChannelRecord(image, [&](uint8_t *rec) {
        const uint8_t v = rec[chan::encryptKey.addr];
        // Only numbers that name a key slot are remapped, so 0 and out-of-range bytes survive
        // unchanged.
        if (v >= 1 && v <= dpmr::kKeySlotCount)
            rec[chan::encryptKey.addr] = newNumber[v];
    });
}

void clearMessageReferences(ImageBytes &image, const std::function<bool(int)> &dead)
{
    for (int i = 0; i < oneKey::kEntryCount; ++i) {
        const FieldSpec message = oneKey::message.record(i);
        const int m = readField(image, message);
        // Message numbers are 1-based and dead takes 0-based slots: number 3 is tested as dead(2).
        if (isDigitalEntry(image, i) && m >= 1 && m <= messages::kOutboxCount && dead(m - 1))
            writeField(image, message, 0);
    }
    uint16_t mask = readField(image, oneKey::messageUseMask);
    // Bit s of the mask stands for slot s; dead(2) clears bit 0x0004.
    for (int s = 0; s < messages::kOutboxCount; ++s)
        if (dead(s))
            mask &= uint16_t(~(1u << s));
    writeField(image, oneKey::messageUseMask, mask);
}
