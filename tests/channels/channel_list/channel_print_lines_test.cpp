/*
 * Tests BuildPrintLines, which turns each channel in use into kPrintLinesPerChannel lines of
 * "^^"-terminated fields. The helper imageWith fills an image with 0xFF, places one record at
 * channel 7 with alias "Hill", and names contact record 2 "Base". The value cases patch single
 * bytes of kAnalog and compare only the one line the patched field appears on. The last test
 * checks which channels are printed and in what order.
 */
#include "channels/channel_list/channel_print_lines.h"
#include "channels/channel_record.h"
#include "signalling/dpmr/dpmr_layout.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using Record = std::array<uint8_t, 32>;

// Analog, Rx 145.000 / Tx 145.600, CTCSS 88.5 / 67.0, High, Wide, scan, busy lock CTC/DCS,
// contact 3, no key, group list 2, PTT ID 2, signal system 1, colour codes 5 / 6.
const Record kAnalog = {0x00, 0x00, 0x50, 0x14, 0x00, 0x00, 0x56, 0x14, 0x85, 0x08, 0x70, 0x06, 0x00, 0x00, 0x06, 0x00,
                        0xD0, 0x40, 0x10, 0x02, 0x03, 0x00, 0x02, 0x11, 0x04, 0x01, 0x02, 0x22, 0x01, 0x33, 0x05, 0x06};

// Any channel number would do; 7 shows the printed number comes from the record's position.
constexpr int kChannel = 7;

ImageBytes imageWith(const Record &rec)
{
    ImageBytes image;
    // 0xFF everywhere leaves every other channel and contact empty.
    image.fill(0xFF);
    std::copy(rec.begin(), rec.end(), channelRecord(image, kChannel));
    writeChannelAlias(image, kChannel, QStringLiteral("Hill"));
    // Record index 2 holds the name printed for kAnalog's contact 3.
    EncodeNameField(image, contacts::name.record(2).at, QStringLiteral("Base"));
    return image;
}

// Twelve entries; the last, empty one separates one channel's block from the next.
const QStringList kAnalogLines = {
    "Ch No: 7^^Analog: ^^Digit: ^^",
    "Rx Freq (MHz): 145.00000^^Rx Tone: 88.5^^Key: None^^",
    "Tx Freq (MHz): 145.60000^^Tx Tone: 67.0^^Contact: Base^^",
    "Alias: Hill^^Bandwidth: Wide^^Rx group list: 2^^",
    "Channel type: Analog^^Signal type: None^^Rx color: 5^^",
    "Power: High^^Signal system: 1^^Tx color: 6^^",
    "Busy: CTC/DCS^^PTTID: PTT ID 2^^",
    "Scan : Add^^",
    "Reverse : Off^^",
    "Talk around : Off^^",
    "Display type : Ch num^^",
    "",
};

} // namespace

TEST(ChannelPrintLines, ChannelInUsePrintsTwelveLines)
{
    // Joined into one string, so a failure shows every line side by side.
    EXPECT_EQ(BuildPrintLines(imageWith(kAnalog)).join('\n').toStdString(), kAnalogLines.join('\n').toStdString());
}

// byte is an offset within the 32-byte record, and value replaces what kAnalog holds there.
struct Patch { int byte; uint8_t value; };
// line indexes into the channel's lines, and expected is that line's full text.
struct ValueCase { const char *name; std::vector<Patch> patches; int line; const char *expected; };

TEST(ChannelPrintLines, FieldValues)
{
    // Contact 0, 65 and FF all print None, as do group lists 0 and FF, so out-of-list values never
    // print a number.
    const ValueCase cases[] = {
        {"rx byte 3 zero still prints", {{3, 0x00}}, 1, "Rx Freq (MHz): ^^Rx Tone: 88.5^^Key: None^^"},
        {"tx absent", {{7, 0xFF}}, 2, "Tx Freq (MHz): ^^Tx Tone: 67.0^^Contact: Base^^"},
        {"high byte 0 is no tone", {{9, 0x00}}, 1, "Rx Freq (MHz): 145.00000^^Rx Tone: None^^Key: None^^"},
        {"DCS inverted", {{10, 0x23}, {11, 0xC0}}, 2, "Tx Freq (MHz): 145.60000^^Tx Tone: D023I^^Contact: Base^^"},
        {"key 16", {{21, 16}}, 1, "Rx Freq (MHz): 145.00000^^Rx Tone: 88.5^^Key: 16^^"},
        {"contact 0", {{20, 0}}, 2, "Tx Freq (MHz): 145.60000^^Tx Tone: 67.0^^Contact: None^^"},
        {"contact 65", {{20, 65}}, 2, "Tx Freq (MHz): 145.60000^^Tx Tone: 67.0^^Contact: None^^"},
        {"contact FF", {{20, 0xFF}}, 2, "Tx Freq (MHz): 145.60000^^Tx Tone: 67.0^^Contact: None^^"},
        {"S-narrow", {{17, 0x43}}, 3, "Alias: Hill^^Bandwidth: S-narrow^^Rx group list: 2^^"},
        {"group list FF", {{22, 0xFF}}, 3, "Alias: Hill^^Bandwidth: Wide^^Rx group list: None^^"},
        {"group list 0", {{22, 0x00}}, 3, "Alias: Hill^^Bandwidth: Wide^^Rx group list: None^^"},
        {"Auto(Digit)", {{16, 0xD2}}, 4, "Channel type: Auto(Digit)^^Signal type: None^^Rx color: 5^^"},
        {"Digital, 5 Tone, auto colour", {{16, 0xD1}, {18, 0x13}, {30, 0xFF}}, 4,
         "Channel type: Digital^^Signal type: 5 Tone^^Rx color: Auto^^"},
        {"power 1 is Low, no system", {{16, 0x50}, {28, 0xFF}, {31, 0xFF}}, 5, "Power: Low^^Signal system: None^^Tx color: Auto^^"},
        {"digital type shows digital busy", {{16, 0xD1}, {19, 0x0A}}, 6, "Busy: Color code^^PTTID: PTT ID 2^^"},
        {"Auto(Ana) shows analog busy", {{16, 0xD3}, {19, 0x09}}, 6, "Busy: Carrier^^PTTID: PTT ID 2^^"},
        {"PTT ID 5 Tone", {{26, 5}}, 6, "Busy: CTC/DCS^^PTTID: 5 Tone^^"},
        {"PTT ID of an empty record", {{26, 0xFF}}, 6, "Busy: CTC/DCS^^PTTID: None^^"},
        {"scan off", {{16, 0xC0}}, 7, "Scan : Delete^^"},
        {"reverse", {{17, 0x50}}, 8, "Reverse : On^^"},
        {"talk around", {{17, 0x48}}, 9, "Talk around : On^^"},
        {"channel name", {{16, 0xF0}}, 10, "Display type : Ch name^^"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts again from kAnalog, so patches never add up across cases.
        Record rec = kAnalog;
        for (const Patch &p : c.patches)
            rec[p.byte] = p.value;
        const QStringList lines = BuildPrintLines(imageWith(rec));
        // Checked first, so a short result stops the case instead of indexing past the list.
        ASSERT_EQ(lines.size(), kPrintLinesPerChannel);
        EXPECT_EQ(lines[c.line].toStdString(), c.expected);
    }
}

TEST(ChannelPrintLines, OnlyChannelsInUseInOrder)
{
    ImageBytes image;
    image.fill(0xFF);
    // With every byte 0xFF, no channel is in use and nothing prints.
    EXPECT_TRUE(BuildPrintLines(image).isEmpty());

    // Channel 256 is written first, yet channel 1 must still print first.
    for (int n : {256, 1}) {
        std::copy(kAnalog.begin(), kAnalog.end(), channelRecord(image, n));
    }
    // Default bytes alone do not make a channel in use.
    SetChannelDefaults(image, 2);   // not in use
    const QStringList lines = BuildPrintLines(image);
    ASSERT_EQ(lines.size(), 2 * kPrintLinesPerChannel);
    EXPECT_EQ(lines[0].toStdString(), "Ch No: 1^^Analog: ^^Digit: ^^");
    EXPECT_EQ(lines[kPrintLinesPerChannel].toStdString(), "Ch No: 256^^Analog: ^^Digit: ^^");
    // Only the record was copied, so channel 1's alias bytes are still 0xFF.
    EXPECT_TRUE(lines[3].startsWith("Alias: ^^"));   // an alias of 0xFF bytes prints empty
}
