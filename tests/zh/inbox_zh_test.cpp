/*
 * Tests the Chinese inbox: how zhInbox::loadInboxRows reads the order table at kInboxOrder and the
 * records it names, and how storeInbox writes them back. It also checks how the inbox page of
 * CDpmrParamView clears records. putMessage and putOrder lay out records and order entries, while
 * randomImage fills every byte from a seeded mt19937 so a stray write shows. InboxZh asserts in
 * SetUp that the Chinese translation loaded, since rows and buttons are compared with Chinese
 * text. InboxPageZh adds the page; its TearDown drops the view and the message responder and
 * refills RadioImage with 0xFF.
 */
#include "image/image_blocks.h"
#include "image/regions.h"
#include "shell/message_box.h"
#include "signalling/dpmr/dpmr_param_view.h"
#include "signalling/dpmr/inbox/inbox_dlg.h"
#include "signalling/grid/grid_ctrl_ui.h"
#include "variants/variant.h"
#include "variants/zh/inbox_zh.h"
#include "zh_translation.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>

#include <memory>
#include <random>

namespace {

using namespace zhInbox;
using Bytes = std::vector<uint8_t>;

// The place value of record k is kFirstPlace plus kRecordBytes per record; an order entry holds it
// to name that record.
constexpr uint16_t placeOf(int k) { return uint16_t(kFirstPlace + kRecordBytes * k); }

Bytes bytesAt(const ImageBytes &image, ImageField f) { return Bytes(image.begin() + f.addr, image.begin() + f.end()); }

void putBytes(ImageBytes &image, ImageField f, const Bytes &bytes) { std::copy(bytes.begin(), bytes.end(), image.begin() + f.addr); }

// Record k as the radio writes it: content, 0x00, name, number digits, length and status.
void putMessage(ImageBytes &image, int k, const QByteArray &text, const QByteArray &sender, const Bytes &digits,
                uint8_t shownLength, uint8_t state)
{
    const ImageField at = record.record(k).at;
    // The record is filled with 0xFF first, so everything after the content's 0x00 end mark is
    // 0xFF.
    fillField(image, at, 0xFF);
    std::copy(text.begin(), text.end(), image.begin() + at.addr);
    image[at.addr + text.size()] = 0x00;
    std::copy(sender.begin(), sender.end(), image.begin() + name.record(k).at.addr);
    putBytes(image, number.record(k).at, digits);
    setU8(image, length.record(k).at, shownLength);
    setU8(image, status.record(k).at, state);
}

// Sets every order entry to 0xFF, then writes each place as a 16-bit value two bytes apart; an
// empty vector leaves an empty order.
void putOrder(ImageBytes &image, const std::vector<uint16_t> &places)
{
    fillField(image, kInboxOrder, 0xFF);
    for (std::size_t n = 0; n < places.size(); ++n)
        setU16(image, {uint16_t(kInboxOrder.addr + 2 * n), 2}, places[n]);
}

// Random bytes everywhere, as a radio of another firmware might leave them.
ImageBytes randomImage(unsigned seed)
{
    // A fixed seed makes each image the same on every run.
    std::mt19937 rng(seed);
    ImageBytes image;
    for (uint8_t &b : image)
        b = uint8_t(rng());
    return image;
}

// Maps each loaded row back to its record index through its place, so orders compare as index
// lists.
std::vector<int> shownRecords(const std::vector<InboxRow> &rows)
{
    std::vector<int> records;
    for (const InboxRow &row : rows)
        records.push_back(recordOfPlace(row.place));
    return records;
}

class InboxZh : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(zh.loaded()); }
    ZhTranslation zh;
};

// The order names records by their place values, up to the first place outside the records; what
// lies after its sixteen bytes is the DTMF page's, whatever it looks like.
TEST_F(InboxZh, OrderNamesTheRecordsShown)
{
    struct Case { const char *what; std::vector<uint16_t> order; std::vector<int> shown; };
    // 0xFFFF, or 0x0100 (bytes 00 01), as the first entry ends the order at once, and a repeated
    // place is shown once. A place seven bytes into record 4 names record 4, and kFirstPlace - 1
    // lies before the records and ends the list.
    const Case cases[] = {
        {"first entry 0xFFFF", {0xFFFF, placeOf(1)}, {}},
        {"first bytes 00 01", {0x0100, placeOf(1)}, {}},
        {"in order, a repeat skipped", {placeOf(5), placeOf(2), placeOf(5), placeOf(9), 0x0100, placeOf(3)}, {5, 2, 9}},
        {"first and last record", {placeOf(15), placeOf(0), 0x4861}, {15, 0}},
        {"a place inside a record", {uint16_t(placeOf(4) + 7), uint16_t(kFirstPlace - 1)}, {4}},
        {"eight entries at most",
         {placeOf(0), placeOf(1), placeOf(2), placeOf(3), placeOf(4), placeOf(5), placeOf(6), placeOf(7), placeOf(8)},
         {0, 1, 2, 3, 4, 5, 6, 7}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ImageBytes image;
        image.fill(0xFF);
        putOrder(image, {});
        std::vector<uint16_t> order = c.order;
        // Only kOrderEntries entries fit the table; the ninth is written just after it, in the
        // DTMF bytes, to show that loading stops at the table's end.
        order.resize(std::min<std::size_t>(order.size(), kOrderEntries));
        putOrder(image, order);
        if (c.order.size() > std::size_t(kOrderEntries))
            setU16(image, {kInboxOrder.end(), 2}, c.order[kOrderEntries]);   // a DTMF byte pair
        EXPECT_EQ(shownRecords(zhInbox::loadInboxRows(image)), c.shown);
    }
}

// What a row shows of its record: the name of at most 8 bytes (the number follows it), the digits
// up to the first byte that is none, the length 1..127, the status and the content.
TEST_F(InboxZh, RowsShowTheirRecord)
{
    ImageBytes image;
    image.fill(0xFF);
    // The digits 1, 2, 10 show as "12*" and stop at 0x0B, so the trailing 4 is never shown.
    putMessage(image, 3, variant().textCodec().encode(QStringLiteral("你好")), "ABCDEFGHIJ", {1, 2, 10, 0x0B, 4}, 5, 0);
    putMessage(image, 7, "Ping", "Ben", {9}, 200, 5);
    putMessage(image, 8, "", "", {}, 0, 0xFF);
    putOrder(image, {placeOf(3), placeOf(7), placeOf(8)});
    const std::vector<InboxRow> rows = zhInbox::loadInboxRows(image);
    ASSERT_EQ(rows.size(), 3u);
    // The name's bytes 9 and 10 are where the number lies.
    EXPECT_EQ(rows[0].cells, QStringList({"ABCDEFGH", "12*", "5", "已读", "你好"}));
    // Length 200 is outside 1..127 and shows empty; status 5 and 0xFF both show "未读", while status
    // 0 shows "已读".
    EXPECT_EQ(rows[1].cells, QStringList({"Ben", "9", "", "未读", "Ping"}));
    EXPECT_EQ(rows[2].cells, QStringList({"", "", "", "未读", ""}));
}

// A store writes the order and the listed records and nothing else: the DTMF settings after the
// order, the records no entry names and every other page's bytes stay. An unread message stays
// unread; a length outside 1..127 is stored as 0.
TEST_F(InboxZh, StoreKeepsWhatItDoesNotShow)
{
    for (unsigned seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        ImageBytes image = randomImage(seed);
        putMessage(image, 6, "Hello", "Ann", {1, 2, 3}, 5, 5);
        putMessage(image, 1, "Bye", "Bo", {4}, 200, 0);
        // The second entry points three bytes into record 1; the store must write that place back
        // as it was, not rounded to the record start.
        putOrder(image, {placeOf(6), uint16_t(placeOf(1) + 3)});
        const ImageBytes before = image;
        zhInbox::storeInbox(image, zhInbox::loadInboxRows(image));

        const ImageField r6 = record.record(6).at;
        const ImageField r1 = record.record(1).at;
        // Only the order table and the two named records may differ from the random image; every
        // other byte must stay.
        for (std::size_t i = 0; i < image.size(); ++i) {
            const bool owned = (i >= kInboxOrder.addr && i < kInboxOrder.end()) || (i >= r6.addr && i < r6.end()) ||
                               (i >= r1.addr && i < r1.end());
            if (!owned && image[i] != before[i])
                ADD_FAILURE() << "byte " << std::hex << i << " changed";
        }
        EXPECT_EQ(getU16(image, {kInboxOrder.addr, 2}), placeOf(6));
        EXPECT_EQ(getU16(image, {uint16_t(kInboxOrder.addr + 2), 2}), placeOf(1) + 3) << "the place as the radio wrote it";
        // The remaining twelve bytes of the order table are 0xFF after the two entries.
        EXPECT_EQ(bytesAt(image, {uint16_t(kInboxOrder.addr + 4), 12}), Bytes(12, 0xFF));
        EXPECT_EQ(getU8(image, status.record(6).at), 5) << "still unread";
        EXPECT_EQ(getU8(image, zhInbox::length.record(6).at), 5);
        // Record 1's length 200 lies outside 1..127 and is stored as 0.
        EXPECT_EQ(getU8(image, zhInbox::length.record(1).at), 0);
        EXPECT_EQ(bytesAt(image, {r6.addr, 7}), (Bytes{'H', 'e', 'l', 'l', 'o', 0x00, 0xFF}));
        EXPECT_EQ(bytesAt(image, name.record(6).at), (Bytes{'A', 'n', 'n', 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
        EXPECT_EQ(bytesAt(image, number.record(6).at), (Bytes{1, 2, 3, 0xFF, 0xFF, 0xFF, 0xFF}));

        // A second load and store of the stored image must be byte-identical.
        const ImageBytes once = image;
        zhInbox::storeInbox(image, zhInbox::loadInboxRows(image));
        EXPECT_TRUE(image == once) << "a second load and store";
    }
}

class InboxPageZh : public InboxZh
{
protected:
    void open(const ImageBytes &image)
    {
        RadioImage = image;
        view = std::make_unique<CDpmrParamView>();
        view->resize(900, 600);
        view->show();
        view->OnInitialUpdate();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        view.reset();
        setMessageResponder(nullptr);
        RadioImage.fill(0xFF);
    }
    CInboxDlg *inbox() const { return view->inboxPage(); }
    std::unique_ptr<CDpmrParamView> view;
};

// The buttons clear the records at once and ask nothing; with no row focused "清除当前" changes
// nothing; both stay enabled.
TEST_F(InboxPageZh, ButtonsClearTheRecordsAtOnce)
{
    ImageBytes image = randomImage(7);
    for (int k = 0; k < 4; ++k)
        putMessage(image, k, "Msg " + QByteArray::number(k), "N" + QByteArray::number(k), {uint8_t(k)}, 5, uint8_t(k));
    putOrder(image, {placeOf(2), placeOf(0), placeOf(3)});
    open(image);
    // Any message box fails the test, since clearing must not ask.
    setMessageResponder([](const QString &, const QString &text, QMessageBox::StandardButtons) {
        ADD_FAILURE() << "asked " << text.toStdString();
        return QMessageBox::No;
    });
    EXPECT_EQ(inbox()->clearCurrentButton()->text(), "清除当前");
    EXPECT_EQ(inbox()->clearAllButton()->text(), "清除所有");
    EXPECT_EQ(inbox()->grid()->GetItemText(0, 5), "内容");
    ASSERT_EQ(inbox()->rowCount(), 3);

    // With no focused cell, "清除当前" leaves the rows and RadioImage as they were.
    inbox()->grid()->SetFocusCell(-1, -1);
    inbox()->clearCurrentButton()->click();
    EXPECT_EQ(inbox()->rowCount(), 3);
    EXPECT_TRUE(RadioImage == image);

    // Grid row 0 is the header, so focused row 2 is the second shown record, record 0; its bytes
    // become 0xFF at once while record 2 stays.
    inbox()->grid()->SetFocusCell(2, 1);
    inbox()->clearCurrentButton()->click();
    EXPECT_EQ(inbox()->rowCount(), 2);
    EXPECT_EQ(bytesAt(RadioImage, record.record(0).at), Bytes(160, 0xFF)) << "cleared at once";
    EXPECT_EQ(bytesAt(RadioImage, record.record(2).at), bytesAt(image, record.record(2).at));
    // The order table is rewritten only on SaveToImage; it then lists records 2 and 3 and ends
    // with 0xFFFF.
    view->SaveToImage();
    EXPECT_EQ(getU16(RadioImage, {kInboxOrder.addr, 2}), placeOf(2));
    EXPECT_EQ(getU16(RadioImage, {uint16_t(kInboxOrder.addr + 2), 2}), placeOf(3));
    EXPECT_EQ(getU16(RadioImage, {uint16_t(kInboxOrder.addr + 4), 2}), 0xFFFF);

    const ImageBytes stored = RadioImage;
    // Clear all wipes the whole inbox region at once but leaves the order table until the next
    // store.
    inbox()->clearAllButton()->click();
    EXPECT_EQ(inbox()->rowCount(), 0);
    EXPECT_EQ(bytesAt(RadioImage, region::inbox), Bytes(region::inbox.size, 0xFF)) << "cleared at once";
    EXPECT_EQ(bytesAt(RadioImage, kInboxOrder), bytesAt(stored, kInboxOrder)) << "the order waits for the store";
    EXPECT_TRUE(inbox()->clearCurrentButton()->isEnabled());
    EXPECT_TRUE(inbox()->clearAllButton()->isEnabled());
    // "清除当前" with no rows changes nothing; the store then writes an empty order of sixteen 0xFF
    // bytes.
    inbox()->clearCurrentButton()->click();
    view->SaveToImage();
    EXPECT_EQ(bytesAt(RadioImage, kInboxOrder), Bytes(16, 0xFF));
}

} // namespace
