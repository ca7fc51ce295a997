/*
 * Checks the two-tone call table at the byte level, apart from any page. Entry bytes are placed in
 * an image filled with 0xFF, and readCalls decodes them. The shown text and the bytes writeCalls
 * stores are then compared. Other cases check typed tones, the tone and format commits of the grid
 * editor, the decode format lists, and that ValidateTwoTone keeps what writeCalls wrote.
 */
#include "signalling/two_tone/two_tone_calls.h"

#include "image/validation.h"
#include "signalling/two_tone/two_tone_layout.h"

#include <gtest/gtest.h>

#include <vector>

using namespace twoTone;

namespace {

// Copies one call record, from its field address up to its end, so a comparison sees exactly that
// entry's eight bytes.
std::vector<uint8_t> callBytes(const ImageBytes &image, int r)
{
    const ImageField f = callRecord.record(r).at;
    return {image.begin() + f.addr, image.begin() + f.end()};
}

// A call entry's bytes, the row the page shows, and the bytes its store writes back.
TEST(TwoToneCalls, BytesShownAndStored)
{
    struct Case
    {
        const char *name;
        std::vector<uint8_t> entry;
        const char *first;
        const char *second;
        const char *format;
        int system;
        std::vector<uint8_t> stored;
    };
    // Tones are little-endian words in tenths of a hertz: 40 0B is 0x0B40 = 2880, shown as
    // "288.0". Byte 4 is the format (0 shows Double, 1 Single, and 7 shows Double but is stored as
    // 0), and byte 5 is the system. Every store ends in FF FF, and an empty entry is stored as FF
    // FF FF FF 00 01 FF FF.
    const Case cases[] = {
        {"empty entry", {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x01, 0xFF, 0xFF}, "", "", "", 0, {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x01, 0xFF, 0xFF}},
        {"first tone 0 is empty too", {0x00, 0x00, 0x40, 0x0B, 0x01, 0x03, 0x12, 0x34}, "", "", "", 0,
         {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x01, 0xFF, 0xFF}},
        {"lowest and highest tones", {0x40, 0x0B, 0x54, 0x79, 0x00, 0x02, 0xFF, 0xFF}, "288.0", "3106.0", "Double", 2,
         {0x40, 0x0B, 0x54, 0x79, 0x00, 0x02, 0xFF, 0xFF}},
        {"307.1 Hz is a call", {0xFF, 0x0B, 0xFF, 0xFF, 0x01, 0x04, 0xFF, 0xFF}, "307.1", "", "Single", 4,
         {0xFF, 0x0B, 0xFF, 0xFF, 0x01, 0x04, 0xFF, 0xFF}},
        {"second tone 0 is none", {0x00, 0x0C, 0x00, 0x00, 0x00, 0x01, 0xFF, 0xFF}, "307.2", "", "Double", 1,
         {0x00, 0x0C, 0xFF, 0xFF, 0x00, 0x01, 0xFF, 0xFF}},
        {"an unknown format is Double", {0x64, 0x19, 0x64, 0x19, 0x07, 0x09, 0x00, 0x00}, "650.0", "650.0", "Double", 9,
         {0x64, 0x19, 0x64, 0x19, 0x00, 0x09, 0xFF, 0xFF}},
    };
    // Each case starts from a fresh all-0xFF image, so every record except 7 is empty.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ImageBytes image;
        image.fill(0xFF);
        std::copy(c.entry.begin(), c.entry.end(), image.begin() + callRecord.record(7).at.addr);
        const TwoToneCalls calls = readCalls(image);
        const TwoToneCall &call = calls[7];
        EXPECT_EQ(toneText(call.first), c.first);
        // An empty call shows no second tone, so its text is not asked for.
        EXPECT_EQ(call.empty() ? QString() : toneText(call.second), c.second);
        EXPECT_EQ(formatText(call), c.format);
        if (!call.empty()) {
            EXPECT_EQ(call.system, c.system);
        }
        // Every call is written back, but only record 7 is compared, since only it was set.
        writeCalls(image, calls);
        EXPECT_EQ(callBytes(image, 7), c.stored);
    }
}

TEST(TwoToneCalls, TypedTones)
{
    struct Case { const char *typed; uint16_t tone; };
    // The text becomes tenths of a hertz, with extra digits dropped ("321.75" gives 3217) and the
    // result clamped to 2880..31060. Anything that comes to 0 means no call: "0.05" gives 0
    // tenths, so 0, while "0.15" gives 1 tenth, which is clamped up to 2880.
    const Case cases[] = {{"321.75", 3217}, {"650", 6500}, {"288", 2880}, {"3106", 31060}, {"100", 2880},
                          {"4000", 31060},  {"0", 0},      {"", 0},       {".", 0},      {"0.15", 2880}, {"0.05", 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(typedTone(QString::fromLatin1(c.typed)), c.tone);
    }
}

// The tone editor's commits into row 3.
TEST(TwoToneCalls, ToneCommits)
{
    // The fields in order are the first tone, the second tone, the single-tone flag, the system
    // and the alias, judging by how the cases below change them.
    const TwoToneCall single{9000, 9500, true, 2, "Gate"};
    struct Case
    {
        const char *name;
        TwoToneCall before;
        int col;
        const char *typed;
        TwoToneCall after;
    };
    const Case cases[] = {
        {"a first tone makes a new call", {}, kFirstCol, "650", {6500, 6500, false, 1, "2T-03"}},
        {"a first tone changes only itself", single, kFirstCol, "1000", {10000, 9500, true, 2, "Gate"}},
        {"a first tone of 0 deletes the call", single, kFirstCol, "0", {}},
        {"an empty first tone deletes the call", single, kFirstCol, "", {}},
        {"an empty second tone removes it", single, kSecondCol, "", {9000, 0, true, 2, "Gate"}},
        {"no second tone on an empty row", {}, kSecondCol, "700", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Row 3 is what gives a new call its alias "2T-03", and a new call's second tone copies
        // its first.
        EXPECT_EQ(commitCallTone(c.before, 3, c.col, QString::fromLatin1(c.typed)), c.after);
    }
    EXPECT_FALSE(callCellEditable(single, kSecondCol)) << "a single-tone call's second tone opens no editor";
    EXPECT_TRUE(callCellEditable(single, kFirstCol));
    // Committing a format with true makes the call single-tone, so it no longer uses its second
    // tone. An empty call counts as using one.
    EXPECT_EQ(commitCallFormat({}, true), TwoToneCall{}) << "an empty row takes no format";
    EXPECT_FALSE(UsesSecondTone(commitCallFormat(single, true)));
    EXPECT_TRUE(UsesSecondTone(TwoToneCall{}));
}

// Each decode's list offers every format but those chosen in the other decodes; "None" may be
// chosen in several, and decode 1 never offers it.
TEST(TwoToneFormats, ListsKeepTheDecodesApart)
{
    const std::array<QString, 4> chosen{"A-B", "None", "None", "C-D"};
    const QStringList first = formatListEntries(0, chosen);
    EXPECT_FALSE(first.contains("None"));
    EXPECT_TRUE(first.contains("A-B"));
    EXPECT_FALSE(first.contains("C-D"));
    // Of the 16 entries decode 4 offers with nothing chosen, decode 1 loses "None" and C-D (14).
    // Decode 2 loses A-B and C-D (14), while keeping "None" even though decode 3 has chosen it.
    EXPECT_EQ(first.size(), 14);
    const QStringList second = formatListEntries(1, chosen);
    EXPECT_TRUE(second.contains("None"));
    EXPECT_FALSE(second.contains("A-B"));
    EXPECT_EQ(second.size(), 14);
    EXPECT_EQ(formatListEntries(3, {}).size(), 16);

    // Unknown names map to code 0.
    EXPECT_EQ(FormatCodeFromName("D-C"), 0x43);
    EXPECT_EQ(FormatCodeFromName("X"), 0);
    EXPECT_EQ(FormatNameFromCode(0x30), "C");
    EXPECT_EQ(FormatNameFromCode(0x44), "None");
}

// What the page writes for an empty call or a call without a second tone passes the validation:
// a file saved and opened again keeps them.
TEST(TwoToneCalls, ValidationKeepsWhatThePageWrites)
{
    ImageBytes image;
    image.fill(0xFF);
    TwoToneCalls calls;
    // A single-tone call with no second tone sits in record 0, with record 1 left empty.
    calls[0] = {6500, 0, true, 3, "One"};
    writeCalls(image, calls);
    ImageBytes defaults{};
    const ImageBytes before = image;
    ValidateTwoTone(image, defaults);
    EXPECT_EQ(callBytes(image, 0), callBytes(before, 0));
    EXPECT_EQ(callBytes(image, 1), callBytes(before, 1));
}

} // namespace
