/*
 * Tests the passes that derive data from an edited image. ComputeDerivedImageData computes
 * tone-detector coefficients and repairs channel references; DeriveImageMaps rebuilds the
 * channel-valid and scan-add bitmaps, rewrites the mode bits and repairs VFOs and boot channels.
 * CleanToneCodes, MakeRecordNamesUnique and RebuildGroupLists tidy 5-tone codes and dPMR contacts.
 * A fixture gives an erased image with only band 0 configured in the global band table, which each
 * test restores, plus helpers for raw bytes and bitmap bits. The last test shows DeriveImageMaps
 * alone equals ComputeDerivedImageData followed by it.
 */
#include "image/derived_data.h"

#include "channels/boot/boot_layout.h"
#include "channels/channel_record.h"
#include "channels/scan/scan_layout.h"
#include "image/band_table.h"
#include "image/encodings.h"
#include "image/regions.h"
#include "signalling/dpmr/contact_repair.h"
#include "settings/alarm/alarm_layout.h"
#include "signalling/dpmr/dpmr_layout.h"
#include "signalling/five_tone/five_tone_layout.h"
#include "signalling/two_tone/two_tone_layout.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

Bytes bytesAt(const ImageBytes &image, ImageField f)
{
    return Bytes(image.begin() + f.addr, image.begin() + f.end());
}

void putBytes(ImageBytes &image, ImageField f, const Bytes &bytes)
{
    std::copy(bytes.begin(), bytes.end(), image.begin() + f.addr);
}

// Frequencies are in units of 10 Hz, so 14502500 is 145.025 MHz.
void setRx(uint8_t *rec, uint32_t f) { EncodeBcdFrequency(rec + chan::rxFreq.addr, f); }

// Coefficient of tone t (A..D) of 2-tone system s, and of 5-tone digit i.
ImageField twoToneCoefficient(int s, int t) { return {uint16_t(region::twoToneCoefficients.addr + 8 * s + 2 * t), 2}; }
ImageField fiveToneCoefficient(int i) { return {uint16_t(region::fiveToneCoefficients.addr + 2 * i), 2}; }

bool mapBit(const ImageBytes &image, ImageField map, int n)
{
    // Channel n is bit (n-1)%8 of byte (n-1)/8, low bit first, so channel 9 is bit 0 of byte 1.
    return image[map.addr + (n - 1) / 8] & (1u << ((n - 1) % 8));
}

// Every channel empty, only band 0 configured (136-174 MHz), as an erased radio with Default.dat's
// band limits would be; the band table is put back after each test.
class DerivedData : public ::testing::Test
{
protected:
    ImageBytes image;

    void SetUp() override
    {
        image.fill(0xFF);
        resetBandTable();
        setBands({{13600000, 17400000}, {0, 0}, {0, 0}});
    }
    void TearDown() override { resetBandTable(); }

    // The context takes the global band table plus the profession and dual mode flags, which
    // default to amateur and dual.
    static DeriveContext context(bool profession = false, bool dual = true) { return {g_bandTable, profession, dual}; }

    static void setBands(std::initializer_list<std::pair<int, int>> bands)
    {
        int b = 0;
        for (const auto &[low, high] : bands) {
            g_nBandLow[b] = low;
            g_nBandHigh[b] = high;
            ++b;
        }
    }
    // Gives channel n a receive frequency, 145.025 MHz by default, and sets or clears its scan-add
    // bit.
    void useChannel(int n, uint32_t rx = 14502500, bool scanAdd = false)
    {
        uint8_t *rec = channelRecord(image, n);
        setRx(rec, rx);
        chan::setBits(rec, chan::scanAdd, scanAdd);
    }
};

TEST_F(DerivedData, ChannelBitmapsCountOnlyChannelsInABand)
{
    useChannel(9, 14502500, true);   // in band, scan add
    useChannel(11, 14502500, false); // in band, no scan add
    useChannel(12, 50000000, true);  // outside every band
    useChannel(13, 13600000, true);  // on the lower limit
    image[ChannelOffset(14) + 3] = 0x00;  // emptied with a zero marker
    // Byte 0 of the valid map and byte 31 of the scan map are preset to FF, so the results show
    // stale bits are cleared.
    image[region::channelValidMap.addr] = 0xFF;   // stale bits are cleared first
    image[region::scanAddMap.addr + 31] = 0xFF;

    DeriveImageMaps(image, context(false, true));

    struct Case { int channel; bool valid; bool scan; };
    const Case cases[] = {{9, true, true}, {10, false, false}, {11, true, false}, {12, false, false},
                          {13, true, true}, {14, false, false}, {1, false, false}, {256, false, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.channel);
        EXPECT_EQ(mapBit(image, region::channelValidMap, c.channel), c.valid);
        EXPECT_EQ(mapBit(image, region::scanAddMap, c.channel), c.scan);
    }
    // Byte 1 covers channels 9 to 16. Channels 9, 11 and 13 are bits 0, 2 and 4, giving 0x15 in
    // the valid map; channels 9 and 13 give 0x11 in the scan map.
    EXPECT_EQ(image[region::channelValidMap.addr + 1], 0x15);
    EXPECT_EQ(image[region::scanAddMap.addr + 1], 0x11);
}

TEST_F(DerivedData, AbsentFrequencyIsInNoBandEvenUnderAnUncheckedUpperLimit)
{
    // An upper limit read back from FF FF FF FF is 166666665, which an absent frequency decodes to.
    setBands({{13600000, int(kAbsentFrequencyDecoded)}, {0, 0}, {0, 0}});
    // Erased channel 1 decodes to the same value as the upper limit, yet it must not count as a
    // channel in a band.
    useChannel(3);
    // Boot channel 0 is repaired to 3, the first channel in use inside a band.
    writeField(image, boot::bootChannelA, 0);

    DeriveImageMaps(image, context(false, true));

    EXPECT_FALSE(mapBit(image, region::channelValidMap, 1));
    EXPECT_TRUE(mapBit(image, region::channelValidMap, 3));
    EXPECT_EQ(readField(image, boot::bootChannelA), 3);
    // An empty VFO is repaired rather than taken as lying in the band.
    EXPECT_EQ(DecodeBcdFrequency(vfoRecord(image, 0) + chan::rxFreq.addr), 13600000u);
}

TEST_F(DerivedData, ModeBitsFollowTheHiddenModesAndKeepTheOtherBits)
{
    struct Case { bool profession; bool dual; uint8_t before; uint8_t after; };
    // Only the top two bits of the main-side byte are rewritten, and the low six are kept. Bit 6
    // follows profession and bit 7 is set in single mode: 0xFF amateur dual gives 0x3F, and 0x05
    // profession single gives 0xC5.
    const Case cases[] = {
        {false, true, 0xFF, 0x3F},   // amateur, dual
        {true, false, 0x05, 0xC5},   // profession, single
        {true, true, 0x80, 0x40},
        {false, false, 0x40, 0x80},
    };
    const ImageField reservedBytes = region::bootReserved;
    // Filling the reserved bytes with 0x11 shows which ones the pass rewrites: the first four and
    // the last change, the middle four keep 0x11.
    fillField(image, reservedBytes, 0x11);
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.before));
        image[boot::mainSide.at.addr] = c.before;
        DeriveImageMaps(image, context(c.profession, c.dual));
        EXPECT_EQ(image[boot::mainSide.at.addr], c.after);
    }
    EXPECT_EQ(bytesAt(image, reservedBytes), Bytes({0xFF, 0, 0, 0, 0x11, 0x11, 0x11, 0x11, 0}));
}

TEST_F(DerivedData, VfoOutsideEveryBandTakesTheFirstBandsLowerLimit)
{
    uint8_t *a = vfoRecord(image, 0);
    uint8_t *b = vfoRecord(image, 1);
    setRx(a, 50000000);
    EncodeBcdFrequency(a + chan::txFreq.addr, 50060000);
    setRx(b, 14502500);
    EncodeBcdFrequency(b + chan::txFreq.addr, 14602500);

    DeriveImageMaps(image, context(false, true));

    // VFO A, outside every band, takes band 0's lower limit for both receive and transmit, while
    // B, inside the band, is left alone.
    EXPECT_EQ(bytesAt(image, {region::vfo.addr, 8}), Bytes({0x00, 0x00, 0x60, 0x13, 0x00, 0x00, 0x60, 0x13}));
    EXPECT_EQ(DecodeBcdFrequency(b + chan::txFreq.addr), 14602500u);  // in band: untouched

    // With no band configured there is nothing to take: the VFO stays as it is.
    setBands({{0, 0}, {0, 0}, {0, 0}});
    // With no band configured there is no limit to take, so VFO A keeps 500 MHz.
    setRx(a, 50000000);
    DeriveImageMaps(image, context(false, true));
    EXPECT_EQ(DecodeBcdFrequency(a + chan::rxFreq.addr), 50000000u);
}

TEST_F(DerivedData, DetectorCoefficientsOfTheTwoToneAndFiveToneTones)
{
    // Only a few tones are set. Expected coefficients are compared as fixed numbers, and a 5-tone
    // digit with tone 0 is expected to give 0x8000.
    writeField(image, twoTone::toneA, 10000);                                         // system 0, A
    writeField(image, twoTone::toneD.record(3), 31060);       // system 3, D
    writeField(image, twoTone::toneB.record(1), 20000);       // system 1, B
    for (int i = 0; i < 16; ++i)
        writeField(image, fiveTone::standardTone.record(i), 2880);
    writeField(image, fiveTone::standardTone.record(15), 0);
    writeField(image, boot::reserved87, 0);

    ComputeDerivedImageData(image, context());

    EXPECT_EQ(getU16(image, twoToneCoefficient(0, 0)), 23170);
    EXPECT_EQ(getU16(image, twoToneCoefficient(3, 3)), 0x9E48);
    EXPECT_EQ(getU16(image, twoToneCoefficient(1, 1)), 0);
    EXPECT_EQ(getU16(image, fiveToneCoefficient(0)), 31933);
    EXPECT_EQ(getU16(image, fiveToneCoefficient(15)), 0x8000);
    // The same pass also sets boot::reserved87 to 0xFF.
    EXPECT_EQ(readField(image, boot::reserved87), 0xFF);
}

TEST_F(DerivedData, BootChannelsNameAChannelInUse)
{
    // Channel 1 is emptied by a 0x00 marker and channel 2 keeps the FF marker. Channel 3 is in use
    // outside the bands, and 5 is in use inside one.
    image[ChannelOffset(1) + 3] = 0x00;   // empty with a zero marker
    image[ChannelOffset(2)] = 0x00;       // 0xFF marker: bytes 0-2 do not matter
    useChannel(3, 50000000);              // in use, but in no band
    useChannel(5);

    struct Case { uint16_t stored; uint16_t repaired; };
    // A value naming an empty or out-of-range channel becomes 5, the first channel in use inside a
    // band. Channel 3 is in use though in no band, so it is kept.
    const Case cases[] = {{0, 5}, {1, 5}, {2, 5}, {3, 3}, {5, 5}, {257, 5}, {0xFFFF, 5}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored);
        writeField(image, boot::bootChannelA, c.stored);
        writeField(image, boot::bootChannelB, c.stored);
        ComputeDerivedImageData(image, context());
        EXPECT_EQ(readField(image, boot::bootChannelA), c.repaired);
        EXPECT_EQ(readField(image, boot::bootChannelB), c.repaired);
    }

    // With no channel in a band the boot channels become 0.
    useChannel(5, 50000000);
    // With both 3 and 5 now outside the bands there is no replacement, so a boot channel of 0
    // stays 0.
    writeField(image, boot::bootChannelA, 0);
    ComputeDerivedImageData(image, context());
    EXPECT_EQ(readField(image, boot::bootChannelA), 0);
}

TEST_F(DerivedData, ScanAndAlarmReferencesToEmptyChannelsBecomeNone)
{
    useChannel(7);
    useChannel(8, 50000000);   // in use outside the bands: still a channel
    const ImageField digitalRevert = alarms::revertChannel.at;
    const ImageField analogRevert = alarms::analogRevertChannel.at;

    struct Case { ImageField field; uint16_t stored; uint16_t repaired; };
    // A reference to any channel in use, in a band or not, is kept, and one to an empty channel
    // (9, 256, 1) becomes 0xFFFF. 300 in the priority field and 0 in the digital revert field are
    // kept as stored.
    const Case cases[] = {
        {scan::priorityChannel.at, 7, 7},     {scan::priorityChannel.at, 9, 0xFFFF},
        {scan::priorityChannel.at, 300, 300}, {scan::specialChannel.at, 8, 8},
        {scan::specialChannel.at, 256, 0xFFFF}, {digitalRevert, 0, 0},
        {digitalRevert, 1, 0xFFFF},        {analogRevert, 7, 7},
        {analogRevert, 0xFFFF, 0xFFFF},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.field.addr << " " << c.stored);
        setU16(image, c.field, c.stored);
        ComputeDerivedImageData(image, context());
        EXPECT_EQ(getU16(image, c.field), c.repaired);
    }

    // Emptying a channel that is already referenced turns the reference into none on the next
    // pass.
    image[ChannelOffset(7) + 3] = 0xFF;   // channel 7 emptied
    writeField(image, scan::priorityChannel, 7);
    ComputeDerivedImageData(image, context());
    EXPECT_EQ(readField(image, scan::priorityChannel), 0xFFFF);
}

TEST_F(DerivedData, ToneCodesLoseLettersWithoutATone)
{
    // Digits 12 (C) and 15 (F) get tone 0 and must vanish from codes. Digit 3 also gets 0 but is
    // kept.
    for (int digit = 0; digit < 16; ++digit)
        writeField(image, fiveTone::standardTone.record(digit), 10000);
    writeField(image, fiveTone::standardTone.record(12), 0);  // C
    writeField(image, fiveTone::standardTone.record(15), 0);  // F
    writeField(image, fiveTone::standardTone.record(3), 0);   // a digit is never removed

    struct Case { ImageField code; Bytes before; Bytes after; };
    // Codes are 8 bytes, one digit per byte, ended by FF. Toneless letters are removed and the
    // rest shift left, with FF filling the end. Anything after the first FF, or a byte above 0x0F
    // as in the fifth case, becomes FF.
    const Case cases[] = {
        {fiveTone::contactCode.at, {0x01, 0x0C, 0x02, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
                                {0x01, 0x02, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {fiveTone::contactCode.record(15).at, {0x0C, 0x0F, 0x0A, 0x03, 0x0C, 0x0E, 0x0F, 0x09},
                                              {0x0A, 0x03, 0x0E, 0x09, 0xFF, 0xFF, 0xFF, 0xFF}},
        {fiveTone::selfId.at, {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08},
                           {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08}},
        // digits hidden behind the end of the code stay hidden
        {fiveTone::infoId.at, {0x01, 0xFF, 0x02, 0x03, 0xFF, 0xFF, 0xFF, 0xFF},
                           {0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {fiveTone::infoId.record(15).at, {0x01, 0x10, 0x02, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
                                         {0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {fiveTone::infoId.record(2).at, {0xFF, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
                                        {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
    };
    for (const auto &c : cases)
        putBytes(image, c.code, c.before);
    // The begin ID holds two Cs and must come back unchanged, so CleanToneCodes does not touch
    // that code.
    const Bytes systemCodeBefore = {0x0C, 0x0C, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    putBytes(image, fiveTone::beginId.at, systemCodeBefore);

    CleanToneCodes(image);

    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.code.addr);
        EXPECT_EQ(bytesAt(image, c.code), c.after);
    }
    EXPECT_EQ(bytesAt(image, fiveTone::beginId.at), systemCodeBefore);
}

// Contacts as the dPMR page keeps them: record k holds contact number k + 1.
class Contacts : public DerivedData
{
protected:
    // Appends k at the first display-order entry that is not a record index, then writes a record
    // that is FF apart from a first byte of 0x01, the type byte and the name.
    void addContact(int k, const QByteArray &name, bool group)
    {
        int shown = 0;
        while (image[contacts::displayOrder.at.addr + shown] < contacts::kCount)
            ++shown;
        image[contacts::displayOrder.at.addr + shown] = uint8_t(k);
        const ImageField record{uint16_t(contacts::number.record(k).at.addr), contacts::kStride};
        fillField(image, record, 0xFF);
        image[record.addr] = 0x01;
        setU8(image, contacts::typeByte.record(k).at, group ? 0x01 : 0x00);
        std::copy(name.begin(), name.end(), image.begin() + contacts::name.record(k).at.addr);
    }
    Bytes nameBytes(int k) { return bytesAt(image, contacts::name.record(k).at); }
    ImageField groupList(int list) { return contacts::groupList.record(list - 1).at; }
};

TEST_F(Contacts, EmptyAndRepeatedNamesGetFreeNumberedNames)
{
    struct Case { std::vector<QByteArray> names; std::vector<QByteArray> unique; };
    // Empty and repeated names get the lowest free "Name n". In the second case Name 1 is taken,
    // so the empty name gets Name 2 and the repeat Name 3. Names that differ only in case are not
    // repeats.
    const Case cases[] = {
        {{"ABC", "", "ABC"}, {"ABC", "Name 1", "Name 2"}},
        {{"ABC", "", "ABC", "Name 1"}, {"ABC", "Name 2", "Name 3", "Name 1"}},
        {{"x", "X", "x", "x"}, {"x", "X", "Name 1", "Name 2"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.names.size());
        image.fill(0xFF);
        // Records taken out of order: the display order decides which name is the first.
        for (size_t i = 0; i < c.names.size(); ++i)
            addContact(int(40 - 3 * i), c.names[i], true);
        MakeRecordNamesUnique(image);
        for (size_t i = 0; i < c.names.size(); ++i) {
            // Names are 16 bytes padded with FF.
            Bytes expected(16, 0xFF);
            std::copy(c.unique[i].begin(), c.unique[i].end(), expected.begin());
            EXPECT_EQ(nameBytes(int(40 - 3 * i)), expected);
        }
    }
}

// An order that lists a record twice, or a free record, must not make the repairs rename a contact
// at every pass nor write into a free record; the contacts it does list are read once each.
TEST_F(Contacts, DisplayOrderSkipsRepeatedAndFreeRecords)
{
    addContact(5, "ABC", true);    // contact 6
    addContact(9, "", true);       // contact 10
    const ImageField freeRecord{uint16_t(contacts::number.record(12).at.addr), contacts::kStride};
    fillField(image, freeRecord, 0xFF);
    std::copy_n("ABC", 3, image.begin() + contacts::name.record(12).at.addr);
    // The order lists 5 three times, free record 12, then 9 twice, 0x40 and 7; only 5 and 9 may
    // come back, each once.
    putBytes(image, contacts::displayOrder.at, {5, 5, 12, 9, 5, 9, 0x40, 7});
    for (int n : {1, 2, 3}) {
        useChannel(n);
        image[ChannelOffset(n) + chan::rxGroupList.addr] = 0;
    }
    image[ChannelOffset(1) + chan::contact.addr] = 6;
    // Channel 2 names contact 13, whose record 12 is free, so the pass must set it to 0 rather
    // than rename or fill that record.
    image[ChannelOffset(2) + chan::contact.addr] = 13;   // the free record
    image[ChannelOffset(3) + chan::contact.addr] = 10;

    EXPECT_EQ(readContactDisplayOrder(image), std::vector<int>({5, 9}));

    const Bytes freeBefore = bytesAt(image, freeRecord);
    // Running the passes three times shows a second run renames nothing and leaves the free
    // record's bytes unchanged.
    for (int pass = 1; pass <= 3; ++pass) {
        SCOPED_TRACE(pass);
        MakeRecordNamesUnique(image);
        RebuildGroupLists(image);
        EXPECT_EQ(nameBytes(5), Bytes({'A', 'B', 'C', 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                       0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
        EXPECT_EQ(nameBytes(9), Bytes({'N', 'a', 'm', 'e', ' ', '1', 0xFF, 0xFF,
                                       0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
        EXPECT_EQ(bytesAt(image, freeRecord), freeBefore);
        EXPECT_EQ(image[ChannelOffset(1) + chan::contact.addr], 6);
        EXPECT_EQ(image[ChannelOffset(2) + chan::contact.addr], 0);
        EXPECT_EQ(image[ChannelOffset(3) + chan::contact.addr], 10);
    }
}

TEST_F(Contacts, NextFreeNameAndListLookup)
{
    // NextFreeRecordName gives the lowest unused "Name n", comparing exactly. Once Name 1 to Name
    // 64 are all taken, it returns an empty array.
    EXPECT_EQ(NextFreeRecordName({"ABC", "Name 1", "Name 3"}), "Name 2");
    EXPECT_EQ(NextFreeRecordName({"name 1"}), "Name 1");   // exact comparison
    QList<QByteArray> all;
    for (int k = 1; k <= 64; ++k)
        all.append("Name " + QByteArray::number(k));
    EXPECT_EQ(NextFreeRecordName(all), "");
    EXPECT_TRUE(ListContainsWord(5, {1, 5, 9}));
    EXPECT_FALSE(ListContainsWord(0, {1, 5, 9}));
}

TEST_F(Contacts, ChannelContactsAndGroupListsLoseContactsThatDoNotExist)
{
    addContact(2, "Private", false);   // contact 3
    addContact(4, "Group", true);      // contact 5
    addContact(5, "Other", true);      // contact 6
    // Contact 8 is a group record in use that the display order does not list.
    setU8(image, contacts::number.record(7).at, 0x01);
    setU8(image, contacts::typeByte.record(7).at, 0x01);

    putBytes(image, groupList(1), {3, 5, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
    putBytes(image, groupList(2), {3, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
    putBytes(image, groupList(3), {6, 0, 5, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});    // ends at 0
    // 66 names no contact; the bytes where its record would be (list 4 itself) look like a group.
    putBytes(image, groupList(4), {8, 66, 6, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});

    struct ChannelCase { int channel; uint8_t contact; uint8_t list; uint8_t contactAfter; uint8_t listAfter; };
    // Channel contacts must name a listed contact, or they become 0: 0xFF, 7 (record 6 unused), 8
    // (unlisted) and 65 all end as 0.
    const ChannelCase channels[] = {
        {1, 3, 1, 3, 1}, {2, 5, 2, 5, 0}, {3, 0xFF, 3, 0, 3}, {4, 7, 2, 0, 0},
        {5, 8, 4, 0, 4}, {6, 65, 16, 0, 0},
    };
    for (const auto &c : channels) {
        useChannel(c.channel);
        image[ChannelOffset(c.channel) + chan::contact.addr] = c.contact;
        image[ChannelOffset(c.channel) + chan::rxGroupList.addr] = c.list;
    }

    RebuildGroupLists(image);

    // Lists lose private contact 3 and number 66 and stop at a 0 entry, while unlisted group 8
    // stays in list 4. Channels that use a list left empty (list 2, or list 16 on the erased
    // image) get 0.
    EXPECT_EQ(bytesAt(image, groupList(1)), Bytes({5, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(bytesAt(image, groupList(2)), Bytes(8, 0xFF));
    EXPECT_EQ(bytesAt(image, groupList(3)), Bytes({6, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(bytesAt(image, groupList(4)), Bytes({8, 6, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    for (const auto &c : channels) {
        SCOPED_TRACE(c.channel);
        EXPECT_EQ(image[ChannelOffset(c.channel) + chan::contact.addr], c.contactAfter);
        EXPECT_EQ(image[ChannelOffset(c.channel) + chan::rxGroupList.addr], c.listAfter);
    }
}

// A save or a write with the channel page closed must not send stale data: the store pass alone
// brings everything up to date, and gives what the channel page's store followed by it gives.
TEST_F(DerivedData, StorePassAloneBringsTheRadiosDataUpToDate)
{
    useChannel(5, 14502500, true);
    writeField(image, boot::bootChannelA, 2);
    writeField(image, scan::priorityChannel, 2);
    writeField(image, alarms::analogRevertChannel, 9);
    writeField(image, twoTone::toneC.record(2), 10000);
    for (int digit = 0; digit < 16; ++digit)
        writeField(image, fiveTone::standardTone.record(digit), digit == 12 ? 0 : 10000);
    putBytes(image, fiveTone::contactCode.at, {0x01, 0x0C, 0x02, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});

    // A copy run through the channel page's compute pass and then the store pass is the result the
    // store pass alone must match.
    ImageBytes withChannelPage = image;
    ComputeDerivedImageData(withChannelPage, context(true, false));
    DeriveImageMaps(withChannelPage, context(true, false));

    DeriveImageMaps(image, context(true, false));

    EXPECT_EQ(image, withChannelPage);
    // Empty boot channel 2 becomes 5, references to empty channels become none, and tone data is
    // derived as in the tests above.
    EXPECT_EQ(readField(image, boot::bootChannelA), 5);
    EXPECT_EQ(readField(image, scan::priorityChannel), 0xFFFF);
    EXPECT_EQ(readField(image, alarms::analogRevertChannel), 0xFFFF);
    EXPECT_EQ(getU16(image, twoToneCoefficient(2, 2)), 23170);
    EXPECT_EQ(getU16(image, fiveToneCoefficient(12)), 0x8000);
    EXPECT_EQ(bytesAt(image, fiveTone::contactCode.at), Bytes({0x01, 0x02, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
}

} // namespace
