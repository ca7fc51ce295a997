#include "signalling/dpmr/contacts/contact_list.h"

#include "image/field_value.h"
#include "signalling/dpmr/dpmr_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace dpmr_fixture;

std::vector<ContactRow> rowsOf(std::initializer_list<std::pair<const char *, const char *>> contacts)
{
    std::vector<ContactRow> rows;
    int k = 0;
    for (const auto &[name, number] : contacts)
        rows.push_back({k++, name, number, 1});
    return rows;
}

TEST(ContactRules, NamesAndNumbersStayUniqueOnTheirFinalText)
{
    const std::vector<ContactRow> rows = rowsOf({{"Alpha", "0000001"}, {"Beta", "*******"}, {"Gamma", "0000012"}});
    EXPECT_EQ(contactNameEdit(rows, 0, "Beta"), std::nullopt);
    EXPECT_EQ(contactNameEdit(rows, 0, ""), std::nullopt);
    EXPECT_EQ(contactNameEdit(rows, 0, "beta"), "beta") << "case counts";

    struct Case { const char *typed; std::optional<QString> number; };
    const Case cases[] = {
        {"5", "0000005"},
        {"12", std::nullopt},            // 0000012 is Gamma's
        {"5000000", std::nullopt},       // no ID
        {"9000001", std::nullopt},
        {"123*456", "123*456"},
        {"1*23456", std::nullopt},       // becomes *******, which is Beta's
        {"", std::nullopt},
        {"12a4", std::nullopt},          // a character the number cannot store
        {"0000001", "0000001"},          // its own number
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(contactNumberEdit(rows, 0, c.typed), c.number);
    }
    EXPECT_EQ(contactNumberEdit(rowsOf({{"Alpha", "0000001"}}), 0, "**12345"), QString("*******"));
}

TEST(ContactRules, AllTakesTheAllCodeOnlyWhereBasicAllowsIt)
{
    ImageBytes image = blankImage();
    writeFieldDigits(image, dpmr::allCode, "9999999");
    std::vector<ContactRow> rows = rowsOf({{"A", "0000001"}, {"B", "0000002"}, {"C", "0000003"}});

    writeField(image, dpmr::allowAll, 0);
    ContactTypeEdit e = contactTypeEdit(rows, 1, "All", image);
    EXPECT_FALSE(e.accepted);
    EXPECT_TRUE(e.allCodeDisabled);

    writeField(image, dpmr::allowAll, 1);
    e = contactTypeEdit(rows, 1, "All", image);
    ASSERT_TRUE(e.accepted);
    EXPECT_EQ(e.number, "9999999");
    rows[1].type = e.type;
    rows[1].number = e.number;
    EXPECT_TRUE(contactNumberReadOnly(rows[1]));

    e = contactTypeEdit(rows, 2, "All", image);
    EXPECT_FALSE(e.accepted) << "one contact of type All";
    EXPECT_FALSE(e.allCodeDisabled) << "refused without a message";

    rows[0].number = "0000002";   // 0000001 free again, 0000002 taken
    e = contactTypeEdit(rows, 1, "Private", image);
    ASSERT_TRUE(e.accepted);
    EXPECT_EQ(e.number, "0000001") << "a new number of its own";
    EXPECT_FALSE(contactTypeEdit(rows, 1, "Nobody", image).accepted);

    // An all code the number cannot hold ('#', 'A'..'D') would end the number there, and a number
    // ending before its first digit frees the record: the contact stays as it is.
    for (const char *code : {"#123456", "12A4567", "999999D"}) {
        SCOPED_TRACE(code);
        writeFieldDigits(image, dpmr::allCode, code);
        EXPECT_FALSE(contactTypeEdit(rowsOf({{"A", "0000001"}}), 0, "All", image).accepted);
    }
}

TEST(ContactList, AddTakesTheFirstFreeNameNumberAndRecord)
{
    ImageBytes image = blankImage();
    std::vector<ContactRow> rows;
    for (int k = 0; k < 63; ++k) {
        putContact(image, k, "Name " + QByteArray::number(k + 1), QByteArray::number(1000000 + k), 0x01);
        rows.push_back({k, QString("Name %1").arg(k + 1), QString::number(1000000 + k), 1});
    }
    ASSERT_EQ(addContact(image, rows), ContactAdd::Added);
    EXPECT_EQ(rows.size(), 64u);
    EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [](const ContactRow &r) { return r.name == "Name 64"; }), 1);
    EXPECT_EQ(addContact(image, rows), ContactAdd::Full);

    const auto name2 = std::find_if(rows.begin(), rows.end(), [](const ContactRow &r) { return r.name == "Name 2"; });
    deleteContact(image, rows, int(name2 - rows.begin()));
    EXPECT_EQ(bytesAt(image, contacts::record.record(1).at), Bytes(24, 0xFF)) << "freed at once";
    ASSERT_EQ(addContact(image, rows), ContactAdd::Added);
    const auto added = std::find_if(rows.begin(), rows.end(), [](const ContactRow &r) { return r.name == "Name 2"; });
    ASSERT_NE(added, rows.end());
    EXPECT_EQ(added->record, 1);
    EXPECT_EQ(added->number, "0000002") << "Name 64 took 0000001";
    // Written at once: number digits, a group type byte of 1, the name.
    Bytes record(24, 0xFF);
    std::fill_n(record.begin(), 6, 0);
    record[6] = 2;
    record[7] = 0x01;
    const QByteArray name = "Name 2";
    std::copy(name.begin(), name.end(), record.begin() + 8);
    EXPECT_EQ(bytesAt(image, contacts::record.record(1).at), record);
    EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end(), [](const ContactRow &a, const ContactRow &b) {
        return a.name.toLatin1() < b.name.toLatin1();
    }));

    // Fewer than 64 shown but every record in use (a record the display order does not list).
    rows.pop_back();
    EXPECT_EQ(addContact(image, rows), ContactAdd::NoFreeRecord);
}

// Stores write the rows sorted, numbers padded and the type's bits, and every reference of a channel
// in use to a contact that no longer exists, or that was deleted since the last store, names no
// contact; a channel or VFO naming a group list left empty names none. An empty channel keeps its
// record as a new channel has it.
TEST(ContactList, StoreRepairsEveryReferenceAlsoToAReusedNumber)
{
    ImageBytes image = blankImage();
    putContact(image, 0, "Zulu", "1", 0xF1);        // group, upper bits set
    putContact(image, 1, "Echo", "2", 0x01);        // contact 2, a group
    putContact(image, 6, "Golf", "7", 0x00);        // private
    putOrder(image, contacts::displayOrder.at, {0, 1, 6});
    putBytes(image, contacts::groupList.record(0).at, {2, 1});
    putBytes(image, contacts::groupList.record(1).at, {2});
    putBytes(image, contacts::groupList.record(2).at, {7, 1});
    for (int n = 1; n <= 4; ++n) {
        useChannel(image, n);
        channelByte(image, n, chan::rxGroupList) = uint8_t(n);
    }
    channelByte(image, 5, chan::contact) = 2;        // empty channels
    channelByte(image, 6, chan::rxGroupList) = 2;
    channelByte(image, 1, chan::contact) = 2;
    channelByte(image, 2, chan::contact) = 7;
    channelByte(image, 3, chan::contact) = 9;       // never existed
    channelByte(image, 4, chan::contact) = 0xFF;
    vfoByte(image, 1, chan::contact) = 2;
    vfoByte(image, 0, chan::rxGroupList) = 2;
    vfoByte(image, 1, chan::rxGroupList) = 1;
    putOneKey(image, 0, oneKey::kDigital, 2, 1, 0);
    putOneKey(image, 1, oneKey::kAnalog, 2, 1, 0);   // a DTMF row, not a contact

    std::vector<ContactRow> rows = loadContactRows(image);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].number, "0000002") << "shown as it is stored";
    // Delete Echo (contact 2), then Add: the first free record is record 1 again.
    std::set<int> deleted{2};
    deleteContact(image, rows, 1);
    ASSERT_EQ(addContact(image, rows), ContactAdd::Added);
    storeContacts(image, rows, deleted);

    Bytes order(64, 0xFF);
    order[0] = 6;
    order[1] = 1;
    order[2] = 0;
    EXPECT_EQ(bytesAt(image, contacts::displayOrder.at), order)
        << "Golf, Name 1, Zulu";
    EXPECT_EQ(bytesAt(image, contacts::number.record(0).at), (Bytes{0, 0, 0, 0, 0, 0, 1})) << "padded to seven";
    EXPECT_EQ(getU8(image, contacts::typeByte.record(0).at), 0xF1) << "bits 2-7 kept";

    EXPECT_EQ(channelByte(image, 1, chan::contact), 0) << "deleted, though its number lives again";
    EXPECT_EQ(vfoByte(image, 1, chan::contact), 0);
    EXPECT_EQ(channelByte(image, 2, chan::contact), 7);
    EXPECT_EQ(channelByte(image, 3, chan::contact), 0);
    EXPECT_EQ(channelByte(image, 4, chan::contact), 0) << "one value means none";
    EXPECT_EQ(bytesAt(image, oneKey::entry.record(0).at), (Bytes{1, 0, 1, 0, 0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(bytesAt(image, oneKey::entry.record(1).at), (Bytes{2, 2, 1, 0, 0xFF, 0xFF, 0xFF, 0xFF}));

    EXPECT_EQ(bytesAt(image, contacts::groupList.record(0).at), (Bytes{1, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(bytesAt(image, contacts::groupList.record(1).at), Bytes(8, 0xFF));
    EXPECT_EQ(bytesAt(image, contacts::groupList.record(2).at), (Bytes{1, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}))
        << "a private contact is no member";
    EXPECT_EQ(channelByte(image, 1, chan::rxGroupList), 1);
    EXPECT_EQ(channelByte(image, 2, chan::rxGroupList), 0) << "its list was left empty";
    EXPECT_EQ(channelByte(image, 4, chan::rxGroupList), 0) << "list 4 was empty";
    EXPECT_EQ(channelByte(image, 5, chan::contact), 2) << "an empty channel is no reference";
    EXPECT_EQ(channelByte(image, 6, chan::rxGroupList), 2);
    EXPECT_EQ(vfoByte(image, 0, chan::rxGroupList), 0) << "a VFO too, whose list was left empty";
    EXPECT_EQ(vfoByte(image, 1, chan::rxGroupList), 1);

    // A second store of the same rows changes nothing.
    const ImageBytes once = image;
    std::vector<ContactRow> again = loadContactRows(image);
    storeContacts(image, again, {});
    EXPECT_EQ(image, once);
}

} // namespace
