/*
 * Checks the inbox: the time text, shown only when year, month, day, hour and minute form a real
 * date and time, and the rows, loaded in the order table's sequence and stored back compacted into
 * slots 0 upward with a new order.
 */
#include "signalling/dpmr/inbox/inbox_messages.h"

#include "signalling/dpmr/dpmr_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace dpmr_fixture;
using namespace messages;

TEST(Inbox, TimeIsShownOnlyForAValidDateAndTime)
{
    // The year is two bytes, high pair yh then low pair yl, so 0x20 and 0x13 read as 2013; fields
    // print without padding, and 29 February is valid in 2000 but not in 2001.
    struct Case { uint8_t yl, yh, month, day, hour, minute; const char *text; };
    const Case cases[] = {
        {0x13, 0x20, 12, 31, 23, 59, "2013-12-31 23:59"},
        {0x05, 0x20, 1, 2, 3, 4, "2005-1-2 3:4"},
        {0x13, 0x20, 13, 31, 23, 59, ""},
        {0x00, 0x20, 2, 29, 0, 0, "2000-2-29 0:0"},
        {0x01, 0x20, 2, 29, 0, 0, ""},
        {0x13, 0x20, 12, 31, 24, 0, ""},
        {0x99, 0x00, 1, 1, 0, 0, ""},      // year 99
        {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(inboxTimeText(c.yl, c.yh, c.month, c.day, c.hour, c.minute), c.text);
    }
}

// Rows keep their message's bytes: a store writes them back unchanged, an unread message stays
// unread, and the order becomes 0, 1, ...
TEST(Inbox, RowsKeepTheirMessagesBytes)
{
    ImageBytes image = blankImage();
    // Fills one inbox slot: the text with a 0x00 after it, the name, the number bytes, and an
    // 8-byte date record whose last two bytes are length and status.
    const auto put = [&](int slot, const QByteArray &text, const QByteArray &name, uint8_t length, uint8_t status) {
        const ImageField m = inboxMessage.record(slot).at;
        putText(image, m, text);
        image[m.addr + text.size()] = 0x00;
        putText(image, inboxName.record(slot).at, name);
        putBytes(image, inboxNumber.record(slot).at, {1, 2, 10, 0xFF});
        putBytes(image, inboxYear.record(slot).at, {0x13, 0x20, 12, 31, 23, 59, length, status});
        image[m.addr + 0x97] = 0x5A;   // a byte no column shows
    };
    put(5, "Hello", "Ann", 5, 0);
    put(2, "Ping", "Ben", 200, 7);
    put(9, "Gone", "Cy", 4, 0);
    putOrder(image, inboxOrder.at, {5, 2, 5, 9, 0xFF, 3});

    // Loads as rows for slots 5, 2 and 9; number bytes 1, 2, 10 show as 12*, a length of 200 shows
    // as empty and status 7 as Unread.
    std::vector<InboxRow> rows = loadInboxRows(image);
    ASSERT_EQ(rows.size(), 3u) << "the repeated entry is skipped";
    EXPECT_EQ(rows[0].cells, QStringList({"Ann", "12*", "5", "Read", "2013-12-31 23:59", "Hello"}));
    EXPECT_EQ(rows[1].cells, QStringList({"Ben", "12*", "", "Unread", "2013-12-31 23:59", "Ping"}));

    const Bytes ann = bytesAt(image, inboxMessage.record(5).at);
    const Bytes ben = bytesAt(image, inboxMessage.record(2).at);
    // Dropping Cy and storing moves Ann to slot 0 and Ben to slot 1 with all 160 bytes, the 0x5A
    // byte included, and fills every other slot with 0xFF.
    rows.erase(rows.begin() + 2);
    storeInbox(image, rows);
    EXPECT_EQ(bytesAt(image, inboxMessage.record(0).at), ann);
    EXPECT_EQ(bytesAt(image, inboxMessage.record(1).at), ben);
    for (int slot = 2; slot < kInboxCount; ++slot)
        EXPECT_EQ(bytesAt(image, inboxMessage.record(slot).at), Bytes(160, 0xFF));
    EXPECT_EQ(bytesAt(image, inboxOrder.at), (Bytes{0, 1, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                                   0xFF, 0xFF, 0xFF, 0xFF}));
}

} // namespace
