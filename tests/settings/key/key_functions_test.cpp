/*
 * Checks the free functions behind the key page without any widget. It covers translation between
 * function codes and names with a fallback default, the choice lists for given feature bits, the
 * Monitor pairing of a key's two presses, and the long-press text shown for a stored byte.
 */
#include "settings/key/key_functions.h"

#include <gtest/gtest.h>

namespace {

// A code without a name takes its default's name: 34 with default 5 gives Power, 0xFF with 29
// gives Rewind. An unnamed default gives an empty string (40). Names match exactly, so power, a
// trailing space or Scan2 return the default.
TEST(KeyFunctions, NamesAndCodes)
{
    struct Case { int code; int def; const char *name; };
    const Case toName[] = {
        {0, 5, "None"}, {3, 0, "Monitor"}, {4, 0, "Noise Ch Tmp delete"}, {31, 0, "1750 Signaling"},
        {33, 0, "Playback"}, {34, 5, "Power"}, {0xFF, 29, "Rewind"}, {-1, 6, "Sql"}, {40, 40, ""},
    };
    for (const Case &c : toName) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(FunctionNameFromCode(c.code, c.def), QString::fromLatin1(c.name));
    }
    const Case toCode[] = {
        {5, 0, "Power"}, {30, 0, "Flashlight"}, {0, 7, "None"}, {6, 6, ""}, {5, 5, "power"}, {12, 12, "Monitor "},
        {29, 29, "Scan2"},
    };
    for (const Case &c : toCode) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FunctionCodeFromName(QString::fromLatin1(c.name), c.def), c.code);
    }
}

// Bit 0 inserts Flashlight right after Standby, taking the list from 17 entries to 18.
TEST(KeyFunctions, ChoicesFollowTheFeatureBits)
{
    const QStringList plain = keyFunctionChoices(0);
    EXPECT_EQ(plain.size(), 17);
    EXPECT_FALSE(plain.contains("Flashlight"));
    EXPECT_EQ(plain.first(), "None");
    EXPECT_EQ(plain.last(), "1750 Signaling");
    const QStringList withLight = keyFunctionChoices(1);
    EXPECT_EQ(withLight.size(), 18);
    EXPECT_EQ(withLight.indexOf("Flashlight"), withLight.indexOf("Standby") + 1);
    EXPECT_FALSE(keyPanelRowsOffered(1));
    EXPECT_TRUE(keyPanelRowsOffered(2));
}

// The result is the partner's new text: Monitor is copied across, a partner left holding Monitor
// becomes None, and any other partner stays.
TEST(KeyFunctions, ShortAndLongPressShareMonitor)
{
    struct Case { const char *field; const char *partner; const char *after; };
    const Case cases[] = {
        {"Monitor", "None", "Monitor"}, {"Monitor", "Scan", "Monitor"}, {"Scan", "Monitor", "None"},
        {"Scan", "Power", "Power"},     {"", "Monitor", "None"},        {"Monitor", "", "Monitor"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.field) + " / " + c.partner);
        EXPECT_EQ(PairMonitor(QString::fromLatin1(c.field), QString::fromLatin1(c.partner)), QString::fromLatin1(c.after));
    }
}

// Only bytes 5 to 25 load as such; 4, 26 and the erased 0xFF all show 1.0.
TEST(KeyFunctions, LongPressTimeShownOnLoad)
{
    struct Case { uint8_t stored; const char *shown; };
    for (const Case &c : {Case{0xFF, "1.0"}, Case{25, "2.5"}, Case{5, "0.5"}, Case{4, "1.0"}, Case{26, "1.0"}}) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(longPressTextToLoad(c.stored), QString::fromLatin1(c.shown));
    }
}

} // namespace
