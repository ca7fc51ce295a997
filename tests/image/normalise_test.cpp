#include "image/normalise.h"

#include <gtest/gtest.h>

namespace {

struct IntEditCase
{
    const char *field;
    int minimum, maximum, defaultValue, step;
    bool special;
    int specialValue;
    const char *text;
    const char *shown;
};

// The special text is "Off" wherever the flag is set.
constexpr IntEditCase intEditCases[] = {
    {"10..120/10", 10, 120, 10, 10, false, 0, "57", "50"},
    {"10..120/10", 10, 120, 10, 10, false, 0, "5", "10"},     // 0 by the step, then out of range
    {"10..120/10", 10, 120, 10, 10, false, 0, "130", "10"},
    {"10..120/10", 10, 120, 10, 10, false, 0, "", "10"},
    {"10..120/10", 10, 120, 10, 10, false, 0, "-15", "10"},   // -10 by the step, then out of range
    {"10..120/10", 10, 120, 10, 10, false, 0, "120", "120"},
    {"10..120/10", 10, 120, 10, 10, false, 0, "88abc", "80"}, // leading number
    {"10..120/10", 10, 120, 10, 10, false, 0, "abc", "10"},
    {"1..255 Off", 1, 255, 20, 1, true, 255, "Off", "Off"},
    {"1..255 Off", 1, 255, 20, 1, true, 255, "255", "Off"},
    {"1..255 Off", 1, 255, 20, 1, true, 255, "0", "20"},
    {"1..255 Off", 1, 255, 20, 1, true, 255, "off", "20"},    // the special text is case-sensitive
    {"1..255", 1, 255, 20, 1, false, 255, "Off", "20"},       // no special text: reads as 0
    {"1..60 default 0", 1, 60, 0, 1, false, 0, "", "0"},      // an empty field takes the default unchecked
    // Number text too long for an int is out of range, never undefined.
    {"overflow", 1, 60, 5, 1, false, 0, "99999999999", "5"},
    {"overflow", 1, 60, 5, 1, false, 0, "-99999999999", "5"},
    {"overflow", 1, 60, 5, 1, false, 0, "2147483648", "5"},
    {"long zeros", 1, 60, 5, 1, false, 0, "0000000000000000000000042", "42"},
};

TEST(IntEdit, NormalisesOntoStepAndIntoRange)
{
    for (const auto &c : intEditCases) {
        SCOPED_TRACE(std::string(c.field) + " '" + c.text + "'");
        EXPECT_EQ(normaliseIntText(QString::fromUtf8(c.text), c.minimum, c.maximum, c.defaultValue, c.step, c.special,
                                   c.specialValue, QStringLiteral("Off")),
                  QString::fromUtf8(c.shown));
    }
}

struct DecimalEditCase
{
    int minimum, maximum, defaultValue, step;
    bool zeroText;
    const char *text;
    const char *shown;
};

constexpr DecimalEditCase decimalEditCases[] = {
    {5, 100, 30, 1, false, "2.75", "2.7"},   // 27 tenths, truncated
    {5, 100, 30, 1, false, "0.3", "3.0"},    // 3 tenths is below 5
    {5, 100, 30, 1, false, "12.34", "3.0"},  // 123 tenths is above 100
    {5, 200, 30, 1, false, "12.34", "12.3"},
    {5, 100, 30, 1, false, "", "3.0"},
    {5, 100, 30, 5, false, "2.7", "2.5"},    // onto a step of 5 tenths
    {5, 100, 30, 1, false, "1e1", "10.0"},
    {0, 100, 30, 1, true, "Off", "Off"},     // reads as 0, shown as the zero text
    {0, 100, 30, 1, true, "0", "Off"},
    {0, 100, 30, 1, false, "Off", "0.0"},
    {5, 100, 30, 1, false, "1e300", "3.0"},  // overflow: the default
    {5, 100, 30, 1, false, "123456789012345678901234567890", "3.0"},
};

TEST(DecimalEdit, NormalisesTenths)
{
    for (const auto &c : decimalEditCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(normaliseDecimalText(QString::fromUtf8(c.text), c.minimum, c.maximum, c.defaultValue, c.step,
                                       c.zeroText, QStringLiteral("Off")),
                  QString::fromUtf8(c.shown));
    }
}

struct SpinCase
{
    int lower, upper, delta;
    const char *text;
    const char *shown;
};

constexpr SpinCase intSpinCases[] = {
    {0, 255, 1, "255", "0"},    // wraps past the top to the bottom
    {0, 255, -1, "0", "255"},   // and past the bottom to the top
    {0, 100, 5, "12", "15"},    // 17 brought down onto the step
    {0, 100, -5, "2", "0"},     // -3 is negative: 0
    {0, 100, 10, "25", "30"},
    {0, 100, -10, "25", "20"},
    {0, 100, -5, "17", "15"},   // 12 raised to the next multiple
    {0, 100, 1, "", "1"},       // nothing readable is 0
    {10, 60, 5, "60", "10"},
    {10, 60, -5, "10", "60"},
    {100, 2550, 10, "2550", "100"},
    {1, 32, 1, "32", "1"},
    {1, 32, -1, "1", "32"},
    // Overflowing text wraps to the end the click goes to.
    {0, 255, 1, "99999999999", "0"},
    {0, 255, -1, "99999999999", "255"},
};

TEST(IntSpin, StepsAndWraps)
{
    for (const auto &c : intSpinCases) {
        SCOPED_TRACE(std::string(c.text) + " by " + std::to_string(c.delta));
        EXPECT_EQ(spinIntText(QString::fromUtf8(c.text), c.lower, c.upper, c.delta), QString::fromUtf8(c.shown));
    }
}

TEST(IntSpin, SpecialText)
{
    // The special text reads as its value whether or not the field shows it.
    EXPECT_EQ(spinIntText(u"Off", 0, 600, 1, true, 0, "Off"), "1");
    EXPECT_EQ(spinIntText(u"Off", 0, 600, -1, true, 0, "Off"), "600");
    EXPECT_EQ(spinIntText(u"600", 0, 600, 1, true, 0, "Off"), "Off");
    EXPECT_EQ(spinIntText(u"1", 0, 600, -1, true, 0, "Off"), "Off");
    EXPECT_EQ(spinIntText(u"Off", 0, 600, 1, false, 0, "Off"), "1");
    EXPECT_EQ(spinIntText(u"1", 0, 600, -1, false, 0, "Off"), "0");
}

constexpr SpinCase decimalSpinCases[] = {
    {5, 100, 1, "2.5", "2.6"},
    {5, 100, 5, "2.5", "3.0"},
    {5, 100, 5, "10.0", "0.5"},    // wraps to the bottom
    {5, 100, -5, "0.5", "10.0"},   // and to the top
    {5, 25, 1, "2.5", "0.5"},
    {5, 25, -1, "0.5", "2.5"},
};

TEST(DecimalSpin, StepsAndWraps)
{
    for (const auto &c : decimalSpinCases) {
        SCOPED_TRACE(std::string(c.text) + " by " + std::to_string(c.delta));
        EXPECT_EQ(spinDecimalText(QString::fromUtf8(c.text), c.lower, c.upper, c.delta), QString::fromUtf8(c.shown));
    }
}

TEST(DecimalSpin, LowTextReadsAsZero)
{
    EXPECT_EQ(spinDecimalText(u"Off", 0, 100, 1, true, "Off"), "0.1");
    EXPECT_EQ(spinDecimalText(u"0.1", 0, 100, -1, true, "Off"), "Off");
    EXPECT_EQ(spinDecimalText(u"Off", 0, 100, -1, true, "Off"), "10.0");
}

TEST(ComboSelection, CompletesOnlyAnEmptySelection)
{
    const QStringList items{"5", "10", "15", "Off"};
    EXPECT_EQ(comboIndexToSelect(items, -1, 10, true), 1);
    EXPECT_EQ(comboIndexToSelect(items, -1, 1, true), 1);   // the first item beginning with "1"
    EXPECT_EQ(comboIndexToSelect(items, -1, 7, true), -1);
    EXPECT_EQ(comboIndexToSelect(items, -1, 3, false), 3);
    EXPECT_EQ(comboIndexToSelect(items, -1, 4, false), -1);
    EXPECT_EQ(comboIndexToSelect(items, -1, -1, false), -1);
    EXPECT_EQ(comboIndexToSelect(items, 2, 0, false), 2);   // a selection stays
    EXPECT_EQ(comboIndexToSelect(QStringList{"ABC", "abc1"}, -1, 1, true), -1);
}

} // namespace
