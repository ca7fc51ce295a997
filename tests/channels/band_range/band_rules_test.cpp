/*
 * Table-driven checks of the band-limit rules on a grid of three bands. Each band holds four
 * limits, which the cases show to be receive lower, receive upper, transmit lower and transmit
 * upper. The tests cover how a typed cell is clamped, snapped and cleared, how a whole grid is
 * normalized, how bands are read from and saved to the image and the band table, and how the edit
 * access code is compared.
 */
#include "channels/band_range/band_rules.h"

#include "image/encodings.h"

#include <gtest/gtest.h>

namespace {

// Frequencies are in 10 Hz units, rounded to the nearest: MHz(399.995) is 39999500.
constexpr uint32_t MHz(double v) { return uint32_t(v * 100000 + 0.5); }

} // namespace

TEST(BandRules, CheckBandCell)
{
    // before is edited through the cell (band, limit) with typed, and must become after; limit 0
    // to 3 is receive lower, receive upper, transmit lower, transmit upper.
    struct Case {
        const char *what;
        BandGrid before;
        int band, limit;
        const char *typed;
        BandGrid after;
    };
    // Bands 0 and 2 are set with transmit limits equal to receive; band 1 is empty.
    const BandGrid full = {{{MHz(136), MHz(174), MHz(136), MHz(174)}, {0, 0, 0, 0}, {MHz(400), MHz(470), MHz(400), MHz(470)}}};
    // Only band 0 is set, and it has receive limits only.
    const BandGrid only0 = {{{MHz(140), MHz(150), 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}};
    // Out-of-range input goes to the band's end, not to the other limit. A lower limit of 160
    // against an upper of 150 gives 136. An upper limit of 139 against a lower of 140 gives 174.
    // Off-raster input is snapped down: 141.0012 becomes 141.
    const Case cases[] = {
        {"a lower limit into an empty band gives the whole band", only0, 1, 0, "360",
         {{{MHz(140), MHz(150), 0, 0}, {MHz(350), MHz(399.995), 0, 0}, {0, 0, 0, 0}}}},
        {"a lower limit above the upper one is the band's lower end", only0, 0, 0, "160",
         {{{MHz(136), MHz(150), 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}}},
        {"a lower limit onto the raster", only0, 0, 0, "141.0012",
         {{{MHz(141), MHz(150), 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}}},
        {"an upper limit above the band is its upper end", only0, 0, 1, "180",
         {{{MHz(140), MHz(174), 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}}},
        {"an upper limit onto the raster", only0, 0, 1, "145.0012",
         {{{MHz(140), MHz(145), 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}}},
        {"an upper limit below the lower one is the band's upper end", only0, 0, 1, "139",
         {{{MHz(140), MHz(174), 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}}},
        {"a transmit lower limit is bounded by the band only", full, 0, 2, "137",
         {{{MHz(136), MHz(174), MHz(137), MHz(174)}, {0, 0, 0, 0}, {MHz(400), MHz(470), MHz(400), MHz(470)}}}},
        {"an emptied transmit cell empties the transmit pair", full, 2, 3, "",
         {{{MHz(136), MHz(174), MHz(136), MHz(174)}, {0, 0, 0, 0}, {MHz(400), MHz(470), 0, 0}}}},
        {"an emptied receive cell empties the band", full, 2, 1, "",
         {{{MHz(136), MHz(174), MHz(136), MHz(174)}, {0, 0, 0, 0}, {0, 0, 0, 0}}}},
        {"the only configured band stays", only0, 0, 0, "", only0},
        {"a number too long for any band saturates: upper end", only0, 0, 1, "999999999",
         {{{MHz(140), MHz(174), 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}}},
        {"a number too long for any band saturates: lower end", only0, 0, 0, "99999999999999999999",
         {{{MHz(136), MHz(150), 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        BandGrid grid = c.before;
        // Changes the grid in place; the whole grid is compared, so a side effect on another band
        // also fails.
        CheckBandCell(grid, c.band, c.limit, QString::fromLatin1(c.typed));
        EXPECT_EQ(grid, c.after);
    }
}

// A whole grid is brought into line: transmit limits are clamped into the receive pair, and
// inverted or out-of-band receive limits go to the band's ends. For example, band 0's 150/140
// becomes 136/140, and band 1's 340/420 becomes 350/399.995.
TEST(BandRules, NormalizeBands)
{
    struct Case { const char *what; BandGrid before, after; };
    const Case cases[] = {
        {"transmit limits inside the receive pair",
         {{{MHz(140), MHz(150), MHz(137), MHz(160)}, {0, 0, 0, 0}, {0, 0, 0, 0}}},
         {{{MHz(140), MHz(150), MHz(140), MHz(150)}, {0, 0, 0, 0}, {0, 0, 0, 0}}}},
        {"inverted and outside receive limits",
         {{{MHz(150), MHz(140), 0, 0}, {MHz(340), MHz(420), 0, 0}, {MHz(469), MHz(470), 0, MHz(470)}}},
         {{{MHz(136), MHz(140), 0, 0}, {MHz(350), MHz(399.995), 0, 0}, {MHz(469), MHz(470), 0, MHz(470)}}}},
        {"a band without its lower limit is left alone",
         {{{MHz(136), MHz(174), 0, 0}, {0, MHz(500), MHz(1), 0}, {0, 0, 0, 0}}},
         {{{MHz(136), MHz(174), 0, 0}, {0, MHz(500), MHz(1), 0}, {0, 0, 0, 0}}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        BandGrid grid = c.before;
        NormalizeBands(grid);
        EXPECT_EQ(grid, c.after);
    }
}

// Erased entries come back as empty cells and are stored as zeros; the band table takes the receive
// pairs, valid by their lower limit.
TEST(BandRules, LoadAndSave)
{
    ImageBytes image;
    // 0xFF stands for erased entries; readBandGrid returns them as 0.
    image.fill(0xFF);
    EncodeBcdFrequency(image, bandlimits::rxLow(0), MHz(140));
    EncodeBcdFrequency(image, bandlimits::rxHigh(0), MHz(150));
    EncodeBcdFrequency(image, bandlimits::txLow(0), MHz(137));
    BandGrid grid = readBandGrid(image);
    EXPECT_EQ(grid, (BandGrid{{{MHz(140), MHz(150), MHz(137), 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}}));
    // One configured band is within the single-band rule.
    EXPECT_FALSE(breaksSingleBandRule(grid, false));

    BandTable bands;
    // Saving clamps band 0's transmit lower limit of 137 into the receive pair, giving 140. It
    // writes the erased entries as zeros and fills the table.
    SaveBands(grid, image, bands);
    EXPECT_EQ(readBandGrid(image), (BandGrid{{{MHz(140), MHz(150), MHz(140), 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}}));
    // Entries 1 and 2 are each 16 bytes, all zero after the save.
    for (int b = 1; b < 3; ++b)
        for (int i = 0; i < 16; ++i)
            EXPECT_EQ(image[bandlimits::entry(b).addr + i], 0x00);
    EXPECT_EQ(bands.low[0], int(MHz(140)));
    EXPECT_EQ(bands.high[0], int(MHz(150)));
    EXPECT_EQ(bands.low[2], 0);
    EXPECT_TRUE(bands.valid[0]);
    // Validity follows the receive lower limit, so the empty band 2 is invalid.
    EXPECT_FALSE(bands.valid[2]);

    grid[2] = {MHz(400), MHz(470), 0, 0};
    // Two configured bands break the rule when the second argument is false, and pass when it is
    // true.
    EXPECT_TRUE(breaksSingleBandRule(grid, false));
    EXPECT_FALSE(breaksSingleBandRule(grid, true));
}

TEST(BandRules, AccessCodeIgnoresLetterCase)
{
    // The code matches in any letter case; a code one character short and an empty string both
    // fail.
    EXPECT_TRUE(bandEditCodeMatches(QStringLiteral("qvt947")));
    EXPECT_TRUE(bandEditCodeMatches(QStringLiteral("QVT947")));
    EXPECT_FALSE(bandEditCodeMatches(QStringLiteral("QVT94")));
    EXPECT_FALSE(bandEditCodeMatches(QString()));
}
