/*
 * Tests the VFO form's logic without widgets. A band table has only bands 0 and 2 configured, and
 * a helper builds a VfoForm from receive text, offset text and direction. Against these the tests
 * check ApplyVfoOffset, the offset normaliser, re-choosing a direction after a fallback,
 * committing the receive field, and which VFO records get a tab. The form keeps remembered copies
 * in lastRx and lastDirection, and the cases expect these to follow each commit.
 */
#include "channels/vfo/vfo_form.h"

#include "channels/boot/boot_layout.h"
#include "image/field_value.h"

#include <gtest/gtest.h>

namespace {

// Band 0 configured as 136-174 MHz, band 2 as 400-470 MHz.
BandTable bandsZeroAndTwo()
{
    BandTable bands;
    // Only band 1 is cleared; bands 0 and 2 keep the values a BandTable starts with.
    bands.low[1] = bands.high[1] = 0;
    return bands;
}

VfoForm vfo(const char *rx, const char *offset, int direction)
{
    VfoForm f;
    f.channel = initialChannelForm();
    // rx and lastRx start equal and tx equals rx, so every case begins with no pending edit and a
    // simplex pair.
    f.channel.rx = f.channel.lastRx = QString::fromLatin1(rx);
    f.channel.tx = f.channel.rx;
    f.offset = QString::fromLatin1(offset);
    f.direction = f.lastDirection = direction;
    return f;
}

} // namespace

TEST(VfoForm, ApplyVfoOffset)
{
    struct Case { const char *rx, *offset; int direction; bool applied; const char *tx; int directionAfter; };
    // Direction 1 adds the offset and 2 subtracts it, so 145 + 0.6 gives 145.6 and 145 - 0.6 gives
    // 144.4. A result outside the receive frequency's band forces direction 0 and tx back to rx,
    // as 173.8 + 0.6 = 174.4 does. A receive frequency in no band, or an empty one, returns false
    // and leaves the form unchanged.
    constexpr Case cases[] = {
        {"145.00000", "0.60000", 1, true, "145.60000", 1},
        {"145.00000", "0.60000", 2, true, "144.40000", 2},
        {"145.00000", "0.60000", 0, true, "145.00000", 0},
        {"173.80000", "0.60000", 1, true, "173.80000", 0},    // above 174 MHz: Off
        {"136.50000", "0.60000", 2, true, "136.50000", 0},    // below 136 MHz: Off
        {"174.00000", "0.00000", 1, true, "174.00000", 1},    // exactly the upper limit stays
        {"435.00000", "5.00000", 1, true, "440.00000", 1},
        {"200.00000", "0.60000", 1, false, "200.00000", 1},   // in no band: nothing changes
        {"", "0.60000", 1, false, "", 1},
    };
    const BandTable bands = bandsZeroAndTwo();
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.rx << " " << c.offset << " " << c.direction);
        VfoForm f = vfo(c.rx, c.offset, c.direction);
        EXPECT_EQ(ApplyVfoOffset(f, bands), c.applied);
        EXPECT_EQ(f.channel.tx, QString::fromLatin1(c.tx));
        EXPECT_EQ(f.direction, c.directionAfter);
        // The remembered direction and the offset field follow a forced "Off".
        EXPECT_EQ(f.lastDirection, c.directionAfter);
        EXPECT_EQ(f.offsetEnabled(), c.directionAfter != 0);
    }
}

TEST(VfoForm, OffsetNormaliser)
{
    struct Case { const char *typed, *shown; };
    // Offsets are rounded down onto a 6.25 kHz raster with five decimals: 1.2345 is 197.5 steps,
    // so 197 steps gives 1.23125. Empty, "." and 0.0025 give 0, and anything above 50 MHz, such as
    // 60 or 50.00001, falls back to 0.6.
    constexpr Case cases[] = {
        {"0.6", "0.60000"},    {"60", "0.60000"},        {"0.0025", "0.00000"},     {"", "0.00000"},
        {"50", "50.00000"},    {"50.00001", "0.60000"},  {"1.2345", "1.23125"},     {"12.50625", "12.50625"},
        {"99999999", "0.60000"}, {".", "0.00000"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(normalisedVfoOffset(QString::fromLatin1(c.typed)), QString::fromLatin1(c.shown)) << c.typed;
}

// A direction chosen again after the transmit frequency forced it to "Off" applies again.
TEST(VfoForm, DirectionChosenAgainAfterAFallback)
{
    const BandTable bands = bandsZeroAndTwo();
    // 173.8 + 0.6 leaves the band, so choosing + falls back to Off, and lastDirection follows.
    VfoForm f = vfo("173.80000", "0.60000", 0);
    f.direction = 1;
    vfoDirectionChanged(f, bands);
    EXPECT_EQ(f.direction, 0);
    EXPECT_EQ(f.lastDirection, 0);
    // Once the offset is committed as 0.1, 173.9 lies inside the band, so + applies again.
    f.offset = QStringLiteral("0.1");
    commitVfoOffset(f, bands);
    f.direction = 1;
    vfoDirectionChanged(f, bands);
    EXPECT_EQ(f.direction, 1);
    EXPECT_EQ(f.channel.tx, QStringLiteral("173.90000"));
}

TEST(VfoForm, ReceiveCommits)
{
    struct Case { const char *what, *lastRx, *typed, *rx, *tx; bool bands; };
    // A commit puts rx on the raster (145.0123 gives 145.01) and re-derives tx from offset and
    // direction. An emptied field takes back lastRx, and with no earlier frequency it takes the
    // first band's lower limit, 136 MHz. Without a configured band, the typed value is kept and tx
    // is untouched.
    const Case cases[] = {
        {"typed in use: onto the raster, Tx follows the offset", "145.00000", "145.0123", "145.01000", "145.61000", true},
        {"emptied in use: restored", "145.00000", "", "145.00000", "145.60000", true},
        {"empty without frequency: the first band's lower limit", "", "", "136.00000", "136.60000", true},
        {"typed without frequency: new values, offset 0.6 Off", "", "146.5", "146.50000", "146.50000", true},
        {"no band configured: the typed value is kept", "145.00000", "500.0123", "500.01000", "145.60000", false},
        {"no band configured, emptied without frequency: stays empty", "", "", "", "", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        VfoForm f = vfo(c.lastRx, "0.60000", 1);
        // Only cases with an earlier frequency start with a transmit frequency.
        f.channel.tx = *c.lastRx ? QStringLiteral("145.60000") : QString();
        f.channel.rx = QString::fromLatin1(c.typed);
        // An all-zero table with no valid flag stands for a radio with no band configured.
        const BandTable bands = c.bands ? bandsZeroAndTwo() : BandTable{{0, 0, 0}, {0, 0, 0}, {false, false, false}};
        commitVfoRx(f, ChannelFormLists{}, bands);
        EXPECT_EQ(f.channel.rx, QString::fromLatin1(c.rx));
        EXPECT_EQ(f.channel.tx, QString::fromLatin1(c.tx));
        EXPECT_EQ(f.channel.lastRx, f.channel.rx);
    }
}

TEST(VfoForm, TabsByWorkModeAndMainSide)
{
    ImageBytes image;
    image.fill(0xFF);
    // On an erased image, dual mode gives both records and single mode only record 1; writing 0
    // into the main-side field makes record 0 the single one.
    EXPECT_EQ(vfoTabRecords(true, image), (std::vector<int>{0, 1}));
    EXPECT_EQ(vfoTabRecords(false, image), (std::vector<int>{1}));
    writeField(image, boot::mainSide, 0);
    EXPECT_EQ(vfoTabRecords(false, image), (std::vector<int>{0}));
}
