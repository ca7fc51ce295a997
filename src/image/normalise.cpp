/*
 * Implements the numeric field rules: typed text is parsed, brought onto the step toward zero, and
 * replaced by the default when out of range; spins move and wrap. Each text function wraps a value
 * function and adds the special or zero text.
 */
#include "image/normalise.h"

#include "image/encodings.h"

#include <cstdlib>

namespace {

// Without the special flag the special value still shows as a plain number.
QString intText(long long value, bool special, int specialValue, const QString &specialText)
{
    return special && value == specialValue ? specialText : QString::number(value);
}

// A wrapped spin's answer to text it cannot read as a number of the field's size: the end it would
// wrap to.
int wrapEnd(int delta, int lower, int upper) { return delta < 0 ? upper : lower; }

} // namespace

// stepTowardZero(-7, 5): -7 % 5 is -2, giving -5, and (7, 5) gives 5; a negative step acts like
// its absolute value.
int stepTowardZero(int value, int step)
{
    if (step == 0)
        return value;
    return value - value % step;  // C++'s remainder takes the sign of value: toward zero
}

int normaliseIntValue(QStringView text, int minimum, int maximum, int defaultValue, int step, bool special,
                      int specialValue, const QString &specialText)
{
    if (text.isEmpty())
        return defaultValue;
    int value = 0;
    if (special && text == specialText) {
        value = specialValue;
    } else {
        const ScaledNumber number = parseLeadingInt(text);
        // Text with no readable leading number falls back to the default with no range test.
        if (!number.ok())
            return defaultValue;
        value = int(number.value);
    }
    // The special value also passes through the step and the range test, so one off the step or
    // outside minimum..maximum becomes the default.
    value = stepTowardZero(value, step);
    return value < minimum || value > maximum ? defaultValue : value;
}

QString normaliseIntText(QStringView text, int minimum, int maximum, int defaultValue, int step, bool special,
                         int specialValue, const QString &specialText)
{
    const int value = normaliseIntValue(text, minimum, maximum, defaultValue, step, special, specialValue, specialText);
    return intText(value, special, specialValue, specialText);
}

int normaliseDecimalValue(QStringView text, int minimum, int maximum, int defaultValue, int step)
{
    if (text.isEmpty())
        return defaultValue;
    // With one decimal the result is in tenths; minimum, maximum, default and step are all tenths
    // too.
    const ScaledNumber tenths = parseScaledDecimal(text, 1);
    if (!tenths.ok())
        return defaultValue;
    const int value = stepTowardZero(int(tenths.value), step);
    return value < minimum || value > maximum ? defaultValue : value;
}

QString normaliseDecimalText(QStringView text, int minimum, int maximum, int defaultValue, int step,
                             bool zeroTextFlag, const QString &zeroText)
{
    const int value = normaliseDecimalValue(text, minimum, maximum, defaultValue, step);
    return zeroTextFlag && value == 0 ? zeroText : formatScaledDecimal(value, 1);
}

int spinValue(long long value, int delta, int lower, int upper)
{
    if (delta == 0)
        return int(value);
    // With value 23 and delta 5, moved is 28 with remainder 3, so the result is 25; with delta -5,
    // moved is 18 and rises to 20. Going down below 0 clamps to 0.
    long long moved = value + delta;
    const long long step = std::llabs(delta);
    if (step != 1) {
        const long long remainder = moved % step;
        if (remainder != 0) {
            if (delta > 0)
                moved -= remainder;
            else if (moved < 0)
                moved = 0;
            else
                moved += step - remainder;
        }
    }
    // Past the range the result is the opposite end itself: 100 + 10 in 0..100 gives 0.
    if (moved < lower || moved > upper)
        return wrapEnd(delta, lower, upper);
    return int(moved);
}

QString spinIntText(QStringView text, int lower, int upper, int delta, bool special, int specialValue,
                    const QString &specialText)
{
    int value = 0;
    // The special text is recognised here even without the special flag, and the spin starts from
    // specialValue.
    if (text == specialText) {
        value = spinValue(specialValue, delta, lower, upper);
    } else {
        const ScaledNumber number = parseLeadingInt(text);
        // Unreadable text jumps to an end: upper on a click down, lower on a click up.
        value = number.ok() ? spinValue(number.value, delta, lower, upper) : wrapEnd(delta, lower, upper);
    }
    return intText(value, special, specialValue, specialText);
}

QString spinDecimalText(QStringView text, int lower, int upper, int delta, bool lowTextFlag, const QString &lowText)
{
    const ScaledNumber tenths = parseScaledDecimal(text, 1);
    const int value = tenths.ok() ? spinValue(tenths.value, delta, lower, upper) : wrapEnd(delta, lower, upper);
    return lowTextFlag && value == lower ? lowText : formatScaledDecimal(value, 1);
}

int comboIndexToSelect(const QStringList &items, int current, int value, bool byText)
{
    // An existing selection always wins; value is used only when current is negative.
    if (current >= 0)
        return current;
    if (byText) {
        // Prefix matching lets value 5 match "50" as well as "5 W", whichever comes first.
        const QString prefix = QString::number(value);
        for (int i = 0; i < items.size(); ++i)
            if (items[i].startsWith(prefix, Qt::CaseInsensitive))
                return i;
        return -1;
    }
    return value >= 0 && value < items.size() ? value : -1;
}
