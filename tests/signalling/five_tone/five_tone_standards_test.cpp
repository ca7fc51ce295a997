/*
 * Checks the five-tone standard tables and the rules around them. It confirms that
 * WriteFiveToneStandards fills every stock standard's tones in the program-side block while
 * leaving the headers, the user's standard and the bytes around the area as they were. It also
 * checks that loading the default image always writes those tones. It covers how
 * loadActiveStandard and storeActiveStandard move the chosen standard between the radio image and
 * the block, and the digit-letter, code-filter and contact-default rules. Tones are compared as
 * the text their words format to, so each row of kStandardTones is checked by its shown value.
 */
#include "signalling/five_tone/five_tone_standards.h"

#include "app/app_globals.h"
#include "app/default_image.h"
#include "image/field_value.h"
#include "signalling/five_tone/five_tone_layout.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace fiveTone;
namespace param = fiveToneParam;

namespace {

// The tones of the built-in standards as their tables give them, in hertz; "0" is no tone.
const char *const kStandardTones[15][16] = {
    {"2400.0", "1060.0", "1160.0", "1270.0", "1400.0", "1530.0", "1670.0", "1830.0", "2000.0", "2200.0", "2800.0", "810.0", "970.0", "885.0", "2600.0", "680.0"},
    {"2400.0", "1060.0", "1160.0", "1270.0", "1400.0", "1530.0", "1670.0", "1830.0", "2000.0", "2200.0", "885.0", "810.0", "740.0", "680.0", "970.0", "2600.0"},
    {"2200.0", "970.0", "1060.0", "1160.0", "1270.0", "1400.0", "1530.0", "1670.0", "1830.0", "2000.0", "885.0", "0", "0", "0", "2400.0", "0"},
    {"2400.0", "1060.0", "1160.0", "1270.0", "1400.0", "1530.0", "1670.0", "1830.0", "2000.0", "2200.0", "970.0", "810.0", "2800.0", "885.0", "2600.0", "680.0"},
    {"2200.0", "970.0", "1060.0", "1160.0", "1270.0", "1400.0", "1530.0", "1670.0", "1830.0", "2000.0", "825.0", "740.0", "2600.0", "885.0", "2400.0", "680.0"},
    {"2200.0", "970.0", "1060.0", "1160.0", "1270.0", "1400.0", "1530.0", "1670.0", "1830.0", "2000.0", "825.0", "886.0", "2600.0", "856.0", "2400.0", "0"},
    {"1981.0", "1124.0", "1197.0", "1275.0", "1358.0", "1446.0", "1540.0", "1640.0", "1747.0", "1860.0", "2400.0", "930.0", "2247.0", "991.0", "2110.0", "1055.0"},
    {"1981.0", "1124.0", "1197.0", "1275.0", "1358.0", "1446.0", "1540.0", "1640.0", "1747.0", "1860.0", "2400.0", "930.0", "2247.0", "991.0", "2110.0", "1055.0"},
    {"1981.0", "1124.0", "1197.0", "1275.0", "1358.0", "1446.0", "1540.0", "1640.0", "1747.0", "1860.0", "1050.0", "930.0", "2400.0", "991.0", "2110.0", "0"},
    {"1981.0", "1124.0", "1197.0", "1275.0", "1358.0", "1446.0", "1540.0", "1640.0", "1747.0", "1860.0", "1055.0", "930.0", "2400.0", "991.0", "2110.0", "2247.0"},
    {"979.8", "903.1", "832.5", "767.4", "707.4", "652.0", "601.0", "554.0", "510.7", "470.8", "0", "0", "0", "0", "1062.9", "0"},
    {"1633.0", "631.0", "697.0", "770.0", "852.0", "941.0", "1040.0", "1209.0", "1336.0", "1477.0", "1995.0", "571.0", "2205.0", "2437.0", "1805.0", "2694.0"},
    {"400.0", "697.0", "770.0", "852.0", "941.0", "1209.0", "1336.0", "1477.0", "1633.0", "1800.0", "1900.0", "2000.0", "2100.0", "2200.0", "2300.0", "0"},
    {"600.0", "741.0", "882.0", "1023.0", "1164.0", "1305.0", "1446.0", "1587.0", "1728.0", "1869.0", "2151.0", "2433.0", "2010.0", "2292.0", "459.0", "1091.0"},
    {"637.5", "787.5", "937.5", "1087.5", "1237.5", "1387.5", "1537.5", "1687.5", "1837.5", "1987.5", "0", "0", "0", "0", "487.5", "0"},
};

// Reads digit k's tone word of standard s; the standards sit kStandardStride apart, so the tone
// field is shifted by that many bytes per standard before picking the digit's record.
QString toneText(const ParamBytes &block, int s, int k)
{
    // A zero word is no tone and is compared as "0", the table's marker, rather than being
    // formatted.
    const uint16_t word = getU16(block, param::tone.moved(kStandardStride * s).record(k).at);
    return word == 0 ? QStringLiteral("0") : fieldNumberText(param::tone, word);
}

void expectStockTones(const ParamBytes &block)
{
    // Covers only the 15 table rows, indices 0 to 14; the user's standard is checked separately,
    // since it is not written.
    for (int s = 0; s < 15; ++s)
        for (int k = 0; k < 16; ++k) {
            SCOPED_TRACE(std::string(FiveToneStandardNames[std::size_t(s)]) + " digit " + std::to_string(k));
            EXPECT_EQ(toneText(block, s, k), kStandardTones[s][k]);
        }
}

// Every built-in standard's tones are written; the headers and the user's standard keep what the
// file held.
TEST(FiveToneStandards, EveryStockStandardIsWrittenAndReadBack)
{
    ParamBytes block;
    // 0x5A marks every byte the write should leave untouched, so any stray write shows up as a
    // different value.
    block.fill(0x5A);
    WriteFiveToneStandards(block);
    expectStockTones(block);
    // The first eight bytes of each record, its header, must still hold the fill.
    for (int s = 0; s < kStandardCount; ++s) {
        const uint8_t *record = &block[param::standard.record(s).at.addr];
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(record[i], 0x5A) << s;
    }
    // Two untouched fill bytes read as the word 0x5A5A, so the user's tones were not overwritten.
    for (int k = 0; k < 16; ++k)
        EXPECT_EQ(getU16(block, param::tone.moved(kStandardStride * kUserStandard).record(k).at), 0x5A5A);
    // The bytes just before the first record and just after the last one bound the write to the
    // standards area.
    EXPECT_EQ(block[param::standard.at.addr - 1], 0x5A);
    EXPECT_EQ(block[param::standard.record(15).at.end()], 0x5A);
}

// Start-up and File > New write the stock tables whatever Default.dat held, even when it is
// missing or shorter than its program-side block.
TEST(FiveToneStandards, DefaultLoadWritesThemEvenWithoutTheFile)
{
    QTemporaryDir dir;
    const QString appDir = g_strAppDir;
    g_strAppDir = dir.path() + QDir::separator();
    // Three cases: no file at all, a 100-byte file shorter than the block, and a full 4096 +
    // 32768-byte file of zeros.
    for (const QByteArray &file : {QByteArray(), QByteArray(100, '\0'), QByteArray(4096 + 32768, '\0')}) {
        SCOPED_TRACE(file.size());
        QFile::remove(dir.filePath("Default.dat"));
        if (!file.isEmpty()) {
            ASSERT_TRUE(writeTestFile(dir.filePath("Default.dat"), file));
        }
        // Zeroing the block first means any stock tone found afterwards can only have come from
        // LoadDefaultImage.
        ParamBlock.fill(0);
        LoadDefaultImage();
        expectStockTones(ParamBlock);
    }
    // Restores the application directory and clears the globals so later tests start from a known
    // state.
    g_strAppDir = appDir;
    ParamBlock.fill(0);
    RadioImage.fill(0xFF);
}

TEST(FiveToneStandards, TheActiveCopyAndItsRecord)
{
    ImageBytes image;
    // Image bytes 0x11 and block bytes 0x22 tell which side each copied byte came from.
    image.fill(0x11);
    ParamBytes block;
    block.fill(0x22);
    const auto recordByte = [&](int s, int i) { return block[param::standard.record(s).at.addr + i]; };

    // The user's standard comes whole from the radio, a stock one only with its header.
    image[standardNumber.at.addr] = 15;
    EXPECT_EQ(loadActiveStandard(image, block), 15);
    // Byte 39 of the user's record now holds 0x11, so the whole record came from the image.
    EXPECT_EQ(recordByte(15, 39), 0x11);
    image[standardNumber.at.addr] = 3;
    EXPECT_EQ(loadActiveStandard(image, block), 3);
    // For stock standard 3, byte 7 comes from the image and byte 8 keeps the block's 0x22, so only
    // the eight-byte header is copied.
    EXPECT_EQ(recordByte(3, 7), 0x11);
    EXPECT_EQ(recordByte(3, 8), 0x22);
    // 16 and 0xFF are both past the last standard, and each falls back to standard 0.
    for (uint8_t number : {uint8_t(16), uint8_t(0xFF)}) {
        SCOPED_TRACE(number);
        image[standardNumber.at.addr] = number;
        EXPECT_EQ(loadActiveStandard(image, block), 0) << "no such standard: the first";
        EXPECT_EQ(recordByte(0, 0), 0) << "the record keeps the number the store gives the radio's copy";
        EXPECT_EQ(recordByte(0, 1), 0x11);
        storeActiveStandard(image, block, 0);
        EXPECT_EQ(image[standardNumber.at.addr], 0);
        const ParamBytes before = block;
        loadActiveStandard(image, block);
        EXPECT_TRUE(block == before) << "a second load changes no record";
    }

    // A record whose number byte is wrong still makes CCITT the radio's standard.
    WriteFiveToneStandards(block);
    // Clearing the number byte of CCITT's record shows that storing goes by the index passed in,
    // not by what the record says.
    block[param::standard.record(12).at.addr] = 0;
    storeActiveStandard(image, block, 12);
    EXPECT_EQ(image[standardNumber.at.addr], 12);
    // 13360 is CCITT's digit 6 from the table, "1336.0", as the stored word.
    EXPECT_EQ(getU16(image, standardTone.record(6).at), 13360);
    EXPECT_EQ(loadActiveStandard(image, block), 12);
}

// The Group, Repeat and Delimiter letters ("A" 0 .. "F" 5, -1 "None") after a choice in the first.
TEST(FiveToneDigits, TheLettersStayDistinct)
{
    struct Case
    {
        const char *name;
        DigitLetters before;
        DigitLetters after;
    };
    // Each triple has the letter just chosen first; that one never moves. A later letter that
    // clashes takes the lowest letter no other holds: in {4, 0, 4} the third cannot take 4 or 0,
    // so it becomes 1. A first of -1 leaves even equal others alone.
    const Case cases[] = {
        {"Repeat A onto Group A, Delimiter B: Group to C", {0, 0, 1}, {0, 2, 1}},
        {"Delimiter None moves nothing", {-1, 0, 0}, {-1, 0, 0}},
        {"apart: nothing moves", {3, 4, 5}, {3, 4, 5}},
        {"both others collide: each its own free letter", {0, 0, 0}, {0, 1, 2}},
        {"the third collides", {4, 0, 4}, {4, 0, 1}},
        {"no selection never collides", {2, -1, 2}, {2, -1, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(KeepDigitsDistinct(c.before), c.after);
    }
}

TEST(FiveToneDigits, CodeFilterAndContactRules)
{
    // Digit 10 ("A") is given no tone, and digit 14 ("E") is the Repeat digit.
    std::array<bool, 16> toned{};
    toned.fill(true);
    toned[10] = false;   // "A" has no tone
    const int repeat = 14;   // "E"
    struct Case { char c; bool refused; };
    // Refused are a digit without a tone (A), the Repeat digit (E) and characters that are not hex
    // digits (G, *); the others pass.
    for (const Case &c : {Case{'0', false}, Case{'9', false}, Case{'A', true}, Case{'B', false}, Case{'E', true},
                          Case{'F', false}, Case{'G', true}, Case{'*', true}}) {
        SCOPED_TRACE(c.c);
        EXPECT_EQ(codeDigitRefused(QLatin1Char(c.c), toned, repeat), c.refused);
    }

    // An empty alias keeps the old one, and with neither it becomes the contact's default, "5T-04"
    // for index 3. An empty code keeps the old one or becomes "12345", but only for contact 0.
    EXPECT_EQ(checkContactAlias(QString(), QStringLiteral("Old"), 3), "Old");
    EXPECT_EQ(checkContactAlias(QString(), QString(), 3), "5T-04");
    EXPECT_EQ(checkContactAlias(QStringLiteral("New"), QStringLiteral("Old"), 3), "New");
    EXPECT_EQ(checkContactCode(QString(), QStringLiteral("777"), 0), "777");
    EXPECT_EQ(checkContactCode(QString(), QString(), 0), "12345");
    EXPECT_EQ(checkContactCode(QString(), QStringLiteral("777"), 1), "") << "only the first contact needs a code";
}

} // namespace
