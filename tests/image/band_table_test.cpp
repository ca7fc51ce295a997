/*
 * Checks how band limits read from an image fill the global band table (g_nBandLow, g_nBandHigh,
 * g_bBandValid) and the text BandText builds from it. It also checks how FindBand, SameBand,
 * FirstBand and firstBandLow answer, the start-up and factory values, and the layout of the
 * band-limit entries. A helper writes chosen receive limits as BCD into an otherwise erased image.
 * Each test calls resetBandTable first, because the table is global state shared by all of them.
 */
#include "image/band_table.h"

#include "image/encodings.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>

namespace {

// An entry's receive pair; nullopt leaves the limit erased (FF FF FF FF).
struct Entry
{
    std::optional<uint32_t> low;
    std::optional<uint32_t> high;
};

ImageBytes imageWith(const std::array<Entry, 3> &entries)
{
    ImageBytes image;
    // An all-FF image is erased, so a limit left nullopt reads back as the erased pattern.
    image.fill(0xFF);
    for (int b = 0; b < 3; ++b) {
        if (entries[b].low)
            EncodeBcdFrequency(image, bandlimits::rxLow(b), *entries[b].low);
        if (entries[b].high)
            EncodeBcdFrequency(image, bandlimits::rxHigh(b), *entries[b].high);
    }
    return image;
}

struct ReadCase
{
    const char *name;
    std::array<Entry, 3> entries;
    std::array<int, 3> low, high;
    std::array<bool, 3> valid;
    const char *text;
};

const Entry none{};
// A lower limit below the fixed band (120 MHz) rejects the whole entry. An upper limit beyond it
// (180 MHz) keeps both limits but leaves the entry invalid. BandText truncates to whole MHz, so
// 399.995 MHz shows as 399.
const ReadCase readCases[] = {
    {"first band only", {Entry{13600000, 17400000}, none, none},
     {13600000, 0, 0}, {17400000, 0, 0}, {true, false, false}, "\t136-174MHz"},
    {"lower limit below its band", {Entry{12000000, 15000000}, none, none},
     {0, 0, 0}, {0, 0, 0}, {false, false, false}, ""},
    {"upper limit beyond its band", {Entry{14000000, 18000000}, none, none},
     {14000000, 0, 0}, {18000000, 0, 0}, {false, false, false}, "\t140-180MHz"},
    {"first and third", {Entry{13600000, 17400000}, none, Entry{40000000, 47000000}},
     {13600000, 0, 40000000}, {17400000, 0, 47000000}, {true, false, true}, "\t136-174MHz;\t400-470MHz"},
    {"whole MHz truncated", {none, Entry{35000000, 39999500}, none},
     {0, 35000000, 0}, {0, 39999500, 0}, {false, true, false}, "\t350-399MHz"},
    {"cleared entries", {Entry{0, 0}, Entry{0, 0}, Entry{0, 0}},
     {0, 0, 0}, {0, 0, 0}, {false, false, false}, ""},
    // An erased or cleared upper limit configures nothing rather than a band up to 1666 MHz.
    {"erased upper limit", {Entry{14000000, std::nullopt}, none, none},
     {0, 0, 0}, {0, 0, 0}, {false, false, false}, ""},
    {"cleared upper limit", {Entry{14000000, 0}, none, none},
     {0, 0, 0}, {0, 0, 0}, {false, false, false}, ""},
};

TEST(BandTable, ReadsLimitsFromImage)
{
    for (const auto &c : readCases) {
        SCOPED_TRACE(c.name);
        resetBandTable();
        // resetBandTable before each read keeps one case's values out of the next.
        ReadBandLimits(imageWith(c.entries));
        for (int b = 0; b < 3; ++b) {
            SCOPED_TRACE(b);
            EXPECT_EQ(g_nBandLow[b], c.low[b]);
            EXPECT_EQ(g_nBandHigh[b], c.high[b]);
            EXPECT_EQ(g_bBandValid[b], c.valid[b]);
        }
        EXPECT_EQ(BandText(), QString::fromUtf8(c.text));
    }
}

TEST(BandTable, ChannelListReadLeavesValidFlags)
{
    resetBandTable();
    // readBandRanges updates the limits but not the valid flags. Band 0 keeps its start-up true
    // and band 2 its false, although this image would make them the reverse.
    readBandRanges(imageWith({Entry{14000000, 18000000}, none, Entry{40000000, 47000000}}));
    EXPECT_EQ(g_nBandLow[2], 40000000);
    EXPECT_TRUE(g_bBandValid[0]);
    EXPECT_FALSE(g_bBandValid[2]);
}

TEST(BandTable, FindsBands)
{
    resetBandTable();
    ReadBandLimits(imageWith({Entry{14000000, 18000000}, none, Entry{40000000, 47000000}}));
    // FindBand goes by the configured limits, inclusive at both ends, and gives -1 anywhere
    // outside a configured entry.
    struct { int f; int band; } cases[] = {
        {17500000, 0},   // beyond the fixed band but inside the configured range
        {18000000, 0},   // the upper limit itself
        {14000000, 0},
        {13999999, -1},
        {30000000, -1},  // between two configured bands
        {37000000, -1},  // inside a fixed band that is not configured
        {47000000, 2},
        {0, -1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.f);
        EXPECT_EQ(FindBand(c.f), c.band);
    }
    EXPECT_TRUE(SameBand(14500000, 17000000));
    EXPECT_FALSE(SameBand(14500000, 43500000));
    // Two frequencies that both lie outside every band count as the same band.
    EXPECT_TRUE(SameBand(30000000, 50000000));  // both outside every band
    EXPECT_FALSE(SameBand(30000000, 43500000));
    EXPECT_EQ(FirstBand(), 0);
    EXPECT_EQ(firstBandLow(), 14000000);
}

TEST(BandTable, NoConfiguredBand)
{
    resetBandTable();
    // With no entry configured, FirstBand is -1 and firstBandLow is empty; configuring only entry
    // 2 then makes it the first.
    ReadBandLimits(imageWith({none, none, none}));
    EXPECT_EQ(FirstBand(), -1);
    EXPECT_EQ(firstBandLow(), std::nullopt);
    EXPECT_EQ(FindBand(14500000), -1);
    EXPECT_EQ(BandText(), "");

    ReadBandLimits(imageWith({none, none, Entry{40000000, 47000000}}));
    EXPECT_EQ(FirstBand(), 2);
    EXPECT_EQ(firstBandLow(), 40000000);
}

TEST(BandTable, StartUpState)
{
    // After resetBandTable, BandText lists all three fixed bands, but only band 0 is flagged
    // valid.
    resetBandTable();
    EXPECT_EQ(FirstBand(), 0);
    EXPECT_EQ(BandText(), "\t136-174MHz;\t350-399MHz;\t400-470MHz");
    EXPECT_TRUE(g_bBandValid[0]);
    EXPECT_FALSE(g_bBandValid[1]);
    EXPECT_FALSE(g_bBandValid[2]);
}

TEST(BandTable, FactoryValues)
{
    ImageBytes image;
    image.fill(0xFF);
    // writeBandFactoryValues must fill entries 0 and 2 with the patterns below, zero entry 1, and
    // leave the byte after entry 2 erased.
    writeBandFactoryValues(image);
    const std::array<uint8_t, 16> vhf{0x00, 0x00, 0x60, 0x13, 0x00, 0x00, 0x40, 0x17,
                                      0x00, 0x00, 0x60, 0x13, 0x00, 0x00, 0x40, 0x17};
    const std::array<uint8_t, 16> uhf{0x00, 0x00, 0x00, 0x40, 0x00, 0x00, 0x00, 0x47,
                                      0x00, 0x00, 0x00, 0x40, 0x00, 0x00, 0x00, 0x47};
    EXPECT_TRUE(std::equal(vhf.begin(), vhf.end(), fieldPtr(image, bandlimits::entry(0))));
    EXPECT_TRUE(std::equal(uhf.begin(), uhf.end(), fieldPtr(image, bandlimits::entry(2))));
    for (int i = bandlimits::entry(1).addr; i < bandlimits::entry(1).end(); ++i)
        EXPECT_EQ(image[i], 0x00) << i;
    EXPECT_EQ(image[bandlimits::entry(2).end()], 0xFF);  // nothing past the band entries

    resetBandTable();
    ReadBandLimits(image);
    EXPECT_EQ(BandText(), "\t136-174MHz;\t400-470MHz");
    EXPECT_TRUE(g_bBandValid[0]);
    EXPECT_TRUE(g_bBandValid[2]);
}

// The three entries and their four limits tile the band-limits block exactly, in order.
TEST(BandTable, EntriesTileTheirBlock)
{
    // Each limit must start where the previous one ended, from the region's start to its end, so
    // the entries have no gaps or overlaps.
    int next = region::bandLimits.addr;
    for (int band = 0; band < bandlimits::kBandCount; ++band)
        for (int limit = 0; limit < bandlimits::kLimitCount; ++limit) {
            EXPECT_EQ(bandlimits::limit(band, limit).addr, next) << band << " " << limit;
            next = bandlimits::limit(band, limit).end();
        }
    EXPECT_EQ(next, region::bandLimits.end());
}

} // namespace
