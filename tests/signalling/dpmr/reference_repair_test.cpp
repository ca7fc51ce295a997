#include "channels/channel_form/channel_form.h"
#include "channels/vfo/vfo_form.h"
#include "image/regions.h"
#include "settings/one_key/one_key_rows.h"
#include "signalling/dpmr/contact_repair.h"
#include "signalling/dpmr/contacts/contact_list.h"
#include "signalling/dpmr/dpmr_fixture.h"
#include "signalling/dpmr/encrypt/encrypt_keys.h"
#include "signalling/dpmr/group_lists/group_rx_lists.h"
#include "signalling/dpmr/outbox/outbox_messages.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

using namespace dpmr_fixture;

// Contact, key and receive group list of a channel or VFO record (bytes 20, 21, 22).
struct Refs
{
    uint8_t contact, key, list;
    friend bool operator==(const Refs &, const Refs &) = default;
    friend std::ostream &operator<<(std::ostream &os, const Refs &r)
    {
        return os << "contact " << int(r.contact) << ", key " << int(r.key) << ", list " << int(r.list);
    }
};

Refs refsOf(const uint8_t *rec) { return {rec[chan::contact.addr], rec[chan::encryptKey.addr], rec[chan::rxGroupList.addr]}; }

void putRefs(uint8_t *rec, Refs r)
{
    rec[chan::contact.addr] = r.contact;
    rec[chan::encryptKey.addr] = r.key;
    rec[chan::rxGroupList.addr] = r.list;
}

constexpr int kInUse = 1;   // channel 1 in use, channel 2 empty
constexpr int kEmpty = 2;

// Two group contacts, each alone in its list (1 and 2); keys 1 and 2; outbox messages in slots 0
// and 1. Channel 1 (in use) and VFO A name contact 1, key 2 and list 1; VFO B and the empty channel
// 2 name contact 1, key 1 and list 1. One Key slot 1 sends message 1 to contact 1, slot 2 message 2
// to contact 2; the other slots are free.
ImageBytes referencesImage()
{
    ImageBytes image = blankImage();
    putContact(image, 0, "Alpha", "1", contacts::kGroup);
    putContact(image, 1, "Bravo", "2", contacts::kGroup);
    putOrder(image, contacts::displayOrder.at, {0, 1});
    putBytes(image, contacts::groupList.record(0).at, {1});
    putBytes(image, contacts::groupList.record(1).at, {2});
    writeField(image, dpmr::keyMask, 0x0003);
    putBytes(image, dpmr::keySlot.record(0).at, {0x11, 0x11, 0, 0, 0, 0, 0, 0});
    putBytes(image, dpmr::keySlot.record(1).at, {0x22, 0x22, 0, 0, 0, 0, 0, 0});
    for (int slot : {0, 1}) {
        const ImageField at = messages::outboxMessage.record(slot).at;
        putBytes(image, at, {uint8_t('m'), uint8_t('0' + slot), 0x00});
        image[at.end() - 1] = 0x00;
    }
    putOrder(image, messages::outboxOrder.at, {0, 1});

    useChannel(image, kInUse);
    putRefs(channelRecord(image, kInUse), {1, 2, 1});
    putRefs(channelRecord(image, kEmpty), {1, 1, 1});
    putRefs(vfoRecord(image, 0), {1, 2, 1});
    putRefs(vfoRecord(image, 1), {1, 1, 1});
    putOneKey(image, 0, oneKey::kDigital, 1, oneKey::kMessageCall, 1);
    putOneKey(image, 1, oneKey::kDigital, 2, oneKey::kMessageCall, 2);
    for (int slot = 2; slot < oneKey::kEntryCount; ++slot)
        putOneKey(image, slot, oneKey::kFree, 0, 0, 0);
    writeField(image, oneKey::messageUseMask, 0x0003);
    return image;
}

void deleteContactOne(ImageBytes &image)
{
    std::vector<ContactRow> rows = loadContactRows(image);
    deleteContact(image, rows, 0);   // Alpha
    storeContacts(image, rows, {1});
}

void loseContactOneBeforeTheChannelPageOpens(ImageBytes &image)
{
    fillField(image, contacts::record.record(0).at, 0xFF);
    putOrder(image, contacts::displayOrder.at, {1});
    RebuildGroupLists(image);
}

void emptyListOne(ImageBytes &image) { storeGroupList(image, 1, {}); }

void deleteKeyOne(ImageBytes &image)
{
    std::vector<KeyRow> rows = loadKeyRows(image);
    rows.erase(rows.begin());
    storeKeys(image, rows, keySlotsInUse(image));
}

void deleteMessageOne(ImageBytes &image)
{
    std::vector<OutboxRow> rows = loadOutboxRows(image);
    rows.erase(rows.begin());   // slot 0; slot 1 stays where it is
    storeOutbox(image, rows, {0});
}

// What the channel edit dialog, the VFO page and the One Key page do with the references when they
// load the image and store it back unedited.
void loadAndStoreThePages(ImageBytes &image)
{
    const ChannelFormLists lists = readChannelFormLists(image);
    ChannelForm channel = initialChannelForm();
    ChannelRecord r = shownChannelRecord(channelRecord(image, kInUse));
    loadChannelForm(channel, r, QString(), lists);
    storeChannelForm(channel, lists, r);
    writeChannel(image, kInUse, r);
    for (int vfo = 0; vfo < 2; ++vfo) {
        VfoForm f;
        f.channel = initialChannelForm();
        loadVfoForm(f, vfoRecord(image, vfo), lists);
        ChannelRecord v = readVfo(image, vfo);
        storeVfoForm(f, lists, v);
        writeVfo(image, vfo, v);
    }
    const OneKeyLists oneKeyLists = readOneKeyLists(image);
    for (int slot = 0; slot < oneKey::kEntryCount; ++slot)
        SaveOneKeyRow(image, slot, LoadOneKeyRow(image, slot, oneKeyLists));
    UpdateMessageMask(image);
}

// Each deletion or renumbering repairs the channels in use, both VFOs and the One Key slots alike,
// leaves the empty channel as a new channel has it, and leaves nothing the pages would change when
// they load and store again.
TEST(ReferenceRepair, ReachesChannelsInUseBothVfosAndOneKeySlots)
{
    struct Case
    {
        const char *what;
        std::function<void(ImageBytes &)> repair;
        Refs inUse, vfoA, vfoB;
        Bytes oneKey1, oneKey2;
        uint16_t messageMask;
    };
    const Bytes sendsOne{1, 1, 2, 1, 0xFF, 0xFF, 0xFF, 0xFF};
    const Bytes sendsTwo{1, 2, 2, 2, 0xFF, 0xFF, 0xFF, 0xFF};
    const Case cases[] = {
        {"contact 1 deleted on the Contact page; list 1 left empty", deleteContactOne,
         {0, 2, 0}, {0, 2, 0}, {0, 1, 0}, {1, 0, 2, 1, 0xFF, 0xFF, 0xFF, 0xFF}, sendsTwo, 0x0002},
        {"contact 1 gone when the channel page opens", loseContactOneBeforeTheChannelPageOpens,
         {0, 2, 0}, {0, 2, 0}, {0, 1, 0}, {1, 0, 2, 1, 0xFF, 0xFF, 0xFF, 0xFF}, sendsTwo, 0x0002},
        {"list 1 emptied on the Group rx list page", emptyListOne,
         {1, 2, 0}, {1, 2, 0}, {1, 1, 0}, sendsOne, sendsTwo, 0x0003},
        {"key 1 deleted; key 2 becomes key 1", deleteKeyOne,
         {1, 1, 1}, {1, 1, 1}, {1, 0, 1}, sendsOne, sendsTwo, 0x0003},
        {"message 1 deleted; message 2 keeps its slot", deleteMessageOne,
         {1, 2, 1}, {1, 2, 1}, {1, 1, 1}, {1, 1, 2, 0, 0xFF, 0xFF, 0xFF, 0xFF}, sendsTwo, 0x0002},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ImageBytes image = referencesImage();
        c.repair(image);
        EXPECT_EQ(refsOf(channelRecord(image, kInUse)), c.inUse);
        EXPECT_EQ(refsOf(channelRecord(image, kEmpty)), (Refs{1, 1, 1})) << "an empty channel is no reference";
        EXPECT_EQ(refsOf(vfoRecord(image, 0)), c.vfoA);
        EXPECT_EQ(refsOf(vfoRecord(image, 1)), c.vfoB);
        EXPECT_EQ(bytesAt(image, oneKey::entry.record(0).at), c.oneKey1);
        EXPECT_EQ(bytesAt(image, oneKey::entry.record(1).at), c.oneKey2);
        EXPECT_EQ(readField(image, oneKey::messageUseMask), c.messageMask);

        const ImageBytes repaired = image;
        loadAndStoreThePages(image);
        EXPECT_EQ(refsOf(channelRecord(image, kInUse)), refsOf(channelRecord(repaired, kInUse)));
        EXPECT_EQ(refsOf(vfoRecord(image, 0)), refsOf(vfoRecord(repaired, 0)));
        EXPECT_EQ(refsOf(vfoRecord(image, 1)), refsOf(vfoRecord(repaired, 1)));
        EXPECT_EQ(bytesAt(image, region::oneKeyEntries), bytesAt(repaired, region::oneKeyEntries));
        EXPECT_EQ(readField(image, oneKey::messageUseMask), c.messageMask);
    }
}

} // namespace
