#include "signalling/dpmr/dpmr_references.h"

#include "channels/channel_record.h"
#include "image/field_value.h"
#include "settings/one_key/one_key_layout.h"
#include "settings/one_key/one_key_rows.h"
#include "signalling/dpmr/contact_repair.h"
#include "signalling/dpmr/dpmr_layout.h"

#include <algorithm>

namespace {

bool isDigitalEntry(const ImageBytes &image, int i) { return readField(image, oneKey::mode.record(i)) == oneKey::kDigital; }

} // namespace

void clearContactReferences(ImageBytes &image, const std::function<bool(int)> &dead)
{
    forEachChannelAndVfo(image, [&](uint8_t *rec) {
        if (dead(rec[chan::contact.addr]))
            rec[chan::contact.addr] = chan::kContactNone;
    });
    const uint16_t sentBefore = messagesSent(image);
    for (int i = 0; i < oneKey::kEntryCount; ++i) {
        const FieldSpec list = oneKey::list.record(i);
        if (isDigitalEntry(image, i) && dead(readField(image, list)))
            writeField(image, list, 0);
    }
    // A message call without a contact sends nothing: a message whose last sender lost its
    // contact leaves the use mask, as the One Key page's store would take it out.
    const uint16_t unsent = uint16_t(sentBefore & ~messagesSent(image));
    if (unsent != 0)
        writeField(image, oneKey::messageUseMask, uint16_t(readField(image, oneKey::messageUseMask) & ~unsent));
}

void removeGroupListMembers(ImageBytes &image, const std::function<bool(int)> &dead)
{
    for (int list = 1; list <= contacts::kGroupListCount; ++list) {
        const std::span<uint8_t> members = groupListMembers(image, list);
        const auto end = std::remove_if(members.begin(), members.end(), [&](uint8_t m) { return dead(m); });
        std::fill(end, members.end(), uint8_t(0xFF));
    }
}

void clearGroupListReferences(ImageBytes &image, int list)
{
    forEachChannelAndVfo(image, [&](uint8_t *rec) {
        if (rec[chan::rxGroupList.addr] == list)
            rec[chan::rxGroupList.addr] = 0;
    });
}

void remapKeyReferences(ImageBytes &image, const std::array<uint8_t, 17> &newNumber)
{
    forEachChannelAndVfo(image, [&](uint8_t *rec) {
        const uint8_t v = rec[chan::encryptKey.addr];
        if (v >= 1 && v <= dpmr::kKeySlotCount)
            rec[chan::encryptKey.addr] = newNumber[v];
    });
}

void clearMessageReferences(ImageBytes &image, const std::function<bool(int)> &dead)
{
    for (int i = 0; i < oneKey::kEntryCount; ++i) {
        const FieldSpec message = oneKey::message.record(i);
        const int m = readField(image, message);
        if (isDigitalEntry(image, i) && m >= 1 && m <= messages::kOutboxCount && dead(m - 1))
            writeField(image, message, 0);
    }
    uint16_t mask = readField(image, oneKey::messageUseMask);
    for (int s = 0; s < messages::kOutboxCount; ++s)
        if (dead(s))
            mask &= uint16_t(~(1u << s));
    writeField(image, oneKey::messageUseMask, mask);
}
