/*
 * Checks the outbox: rows loaded through the order table, a new message taking the lowest free
 * slot, the store writing the order and clearing slots no row keeps, text cut to the slot's limit,
 * and One Key entries cleared when their message was deleted.
 */
#include "signalling/dpmr/outbox/outbox_messages.h"

#include "signalling/dpmr/dpmr_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace dpmr_fixture;
using namespace messages;

// Lays out a 128-byte message slot as the store writes one: 0xFF fill, the text, a 0x00 after it
// and a 0x00 in the last byte.
void putMessage(ImageBytes &image, int slot, const QByteArray &text)
{
    const ImageField f = outboxMessage.record(slot).at;
    fillField(image, f, 0xFF);
    putText(image, f, text);
    image[f.addr + text.size()] = 0x00;
    image[f.end() - 1] = 0x00;
}

TEST(Outbox, AddTakesTheFirstFreeSlotAndTheStoreWritesTheOrder)
{
    ImageBytes image = blankImage();
    putMessage(image, 3, "Three");
    putMessage(image, 0, "Zero");
    putMessage(image, 2, "Two");
    putOrder(image, outboxOrder.at, {3, 3, 0, 16, 2});   // a repeat, then the end

    // Loads only Three and Zero: the repeated 3 is skipped and 16 ends the order, so slot 2 is
    // never read.
    std::vector<OutboxRow> rows = loadOutboxRows(image);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].text, "Three");
    // Slots 0 and 3 are taken, so the new message gets slot 1.
    const std::optional<OutboxRow> added = newOutboxMessage(rows);
    ASSERT_TRUE(added);
    EXPECT_EQ(added->slot, 1);
    EXPECT_EQ(added->text, "Message 3");
    rows.push_back(*added);
    rows.erase(rows.begin());
    // Slot 3 is passed as deleted; after the store the order lists 0 and 1, slot 3 is freed, and
    // slot 2, which no row held, is cleared too.
    storeOutbox(image, rows, {3});

    EXPECT_EQ(bytesAt(image, outboxOrder.at), (Bytes{0, 1, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                                    0xFF, 0xFF, 0xFF, 0xFF}));
    Bytes slot1(128, 0xFF);
    const QByteArray text = "Message 3";
    std::copy(text.begin(), text.end(), slot1.begin());
    slot1[text.size()] = 0x00;
    slot1[127] = 0x00;
    EXPECT_EQ(bytesAt(image, outboxMessage.record(1).at), slot1);
    EXPECT_EQ(bytesAt(image, outboxMessage.record(3).at), Bytes(128, 0xFF)) << "freed";
    EXPECT_EQ(bytesAt(image, outboxMessage.record(2).at), Bytes(128, 0xFF)) << "not in the order";
    EXPECT_EQ(outboxEdit(""), std::nullopt);
}

TEST(Outbox, MessagesAreCutAtTheirLimitWithoutSplittingACharacter)
{
    ImageBytes image = blankImage();
    // 127 bytes fit before the final 0x00: the 126 a's and one é, stored as the single byte 0xE9,
    // so the second é is dropped whole.
    std::vector<OutboxRow> rows{{0, QString(126, u'a') + QStringLiteral("\u00E9\u00E9")}};
    storeOutbox(image, rows, {});
    const Bytes slot = bytesAt(image, outboxMessage.record(0).at);
    EXPECT_EQ(slot[126], 0xE9);
    EXPECT_EQ(slot[127], 0x00);
    EXPECT_EQ(loadOutboxRows(image)[0].text, QString(126, u'a') + QStringLiteral("\u00E9"));
}

// A One Key entry that sent a deleted message sends none, also when Add has used its slot again;
// the message use mask follows.
TEST(Outbox, StoreClearsOneKeyReferencesToDeletedMessages)
{
    ImageBytes image = blankImage();
    for (int slot : {0, 1, 3})
        putMessage(image, slot, "m" + QByteArray::number(slot));
    putOrder(image, outboxOrder.at, {0, 1, 3});
    // The last argument is the message number, one more than the slot; 0x000B marks slots 0, 1 and
    // 3 as used.
    putOneKey(image, 0, oneKey::kDigital, 1, 2, 4);   // message 4: slot 3
    putOneKey(image, 1, oneKey::kDigital, 1, 2, 2);   // slot 1
    putOneKey(image, 2, oneKey::kDigital, 1, 2, 1);   // slot 0
    putOneKey(image, 3, oneKey::kAnalog, 1, 1, 4);    // not a message call
    writeField(image, oneKey::messageUseMask, 0x000B);

    std::vector<OutboxRow> rows = loadOutboxRows(image);
    std::set<int> deleted;
    // Row 2 is erased before row 1 so that the second index still points at slot 1's row.
    for (int row : {2, 1}) {   // slots 3 and 1
        deleted.insert(rows[std::size_t(row)].slot);
        rows.erase(rows.begin() + row);
    }
    rows.push_back(*newOutboxMessage(rows));   // slot 1 again
    ASSERT_EQ(rows.back().slot, 1);
    storeOutbox(image, rows, deleted);

    EXPECT_EQ(readField(image, oneKey::message.record(0)), 0);
    EXPECT_EQ(readField(image, oneKey::message.record(1)), 0) << "its slot was reused";
    // Only the entry sending message 1 keeps its message and the analog entry is left alone, so
    // the mask keeps bit 0 alone.
    EXPECT_EQ(readField(image, oneKey::message.record(2)), 1);
    EXPECT_EQ(readField(image, oneKey::message.record(3)), 4);
    EXPECT_EQ(readField(image, oneKey::messageUseMask), 0x0001);
}

} // namespace
