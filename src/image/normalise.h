#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// The common behaviour of every numeric field: what the user typed is never refused, it is brought
// onto the field's step and back into its range. These are the rules alone, on texts and values;
// src/shell/field_normaliser.h applies them to the controls.
//
// Values are in the unit of the field; a decimal field holds tenths and shows one decimal. A field
// may show a special text ("Off", "None") in place of one special value. Number text is read and
// written with "." whatever the locale, and a number too long for the field's int counts as out of
// range.

// value brought onto step toward zero: value - (value mod step). A step of 0 leaves value alone.
int stepTowardZero(int value, int step);

// The text an integer edit shows after losing the focus. Empty text gives the default (no range
// test); otherwise the special text reads as the special value, anything else as its leading
// number; then onto the step, and outside minimum..maximum the default.
QString normaliseIntText(QStringView text, int minimum, int maximum, int defaultValue, int step,
                         bool special = false, int specialValue = 0, const QString &specialText = QStringLiteral("Off"));
// The value behind that text (the special value where the special text is shown).
int normaliseIntValue(QStringView text, int minimum, int maximum, int defaultValue, int step,
                      bool special = false, int specialValue = 0, const QString &specialText = QStringLiteral("Off"));

// The same for a tenths field: "2.75" reads as 27 tenths (truncated) and shows "2.7"; with
// zeroTextFlag a value of 0 shows zeroText.
QString normaliseDecimalText(QStringView text, int minimum, int maximum, int defaultValue, int step,
                             bool zeroTextFlag = false, const QString &zeroText = QStringLiteral("Off"));
int normaliseDecimalValue(QStringView text, int minimum, int maximum, int defaultValue, int step);

// One click of a spin: value moves by delta, lands on the multiple of |delta| toward the old
// value, and past either end of lower..upper wraps to the other end (lower going up, upper going
// down). A delta of 0 leaves value as it is.
int spinValue(long long value, int delta, int lower, int upper);

// The text of an integer spin's edit after a click. The special text always reads as the special
// value; it is shown only with the special flag.
QString spinIntText(QStringView text, int lower, int upper, int delta,
                    bool special = false, int specialValue = 0, const QString &specialText = QStringLiteral("Off"));
// The same for a tenths spin; with lowTextFlag the lower end shows lowText (which reads as 0).
QString spinDecimalText(QStringView text, int lower, int upper, int delta,
                        bool lowTextFlag = false, const QString &lowText = QStringLiteral("Off"));

// The item a list with no selection gets after loading: by text, the first item that begins with
// value as a decimal number (case ignored); otherwise the item at index value. A list that already
// has a selection keeps it. -1 when nothing fits.
int comboIndexToSelect(const QStringList &items, int current, int value, bool byText);
