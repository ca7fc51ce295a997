#include "signalling/dpmr/encrypt/encrypt_keys.h"

#include "signalling/dpmr/dpmr_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace dpmr_fixture;

void putKey(ImageBytes &image, int slot, uint8_t hi, uint8_t lo)
{
    putBytes(image, dpmr::keySlot.record(slot).at, {hi, lo, 0, 0, 0, 0, 0, 0});
}

TEST(EncryptKeys, EditsArePaddedWithFAndHoldHexDigitsOnly)
{
    struct Case { const char *typed; std::optional<QString> key; };
    const Case cases[] = {{"5", "5FFF"}, {"ab", "abFF"}, {"12AB", "12AB"}, {"", std::nullopt}, {"5g", std::nullopt}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(keyEdit(c.typed), c.key);
    }
    const QString random = newRandomKey();
    EXPECT_EQ(random.size(), 4);
    EXPECT_EQ(keyEdit(random), random);
}

// Keys after a gap in the mask are kept; the store writes them as a run and every channel and VFO
// keeps the key it had, so no channel comes to name a key it never named.
TEST(EncryptKeys, StoreMovesKeysAndTheirReferencesTogether)
{
    ImageBytes image = blankImage();
    writeField(image, dpmr::keyMask, 0x002D);   // slots 0, 2, 3, 5
    putKey(image, 0, 0x11, 0x11);
    putKey(image, 2, 0x22, 0x22);
    putKey(image, 3, 0x33, 0x33);
    putKey(image, 5, 0x55, 0x55);
    putBytes(image, dpmr::keySlot.record(1).at, {1, 2, 3, 4, 5, 6, 7, 8});   // no key: left as it is
    struct Ref { int channel; uint8_t before; uint8_t after; };
    const Ref refs[] = {
        {1, 1, 1},      // slot 0 stays
        {2, 3, 2},      // slot 2 moves to 1
        {3, 4, 0},      // slot 3 deleted
        {4, 6, 3},      // slot 5 moves to 2
        {5, 2, 0},      // slot 1 held no key and now holds one
        {6, 9, 9},      // slot 8 held no key and still holds none
        {7, 0, 0},
        {8, 0xFF, 0xFF},
    };
    for (const Ref &r : refs) {
        useChannel(image, r.channel);
        channelByte(image, r.channel, chan::encryptKey) = r.before;
    }
    channelByte(image, 9, chan::encryptKey) = 4;   // an empty channel keeps what a new one has
    vfoByte(image, 0, chan::encryptKey) = 6;
    vfoByte(image, 1, chan::encryptKey) = 4;

    std::vector<KeyRow> rows = loadKeyRows(image);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[1].slot, 2);
    EXPECT_EQ(rows[3].text, "5555");
    rows.erase(rows.begin() + 2);                 // 3333
    rows[0].text = "ab";                          // as typed and padded by the page: abFF
    rows[0].text = *keyEdit(rows[0].text);

    const uint16_t mask = storeKeys(image, rows, keySlotsInUse(image));
    EXPECT_EQ(mask, 0x0007);
    EXPECT_EQ(readField(image, dpmr::keyMask), 0x0007);
    EXPECT_EQ(bytesAt(image, dpmr::keySlot.record(0).at), (Bytes{0xAB, 0xFF, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(bytesAt(image, dpmr::keySlot.record(1).at), (Bytes{0x22, 0x22, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(bytesAt(image, dpmr::keySlot.record(2).at), (Bytes{0x55, 0x55, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(bytesAt(image, dpmr::keySlot.record(3).at), Bytes(8, 0)) << "a key left behind is erased";
    EXPECT_EQ(bytesAt(image, dpmr::keySlot.record(5).at), Bytes(8, 0));
    EXPECT_EQ(bytesAt(image, dpmr::keySlot.record(4).at), Bytes(8, 0xFF)) << "never a key: untouched";
    for (const Ref &r : refs) {
        SCOPED_TRACE(r.channel);
        EXPECT_EQ(channelByte(image, r.channel, chan::encryptKey), r.after);
    }
    EXPECT_EQ(channelByte(image, 9, chan::encryptKey), 4);
    EXPECT_EQ(vfoByte(image, 0, chan::encryptKey), 3);
    EXPECT_EQ(vfoByte(image, 1, chan::encryptKey), 0);
    EXPECT_EQ(rows[1].slot, 1) << "the rows follow their keys";

    // Delete a key, add another, store: nothing names the new key.
    rows.erase(rows.begin() + 1);
    rows.push_back({-1, "7777"});
    storeKeys(image, rows, mask);
    EXPECT_EQ(channelByte(image, 2, chan::encryptKey), 0);
    EXPECT_EQ(channelByte(image, 4, chan::encryptKey), 2);
    EXPECT_EQ(vfoByte(image, 0, chan::encryptKey), 2);

    // Storing what was loaded changes nothing.
    const ImageBytes once = image;
    std::vector<KeyRow> again = loadKeyRows(image);
    storeKeys(image, again, keySlotsInUse(image));
    EXPECT_EQ(image, once);
}

} // namespace
