/*
 * Tests the conversion between a channel's 32-byte record in the radio image and the row the
 * channel list shows for it. readChannelRow decodes a record and its alias into a ChannelRow,
 * channelRowTexts and channelCellText render the cells, and writeChannelRow encodes a row back,
 * correcting fields that disagree with each other. Most tests start from an image in which every
 * channel holds the empty-channel record. They patch one record from a copy of kAnalog, then read,
 * edit or store it and compare whole records or whole images. The edit helpers are checked on bare
 * rows. Several of them depend on the global band table, so those tests set it first.
 */
#include "channels/channel_record.h"
#include "channels/channel_list/channel_rows.h"
#include "image/band_table.h"
#include "signalling/dpmr/dpmr_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

namespace {

using Record = std::array<uint8_t, 32>;

// Returns a copy, so a later write to the image cannot change what the test compares against;
// channelRecord points at record n and 32 bytes are taken from there.
Record recordOf(const ImageBytes &image, int n)
{
    Record r;
    std::copy_n(channelRecord(image, n), r.size(), r.begin());
    return r;
}

// Overwrites the 32 bytes of record n and nothing else in the image.
void putRecord(ImageBytes &image, int n, const Record &r) { std::copy(r.begin(), r.end(), channelRecord(image, n)); }

// Every byte is set to FF before the channel defaults go in, so bytes that SetChannelDefaults
// leaves alone have a fixed value. Tests compare stores against a fresh blankImage, so two calls
// must give equal images.
ImageBytes blankImage()
{
    ImageBytes image;
    image.fill(0xFF);
    for (int n = 1; n <= 256; ++n)
        SetChannelDefaults(image, n);
    return image;
}

// Bands 0 and 2 configured over their full fixed range, band 1 not.
void bandsZeroAndTwo()
{
    // resetBandTable restores the fixed ranges; band 1 then gets low = high = 0, which is how it
    // is left unconfigured.
    resetBandTable();
    g_nBandLow[1] = g_nBandHigh[1] = 0;
}

// Zeroes low and high of all three bands, so no frequency falls in any band; used to test
// normalising with no lower limit to fall back on.
void noBands()
{
    for (int b = 0; b < 3; ++b)
        g_nBandLow[b] = g_nBandHigh[b] = 0;
}

// Fills cells from column 1 onwards in column order (Rx, Tx, type, Rx tone, Tx tone, power,
// bandwidth, scan, alias), leaving column 0 default. An empty list gives the all-empty row texts.
ChannelRowTexts row(std::initializer_list<const char *> cells)
{
    ChannelRowTexts r;
    int c = 1;
    for (const char *cell : cells)
        r[c++] = QString::fromUtf8(cell);
    return r;
}

// A channel of the list: Rx and Tx in 10 Hz (0: no Tx), the rest as a new analog channel.
ChannelRow channel(uint32_t rx, uint32_t tx, int type = chan::kTypeAnalog)
{
    // The record starts from channelDefaultsRecord, so only the fields set here differ from a new
    // channel. A tx of 0 becomes nullopt, the absent transmit frequency. For example,
    // channel(14500000, 14500000) shows 145.00000 in both frequency cells.
    ChannelRow r;
    r.record = channelDefaultsRecord();
    r.record->rxFreq = rx;
    r.record->txFreq = tx ? std::optional<uint32_t>(tx) : std::nullopt;
    r.record->channelType = type;
    r.record->power = chan::kPowerHigh;
    r.alias = QStringLiteral("X");
    return r;
}

// Analog, Rx 145.000 / Tx 145.600 (+0.6 MHz), CTCSS 88.5 / 67.0, High, Wide, scan, squelch Tone,
// busy lock CTC/DCS: every field agrees with the others, so a store keeps it as it is.
const Record kAnalog = {0x00, 0x00, 0x50, 0x14, 0x00, 0x00, 0x56, 0x14, 0x85, 0x08, 0x70, 0x06, 0x00, 0x00, 0x06, 0x00,
                        0xD0, 0x40, 0x10, 0x02, 0x03, 0x00, 0x02, 0x11, 0x04, 0x01, 0x02, 0x22, 0x01, 0x33, 0x05, 0x06};

} // namespace

// Each case patches a copy of kAnalog and stores it as channel 9 with alias A1. The whole rendered
// row is then compared. ChannelRowTexts{} as the expectation means the record reads as an empty
// channel: every cell is empty, including the alias that was just written.
TEST(ChannelRows, RowTexts)
{
    struct Case { const char *name; std::function<void(Record &)> change; ChannelRowTexts expected; };
    const Case cases[] = {
        {"analog", [](Record &) {},
         row({"145.00000", "145.60000", "Analog", "88.5", "67.0", "High", "Wide", "Add", "A1"})},
        {"type 3 is Auto(Ana), power 1 reads Low, DCS both polarities",
         [](Record &r) { r[16] = 0x43; r[17] = 0x03; r[8] = 0x23; r[9] = 0x80; r[10] = 0x54; r[11] = 0xC7; },
         row({"145.00000", "145.60000", "Auto(Ana)", "D023N", "D754I", "Low", "S-narrow", "Delete", "A1"})},
        {"power 2 reads Low, type 1 is Digit, tone high byte 00 is None",
         [](Record &r) { r[16] = 0x81; r[17] = 0x02; r[9] = 0x00; },
         row({"145.00000", "145.60000", "Digit", "None", "67.0", "Low", "Narrow", "Delete", "A1"})},
        {"absent transmit frequency shows empty", [](Record &r) { std::fill_n(&r[4], 4, 0xFF); },
         row({"145.00000", "", "Analog", "88.5", "67.0", "High", "Wide", "Add", "A1"})},
        {"receive byte 3 of 00 is an empty channel", [](Record &r) { r[3] = 0x00; }, ChannelRowTexts{}},
        {"receive byte 3 of FF is an empty channel", [](Record &r) { r[3] = 0xFF; }, ChannelRowTexts{}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ImageBytes image = blankImage();
        Record r = kAnalog;
        // The change is applied before the record goes into the image, so the read sees the
        // patched bytes exactly as stored.
        c.change(r);
        putRecord(image, 9, r);
        writeChannelAlias(image, 9, QStringLiteral("A1"));
        // Decode and render run together here, so a case fails if either the record decoding or
        // the text formatting differs.
        EXPECT_EQ(channelRowTexts(readChannelRow(image, 9)), c.expected);
    }
}

// The alias ends at the first zero byte, or after 16 bytes when there is no zero. A full
// 16-character alias therefore has no terminator and must still read back whole.
TEST(ChannelRows, AliasReadsUpToFirstZeroOrSixteenCharacters)
{
    ImageBytes image = blankImage();
    putRecord(image, 3, kAnalog);
    const char bytes[16] = {'A', 'B', 'C', 'D', 0x00, 'X', 'Y', 'Z', 'Z', 'Z', 'Z', 'Z', 'Z', 'Z', 'Z', 'Z'};
    // The bytes are written raw at the alias offset, bypassing writeChannelAlias, so the
    // characters after the zero stay in the image and must be ignored when read.
    std::copy_n(bytes, 16, image.begin() + AliasOffset(3));
    EXPECT_EQ(channelCellText(readChannelRow(image, 3), chcol::Alias), QStringLiteral("ABCD"));

    // The round trip with no edit must leave every byte of the image as it was, alias included,
    // when the alias fills all 16 bytes.
    writeChannelAlias(image, 3, QStringLiteral("ABCDEFGHIJKLMNOP"));
    const ImageBytes before = image;
    EXPECT_EQ(channelCellText(readChannelRow(image, 3), chcol::Alias), QStringLiteral("ABCDEFGHIJKLMNOP"));
    writeChannelRow(image, 3, readChannelRow(image, 3));
    EXPECT_EQ(image, before);
}

// What a store corrects in a record whose fields disagree; every other byte stays as loaded.
TEST(ChannelRows, StoreCorrections)
{
    // loaded patches the kAnalog copy before it goes into the image; stored patches the expected
    // copy and lists only the bytes the store must rewrite.
    struct Case { const char *name; std::function<void(Record &)> loaded; std::function<void(Record &)> stored; };
    const Case cases[] = {
        {"power 1 stores as Low (0)", [](Record &r) { r[16] = 0x50; }, [](Record &r) { r[16] = 0x10; }},
        {"power 2 stores as Low (0)", [](Record &r) { r[16] = 0x90; }, [](Record &r) { r[16] = 0x10; }},
        {"a tone with high byte 00 stores as FF FF", [](Record &r) { r[8] = 0x12; r[9] = 0x00; },
         [](Record &r) { r[8] = 0xFF; r[9] = 0xFF; r[19] = 0x00; }},
        {"squelch Tone without tones becomes Carrier",
         [](Record &r) { r[8] = r[9] = r[10] = r[11] = 0xFF; r[19] = 0x00; },
         [](Record &r) { r[18] = 0x00; }},
        {"squelch Tone with a transmit tone only stays", [](Record &r) { r[8] = r[9] = 0xFF; r[19] = 0x00; },
         [](Record &) {}},
        {"squelch Signal without signal becomes Carrier", [](Record &r) { r[18] = 0x20; },
         [](Record &r) { r[18] = 0x00; }},
        {"squelch Signal with a signal stays", [](Record &r) { r[18] = 0x21; }, [](Record &) {}},
        {"squelch Signal and Tone without signal becomes Carrier", [](Record &r) { r[18] = 0x3C; },
         [](Record &r) { r[18] = 0x0C; }},
        {"squelch Signal and Tone without tones becomes Carrier",
         [](Record &r) { r[18] = 0x33; r[8] = r[9] = r[10] = r[11] = 0xFF; r[19] = 0x00; },
         [](Record &r) { r[18] = 0x03; }},
        {"squelch Signal or Tone stays", [](Record &r) { r[18] = 0x40; r[8] = r[9] = r[10] = r[11] = 0xFF; r[19] = 0; },
         [](Record &) {}},
        {"busy lock CTC/DCS without receive tone becomes Off", [](Record &r) { r[8] = r[9] = 0xFF; r[19] = 0xF2; },
         [](Record &r) { r[19] = 0xF0; }},
        {"shift and offset follow the frequencies (Tx below)",
         [](Record &r) { r[0] = 0x00; r[1] = 0x00; r[2] = 0x60; r[3] = 0x14; r[4] = 0x00; r[5] = 0x00; r[6] = 0x00; r[7] = 0x14; },
         [](Record &r) { r[17] = 0x80; r[12] = 0x00; r[13] = 0x00; r[14] = 0x60; r[15] = 0x00; }},
        {"equal frequencies: shift off, offset 0",
         [](Record &r) { r[6] = 0x50; },
         [](Record &r) { r[17] = 0x00; r[14] = 0x00; }},
    };
    // Each case loads its record into channel 20 of a fresh image, so cases cannot affect each
    // other.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ImageBytes image = blankImage();
        Record loaded = kAnalog;
        c.loaded(loaded);
        putRecord(image, 20, loaded);
        // The row is read and written back with no edit, so any byte that changes comes only from
        // the store's own corrections.
        writeChannelRow(image, 20, readChannelRow(image, 20));
        Record expected = loaded;
        c.stored(expected);
        EXPECT_EQ(recordOf(image, 20), expected);
    }
}

// Receive byte 3 of 00 makes the record read as empty. Storing that empty row must put back the
// empty-channel record and the alias bytes a blank image holds, so the whole image, "OLD"
// included, equals a fresh blankImage.
TEST(ChannelRows, EmptyRowsStoreTheEmptyChannel)
{
    ImageBytes image = blankImage();
    Record junk = kAnalog;
    junk[3] = 0x00;
    putRecord(image, 7, junk);
    writeChannelAlias(image, 7, QStringLiteral("OLD"));
    writeChannelRow(image, 7, readChannelRow(image, 7));
    EXPECT_EQ(image, blankImage());
}

TEST(ChannelRows, EmptyTransmitCellStoresTheAbsentMarker)
{
    // Whatever the transmit bytes held when they showed empty (or when the cell was emptied over a
    // stored frequency), an empty cell stores FF FF FF FF. It reads as 0 for the shift and offset:
    // transmit below receive by the whole receive frequency, 145.00000 MHz.
    struct Case { const char *name; std::array<uint8_t, 4> tx; bool clearCell; };
    // The first three patterns already show an empty Tx cell. The last holds a real 145.60000, and
    // the test clears txFreq on the decoded row instead.
    const Case cases[] = {
        {"absent marker", {0xFF, 0xFF, 0xFF, 0xFF}, false},
        {"byte 3 of 0x00", {0x12, 0x34, 0x56, 0x00}, false},
        {"all zero", {0x00, 0x00, 0x00, 0x00}, false},
        {"cell emptied over 145.60000", {0x00, 0x00, 0x56, 0x14}, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ImageBytes image = blankImage();
        Record r = kAnalog;
        // Bytes 4 to 7 of the record hold the transmit frequency, as the Tx bytes of kAnalog do.
        std::copy(c.tx.begin(), c.tx.end(), &r[4]);
        putRecord(image, 2, r);
        ChannelRow cells = readChannelRow(image, 2);
        if (c.clearCell)
            cells.record->txFreq.reset();
        EXPECT_TRUE(channelCellText(cells, chcol::Tx).isEmpty());
        writeChannelRow(image, 2, cells);

        // The expected record is kAnalog with the absent marker as Tx, the offset bytes 12 to 15
        // equal to the receive bytes (145.00000), and byte 17 set as in the Tx-below case of
        // StoreCorrections.
        Record expected = kAnalog;
        std::fill_n(&expected[4], 4, 0xFF);
        const uint8_t offset[] = {0x00, 0x00, 0x50, 0x14};
        std::copy(std::begin(offset), std::end(offset), &expected[12]);
        expected[17] = 0x80;
        EXPECT_EQ(recordOf(image, 2), expected);
    }

    ImageBytes image = blankImage();
    // Bytes that are not BCD can decode to 9 digits; such a value is shown but never encoded.
    Record wide = kAnalog;
    // Changing only byte 7 makes the Tx bytes non-BCD, which then render as the nine-digit text
    // checked below.
    wide[7] = 0xA0;
    putRecord(image, 2, wide);
    const ChannelRow shown = readChannelRow(image, 2);
    EXPECT_EQ(channelCellText(shown, chcol::Tx), QStringLiteral("1005.60000"));
    // Since such a value is not encoded, the store writes the record back unchanged, byte for
    // byte.
    writeChannelRow(image, 2, shown);
    EXPECT_EQ(recordOf(image, 2), wide);
}

// Receive byte 3 of 00 marks the record empty, while bytes 16 to 31 hold EE as stale settings.
// Creating a channel there must build it from the defaults, not from the leftovers.
TEST(ChannelRows, NewChannelStartsFromDefaultsNotStaleBytes)
{
    bandsZeroAndTwo();
    ImageBytes image = blankImage();
    // An empty record full of stale settings (receive byte 3 is 0x00).
    Record stale = kAnalog;
    stale[3] = 0x00;
    for (int i = 16; i < 32; ++i)
        stale[i] = 0xEE;
    putRecord(image, 5, stale);

    ChannelRow cells = readChannelRow(image, 5);
    // The row was empty, so committing an Rx creates the channel. Tx copies Rx, and the alias
    // defaults to "CH " followed by the channel number.
    ASSERT_EQ(commitFrequency(cells, 5, chcol::Rx, QStringLiteral("145.0")), RowChange::Created);
    EXPECT_EQ(channelRowTexts(cells), row({"145.00000", "145.00000", "Digit", "None", "None", "High", "Wide", "Add", "CH 5"}));
    writeChannelRow(image, 5, cells);

    // The image has no contact and no group list: the channel names neither (bytes 20 and 22).
    const Record expected = {0x00, 0x00, 0x50, 0x14, 0x00, 0x00, 0x50, 0x14, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00,
                             0xD1, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF, 0x03, 0x00, 0xFF, 0xFF, 0x00, 0xFF, 0xFF, 0xFF};
    // The whole record is compared, so none of the EE bytes may survive the store.
    EXPECT_EQ(recordOf(image, 5), expected);
    EXPECT_EQ(readChannelAlias(image, 5), QStringLiteral("CH 5"));
}

// A channel made in the list names contact 1 and group list 1 only where they exist (the contact
// listed, the list with a member), as the edit dialog shows it. The empty-channel record keeps both,
// and a channel already in use keeps what it names.
TEST(ChannelRows, NewChannelNamesOnlyTheContactAndGroupListThatExist)
{
    struct Case
    {
        const char *name;
        // contactOne puts contact record 0 and lists it in the display order; a contact that was
        // never put counts as absent.
        bool contactOne;      // contact 1 (record 0) listed
        bool listOneMember;   // group list 1 holds contact 2 (record 1)
        uint8_t contact, groupList;
    };
    const Case cases[] = {
        {"neither exists", false, false, 0, 0},
        {"contact 1 alone", true, false, 1, 0},
        {"list 1 with a member, contact 1 deleted", false, true, 0, 1},
        {"both exist", true, true, 1, 1},
    };
    // The band table is set so that 145.0 lies in a configured band and the commit creates a
    // channel.
    bandsZeroAndTwo();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ImageBytes image = blankImage();
        // Each image starts with no contacts. Only the records put here exist, and the display
        // order lists exactly those records, one or both.
        if (c.contactOne)
            dpmr_fixture::putContact(image, 0, "First", "0000001", contacts::kGroup);
        if (c.listOneMember) {
            dpmr_fixture::putContact(image, 1, "Second", "0000002", contacts::kGroup);
            dpmr_fixture::putBytes(image, contacts::groupList.record(0).at, {2});
        }
        if (c.contactOne && c.listOneMember)
            dpmr_fixture::putOrder(image, contacts::displayOrder.at, {0, 1});
        else if (c.contactOne || c.listOneMember)
            dpmr_fixture::putOrder(image, contacts::displayOrder.at, {uint8_t(c.contactOne ? 0 : 1)});
        // The empty-channel record itself names contact 1 and group list 1 whatever exists; these
        // asserts check that premise before any channel is created.
        const Record empty = recordOf(image, 9);
        ASSERT_EQ(empty[chan::contact.addr], 1);
        ASSERT_EQ(empty[chan::rxGroupList.addr], 1);

        ChannelRow cells = readChannelRow(image, 9);
        ASSERT_EQ(commitFrequency(cells, 9, chcol::Rx, QStringLiteral("145.0")), RowChange::Created);
        writeChannelRow(image, 9, cells);
        EXPECT_EQ(recordOf(image, 9)[chan::contact.addr], c.contact);
        EXPECT_EQ(recordOf(image, 9)[chan::rxGroupList.addr], c.groupList);

        // A channel in use keeps what it names, whatever exists.
        channelRecord(image, 9)[chan::contact.addr] = 1;
        channelRecord(image, 9)[chan::rxGroupList.addr] = 1;
        writeChannelRow(image, 9, readChannelRow(image, 9));
        EXPECT_EQ(recordOf(image, 9)[chan::contact.addr], 1);
        EXPECT_EQ(recordOf(image, 9)[chan::rxGroupList.addr], 1);

        // Emptied again, it holds the empty-channel record.
        writeChannelRow(image, 9, ChannelRow{});
        EXPECT_EQ(recordOf(image, 9), empty);
    }
}

// normaliseTypedFrequency returns the text a frequency cell would show, with five decimals. With
// bands 0 and 2 configured, a value outside every band moves to 136.00000, as "200", "380" and
// "12345678901" show. Zero, empty or non-numeric input gives an empty string, not nullopt. For
// example, "145.007" becomes "145.00625".
TEST(ChannelRows, TypedFrequencyOntoBandsAndRaster)
{
    struct Case { const char *typed; const char *shown; };
    constexpr Case withBands[] = {
        {"145.0", "145.00000"},   {"145.0123", "145.01000"}, {"145.0025", "145.00250"}, {"145.00625", "145.00625"},
        {"145.007", "145.00625"}, {"200", "136.00000"},     {"0", ""},                  {"", ""},
        {"abc", ""},              {"435.0125", "435.01250"}, {"380", "136.00000"},      {"12345678901", "136.00000"},
        {"174", "174.00000"},
    };
    // The cases depend on the global band table, so it is set before the loop.
    bandsZeroAndTwo();
    for (const auto &c : withBands) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(normaliseTypedFrequency(QString::fromLatin1(c.typed)), std::optional<QString>(QString::fromLatin1(c.shown)));
    }

    // With no band configured there is no lower limit to fall back on: the rounded entry stays,
    // and an entry too large for the record is refused.
    noBands();
    // With no bands, "500.0123" is only rounded. "1234.5" is too large for the record and gives
    // nullopt. The table is reset afterwards because later tests assume the default bands.
    EXPECT_EQ(normaliseTypedFrequency(QStringLiteral("500.0123")), std::optional<QString>(QStringLiteral("500.01000")));
    EXPECT_EQ(normaliseTypedFrequency(QStringLiteral("1234.5")), std::nullopt);
    resetBandTable();
}

TEST(ChannelRows, FrequencyCommits)
{
    // Both rows hold 145 MHz receive, in 10 Hz units; vhfUhf transmits at 435 MHz, so its Tx
    // already lies in band 2.
    const ChannelRow vhf = channel(14500000, 14500000);
    const ChannelRow vhfUhf = channel(14500000, 43500000);
    struct Case {
        const char *name;
        ChannelRow before;
        // r is the channel number, and it matters: clearing Rx is refused on channel 1 but deletes
        // channel 7.
        int r, col;
        const char *typed;
        RowChange change;
        const char *rx, *tx;
    };
    const Case cases[] = {
        {"Rx into another band: Tx follows", vhf, 9, chcol::Rx, "435", RowChange::Edited, "435.00000", "435.00000"},
        {"Rx within the band: Tx stays", vhf, 9, chcol::Rx, "146", RowChange::Edited, "146.00000", "145.00000"},
        {"Tx within the band: Rx stays", vhf, 9, chcol::Tx, "146", RowChange::Edited, "145.00000", "146.00000"},
        {"Tx into another band: Rx follows", vhf, 9, chcol::Tx, "435", RowChange::Edited, "435.00000", "435.00000"},
        {"Tx into band 2 with old Tx there: Rx follows", vhfUhf, 9, chcol::Tx, "436", RowChange::Edited, "436.00000",
         "436.00000"},
        {"Tx cleared: refused", vhf, 9, chcol::Tx, "", RowChange::None, "145.00000", "145.00000"},
        {"Rx of channel 1 cleared: refused", vhf, 1, chcol::Rx, "0", RowChange::None, "145.00000", "145.00000"},
        {"Rx of channel 7 cleared: deleted", vhf, 7, chcol::Rx, "", RowChange::Deleted, "", ""},
        {"Tx into an empty row: stays empty", ChannelRow{}, 7, chcol::Tx, "145", RowChange::None, "", ""},
        {"Rx into an empty row: created", ChannelRow{}, 7, chcol::Rx, "145", RowChange::Created, "145.00000",
         "145.00000"},
    };
    bandsZeroAndTwo();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ChannelRow cells = c.before;
        // The change kind returned and both frequency cells are checked after each commit.
        EXPECT_EQ(commitFrequency(cells, c.r, c.col, QString::fromLatin1(c.typed)), c.change);
        EXPECT_EQ(channelCellText(cells, chcol::Rx), QString::fromLatin1(c.rx));
        EXPECT_EQ(channelCellText(cells, chcol::Tx), QString::fromLatin1(c.tx));
        // A deletion must reset the whole row, alias and all fields, to a default ChannelRow.
        if (c.change == RowChange::Deleted) {
            EXPECT_EQ(cells, ChannelRow{});
        }
    }
    // An absent Tx lies in no band, so a new Rx always brings it back.
    ChannelRow noTx = channel(14500000, 0);
    // Rx 146 stays in the band of 145, yet the absent Tx is not in that band, so it is set to the
    // new Rx.
    commitFrequency(noTx, 9, chcol::Rx, QStringLiteral("146"));
    EXPECT_EQ(channelCellText(noTx, chcol::Tx), QStringLiteral("146.00000"));
    resetBandTable();
}

// editableColumn gives the column whose editor should open for a requested column, or -1 for none.
// An empty row sends every column to Rx. A Digit row refuses tones and bandwidth but allows power.
// Auto(Ana) allows its tones and bandwidth.
TEST(ChannelRows, WhichEditorOpens)
{
    const ChannelRow digit = channel(14500000, 14500000, chan::kTypeDigital);
    const ChannelRow autoAna = channel(14500000, 14500000, chan::kTypeAutoAna);
    struct Case { const char *name; ChannelRow cells; int col; int opens; };
    const Case cases[] = {
        {"empty row: only Rx", ChannelRow{}, chcol::Alias, chcol::Rx},
        {"number column: nothing", autoAna, chcol::Num, -1},
        {"Digit row: no Rx tone", digit, chcol::RxTone, -1},
        {"Digit row: no Tx tone", digit, chcol::TxTone, -1},
        {"Digit row: no bandwidth", digit, chcol::Bandwidth, -1},
        {"Digit row: power", digit, chcol::Power, chcol::Power},
        {"Auto(Ana) row: tone", autoAna, chcol::RxTone, chcol::RxTone},
        {"Auto(Ana) row: bandwidth", autoAna, chcol::Bandwidth, chcol::Bandwidth},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(editableColumn(c.cells, c.col), c.opens);
    }
}

TEST(ChannelRows, TonesAndListsCommitOnlyIntoChannels)
{
    const ChannelRow filled = channel(14500000, 14500000);
    // "d23" parses to the byte pair that the row tests show as D023N, and "88.5" to the pair
    // kAnalog holds for its Rx tone.
    EXPECT_EQ(committedTone(filled, QStringLiteral("d23")), std::optional<ToneCode>(ToneCode{0x23, 0x80}));
    EXPECT_EQ(committedTone(filled, QStringLiteral("88.5")), std::optional<ToneCode>(ToneCode{0x85, 0x08}));
    // An empty row accepts no tone, even when the text itself is valid.
    EXPECT_EQ(committedTone(ChannelRow{}, QStringLiteral("88.5")), std::nullopt);
    ChannelRow edited = filled;
    // Index 0 of the power list is Low, so applying it returns true and changes the cell.
    EXPECT_TRUE(applyListChoice(edited, chcol::Power, 0));
    EXPECT_EQ(channelCellText(edited, chcol::Power), QStringLiteral("Low"));
    ChannelRow empty;
    // On an empty row both the list choice and the alias are refused, and the row must stay equal
    // to a default ChannelRow.
    EXPECT_FALSE(applyListChoice(empty, chcol::Power, 0));
    EXPECT_FALSE(applyAlias(empty, QStringLiteral("Low")));
    EXPECT_EQ(empty, ChannelRow{});
    // Lists select by the whole text, never by a prefix.
    EXPECT_EQ(exactListIndex({QStringLiteral("Name 10"), QStringLiteral("Name 1")}, QStringLiteral("Name 1")), 1);
    EXPECT_EQ(exactListIndex({QStringLiteral("50"), QStringLiteral("5")}, QStringLiteral("5")), 1);
    EXPECT_EQ(exactListIndex({QStringLiteral("D023N")}, QStringLiteral("D02")), -1);
}

TEST(ChannelRows, StoreWritesFrequenciesAsPackedBcd)
{
    // 5A is no BCD byte; it reads as 60, so the cell shows 146.00000, and the store writes that.
    ImageBytes image = blankImage();
    // rx points into the image, so after the store it reads the bytes writeChannelRow wrote in
    // place.
    uint8_t *rx = channelRecord(image, 1);
    const uint8_t odd[4] = {0x00, 0x00, 0x5A, 0x14};
    std::copy(odd, odd + 4, rx);
    // The same bytes go into the Tx field at offset 4, so both frequencies must be rewritten as
    // valid BCD.
    std::copy(odd, odd + 4, rx + 4);
    const ChannelRow cells = readChannelRow(image, 1);
    EXPECT_EQ(channelCellText(cells, chcol::Rx), QStringLiteral("146.00000"));
    writeChannelRow(image, 1, cells);
    const uint8_t canonical[4] = {0x00, 0x00, 0x60, 0x14};
    EXPECT_TRUE(std::equal(canonical, canonical + 4, rx));
    EXPECT_TRUE(std::equal(canonical, canonical + 4, rx + 4));
}
