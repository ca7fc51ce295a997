/*
 * Tests the field descriptions built with numberField, tenthsField, listField, flagField and
 * digitsField. It checks how their values are packed into image bytes, turned into shown text and
 * back, normalised and spun in an edit, matched against list entries, validated against a defaults
 * image and written as factory values. The constexpr specs at the top are shared by several tests,
 * and each test works on its own zero-filled ImageBytes. The last test walks every region of
 * installedRegions() and checks that each declared field lies inside its region.
 */
#include "image/field_value.h"

#include "image/region_info.h"

#include <gtest/gtest.h>

#include <QString>

#include <array>

namespace {

constexpr std::array<const char *, 3> kModes{"Time", "Carrier", "Search"};
constexpr std::array<const char *, 3> kKeys{"A", "*", "#"};
// The stored value of each kKeys entry, in order: "A" is 10, "*" is 14 and "#" is 15. A list with
// codes loads by finding the stored byte in this array, not by taking it as an index.
constexpr std::array<uint16_t, 3> kKeyCodes{10, 14, 15};

constexpr FieldSpec kSaver = numberField("Saver delay(s)", {0x10, 1}, 10, 60, 5, 10, 10);
constexpr FieldSpec kDual = numberField("Daul time (ms)", {0x11, 1}, 100, 2550, 10, 100, 10, 10);
constexpr FieldSpec kTot = clamped(withSpecial(numberField("TOT(s)", {0x12, 2}, 0, 600, 30, 0, 0), 0, "Off"));
constexpr FieldSpec kVox = clamped(tenthsField("Vox delay(s)", {0x14, 1}, 1, 255, 10, 10));
constexpr FieldSpec kRemain = tenthsField("Remain time(s)", {0x15, 1}, 5, 100, 30, 30);
constexpr FieldSpec kReset = withSpecial(numberField("Auto reset time (s)", {0x16, 1}, 0, 255, 1, 10, 10), 0, "Off");
constexpr FieldSpec kTimes = withSpecial(numberField("Eme alarm times", {0x17, 1}, 1, 255, 1, 1, 1), 255, "Unlimited");
// bitsOf puts the list in bits 2 and 3 of byte 0x18. Writing 1 into a byte of 0xFF gives 0xF7, and
// the other six bits stay as they were.
constexpr FieldSpec kMode = bitsOf(listField("Scan mode", {0x18, 1}, kModes, 1, 1), 2, 2);
constexpr FieldSpec kGroup = listField("Group code", {0x19, 1}, kKeys, 1, 14, kKeyCodes);
// As the tests use it, 0xFF reads as off and 0x01 as on, and turning the flag on stores 0x00.
constexpr FieldSpec kAllow = flagField("Password allow", {0x1A, 1}, 0xFF, {}, 0xFF, 0x00);
constexpr FieldSpec kCode = digitsField("Self ID", {0x20, 8}, DigitSet::Dtmf);
constexpr FieldSpec kPassword = digitsField("Password", {0x28, 6}, DigitSet::Ascii);

TEST(FieldValue, BitsKeepTheirNeighbours)
{
    ImageBytes image{};
    image[0x18] = 0xFF;
    writeField(image, kMode, 1);
    EXPECT_EQ(image[0x18], 0xF7);
    EXPECT_EQ(readField(image, kMode), 1);
    // A two-byte field is stored low byte first: 0x0258 puts 0x58 at 0x12 and 0x02 at 0x13.
    writeField(image, kTot, 0x0258);
    EXPECT_EQ(image[0x12], 0x58);
    EXPECT_EQ(image[0x13], 0x02);
}

// What an edit shows after losing the focus: the common normaliser takes the default, a clamped
// field the nearer end; both move onto the step first.
TEST(FieldValue, TypedNumbersAreBroughtOntoTheField)
{
    struct Case { const FieldSpec *f; const char *typed; const char *shown; };
    // Traced cases: kSaver "47" drops onto the step of 5 as 45, while "7" drops to 5, falls below
    // 10 and shows the default 10. kTot "700" clamps to 600, and "-5" clamps to the low end 0,
    // which shows as "Off". kVox "30" is 300 tenths and clamps to 25.5. kRemain "12" is 120
    // tenths, above 100, and since it is not clamped its default 3.0 shows.
    const Case cases[] = {
        {&kSaver, "47", "45"},   {&kSaver, "7", "10"},    {&kSaver, "", "10"},      {&kSaver, "99999999999", "10"},
        {&kDual, "105", "100"},  {&kDual, "2600", "100"}, {&kTot, "45", "30"},      {&kTot, "700", "600"},
        {&kTot, "0", "Off"},     {&kTot, "Off", "Off"},   {&kTot, "-5", "Off"},     {&kTot, "99999999999", "600"},
        {&kVox, "30", "25.5"},   {&kVox, "0", "0.1"},     {&kVox, "2.75", "2.7"},   {&kRemain, "12", "3.0"},
        {&kRemain, "2.75", "2.7"}, {&kReset, "300", "10"}, {&kReset, "0", "Off"},   {&kReset, "Off", "Off"},
        {&kTimes, "255", "Unlimited"}, {&kTimes, "0", "1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.f->label) + " " + c.typed);
        EXPECT_EQ(normaliseFieldText(*c.f, QString::fromLatin1(c.typed)), QString::fromLatin1(c.shown));
    }
}

TEST(FieldValue, StoredAndShownValues)
{
    struct Case { const FieldSpec *f; uint16_t stored; const char *text; };
    // fieldNumberText only scales the stored value and applies the special text, with no range
    // check: kDual shows a stored 5 as 50, below its lowest 100, and kVox shows a stored 0 as 0.0.
    // Each case also goes from text to shown value to stored value and must return the same
    // number.
    const Case cases[] = {
        {&kDual, 5, "50"}, {&kDual, 255, "2550"}, {&kTot, 0, "Off"}, {&kTot, 270, "270"},
        {&kVox, 0, "0.0"}, {&kVox, 255, "25.5"},  {&kTimes, 255, "Unlimited"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.f->label);
        EXPECT_EQ(fieldNumberText(*c.f, c.stored), QString::fromLatin1(c.text));
        EXPECT_EQ(fieldStoredValue(*c.f, fieldShownValue(*c.f, QString::fromLatin1(c.text))), c.stored);
    }
    EXPECT_EQ(fieldStoredValue(kTot, fieldShownValue(kTot, QStringLiteral("Off"))), 0);
    EXPECT_EQ(fieldStoredValue(kDual, 2559), 255);   // ms / 10, truncated
}

TEST(FieldValue, SpinsWrapAtTheirEnds)
{
    struct Case { const FieldSpec *f; const char *text; int delta; const char *after; };
    // A spin adds the delta, brings a result that is off the step back onto it, and wraps past an
    // end to the other end. kTot "45" + 30 is 75, brought down to 60. "10" - 30 is negative and
    // becomes 0, shown as "Off". "600" + 30 wraps to 0. kVox "25.5" + 1 tenth wraps to the lowest
    // value, 0.1.
    const Case cases[] = {
        {&kTot, "10", -30, "Off"}, {&kTot, "600", 30, "Off"}, {&kTot, "Off", -30, "600"}, {&kTot, "45", 30, "60"},
        {&kSaver, "60", 5, "10"},  {&kReset, "255", 1, "Off"}, {&kReset, "Off", -1, "255"},
        {&kVox, "25.5", 1, "0.1"}, {&kVox, "0.1", -1, "25.5"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.f->label) + " " + c.text);
        EXPECT_EQ(spinFieldText(*c.f, QString::fromLatin1(c.text), c.delta), QString::fromLatin1(c.after));
    }
}

// A list selects by exact value; what is not an entry gets the field's default.
TEST(FieldValue, ListsMatchExactValues)
{
    // 15 is the third code in kKeyCodes, so index 2 loads.
    EXPECT_EQ(fieldEntryToLoad(kGroup, 15), 2);
    EXPECT_EQ(fieldEntryToLoad(kGroup, 1), 1);        // "1" is no key: the default "*"
    EXPECT_EQ(fieldEntryValue(kGroup, -1), 14);       // nothing selected stores the default
    // kModes has three entries and the stored 3 is none of them, so the default index 1 loads.
    EXPECT_EQ(fieldEntryToLoad(kMode, 3), 1);
    EXPECT_TRUE(fieldFlagOn(kAllow, 0x01));
    EXPECT_FALSE(fieldFlagOn(kAllow, 0xFF));
    EXPECT_EQ(fieldFlagValue(kAllow, true), 0x00);
}

TEST(FieldValue, DigitStringsStopAtTheFirstByteThatIsNoDigit)
{
    ImageBytes image{};
    ParamBytes param{};
    ImageBlocks blocks{image, param};
    // The Dtmf set accepts a lowercase letter and stores it as uppercase, so "12a*#" is kept and
    // the 'e' ends the string. The byte after the fifth digit holds 0xFF.
    writeFieldDigits(blocks, kCode, QStringLiteral("12a*#e9"));
    EXPECT_EQ(readFieldDigits({image, param}, kCode), QStringLiteral("12A*#"));
    EXPECT_EQ(image[0x25], 0xFF);
    writeFieldDigits(blocks, kPassword, QStringLiteral("12x45"));
    // The write keeps only the digits before the 'x'. Once '7' is put in the third byte, the read
    // gives "127" and not "12745", which shows nothing after the 'x' was stored.
    EXPECT_EQ(readFieldDigits({image, param}, kPassword), QStringLiteral("12"));
    image[0x28 + 2] = '7';
    EXPECT_EQ(readFieldDigits({image, param}, kPassword), QStringLiteral("127"));
}

TEST(FieldValue, ValidationRulesOfOneField)
{
    static constexpr std::array<uint16_t, 3> kAllowed{0, 30, 60};
    constexpr FieldSpec range = checkRange(kSaver, 10, 60, 5);
    constexpr FieldSpec marker = checkRangeOrMarker(rawField("Channel", {0x30, 2}, 0xFFFF), 1, 256, 0xFFFF);
    constexpr FieldSpec oneOf = checkOneOf(rawField("TOT", {0x32, 2}, 0), kAllowed);
    constexpr FieldSpec noThree = checkNoThree(kMode);
    constexpr FieldSpec forced = checkForced(bitsOf(flagField("High bit", {0x34, 1}, 0), 5, 1), 0);

    struct Case { const FieldSpec *f; uint16_t value; uint16_t defaultValue; uint16_t expected; };
    // For the range field, 12 lies between 10 and 60 but is off the step of 5, so it takes the
    // default 10. The marker field keeps 0xFFFF and any value from 1 to 256, and replaces 0 with
    // the default 5. The one-of field keeps 30 and replaces 31 with the default 60.
    const Case cases[] = {
        // A value out of range takes the default's bytes, which then face the step test too.
        {&range, 45, 10, 45},   {&range, 12, 10, 10},   {&range, 9, 12, 12},
        {&marker, 0xFFFF, 5, 0xFFFF}, {&marker, 0, 5, 5}, {&marker, 256, 5, 256},
        {&oneOf, 30, 60, 30},   {&oneOf, 31, 60, 60},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.f->label) + " " + std::to_string(c.value));
        ImageBytes image{};
        ImageBytes defaults{};
        writeField(image, *c.f, c.value);
        writeField(defaults, *c.f, c.defaultValue);
        validateField(image, defaults, *c.f);
        EXPECT_EQ(readField(image, *c.f), c.expected);
    }
    ImageBytes image{};
    image[0x18] = 0xFF;
    image[0x34] = 0xFF;
    // Here the image is its own defaults, so only the in-place repairs act. checkNoThree turns the
    // value 3 in bits 2 and 3 of 0xFF into 0, giving 0xF3. checkForced clears bit 5, giving 0xDF.
    validateField(image, image, noThree);
    validateField(image, image, forced);
    EXPECT_EQ(image[0x18], 0xF3);
    EXPECT_EQ(image[0x34], 0xDF);
}

TEST(FieldValue, FactoryValuesOfEveryRecord)
{
    constexpr FieldSpec perRecord = repeated(rawField("Record", {0x40, 4}, 0xFF), 3, 8);
    constexpr FieldSpec word = repeated(rawField("Word", {0x42, 2}, 0x1234), 3, 8);
    ImageBytes image{};
    ParamBytes param{};
    writeFieldFactory({image, param}, perRecord);
    writeFieldFactory({image, param}, word);
    // There are three records, 8 bytes apart from 0x40. In each, the four-byte record's factory
    // 0xFF fills every byte. The word written after it puts 0x1234, low byte first, over bytes 2
    // and 3. Bytes 4 to 7 of each stride stay 0.
    const std::array<uint8_t, 24> expected{0xFF, 0xFF, 0x34, 0x12, 0, 0, 0, 0, 0xFF, 0xFF, 0x34, 0x12,
                                           0,    0,    0,    0,    0xFF, 0xFF, 0x34, 0x12, 0, 0, 0, 0};
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), image.begin() + 0x40));
}

// Every field the program declares lies inside the region that declares it.
TEST(Regions, EveryDeclaredFieldLiesInsideItsRegion)
{
    ASSERT_FALSE(installedRegions().empty());
    for (const RegionInfo *region : installedRegions()) {
        SCOPED_TRACE(region->name);
        for (const FieldSpec *f : region->fields)
            EXPECT_TRUE(fieldInsideRegion(*region, *f)) << f->label;
    }
}

} // namespace
