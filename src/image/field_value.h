#pragma once

#include "image/field_spec.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>

// What a FieldSpec means for the bytes: reading and writing its value, the text a page shows for
// it, the rules that bring typed text back onto the field, its factory value and its validation.
// Plain functions of bytes and values; src/shell binds controls to them.

// Both blocks of a parameter file; a field names the one it lives in.
struct ImageBlocks
{
    ImageBytes &image;
    ParamBytes &param;
};
struct ConstImageBlocks
{
    const ImageBytes &image;
    const ParamBytes &param;
};

// The field's bytes in its block.
const uint8_t *fieldBytes(ConstImageBlocks blocks, const FieldSpec &f);
uint8_t *fieldBytes(ImageBlocks blocks, const FieldSpec &f);

// The stored value: the bits, the byte or the little-endian word.
uint16_t readFieldValue(const uint8_t *bytes, const FieldSpec &f);
// Writes the stored value; bits keep the other bits of their byte, a value too large for the field
// keeps only what fits.
void writeFieldValue(uint8_t *bytes, const FieldSpec &f, uint16_t value);

uint16_t readField(const ImageBytes &image, const FieldSpec &f);
void writeField(ImageBytes &image, const FieldSpec &f, uint16_t value);
uint16_t readField(ConstImageBlocks blocks, const FieldSpec &f);
void writeField(ImageBlocks blocks, const FieldSpec &f, uint16_t value);

// ---- Lists and flags --------------------------------------------------------------------------

// The entries as shown (translated), and the entry that stores value; -1 when none does.
QStringList fieldEntryTexts(const FieldSpec &f);
int fieldEntryIndex(const FieldSpec &f, uint16_t value);
// The entry a load selects: the stored value's entry, else the field's default.
int fieldEntryToLoad(const FieldSpec &f, uint16_t value);
// What a store writes for entry index (the default's value for -1 or an index past the end).
uint16_t fieldEntryValue(const FieldSpec &f, int index);

// A flag's state: on when the stored value is not the off value.
bool fieldFlagOn(const FieldSpec &f, uint16_t value);
uint16_t fieldFlagValue(const FieldSpec &f, bool on);

// ---- Numbers ----------------------------------------------------------------------------------

// The text of a stored value: value x scale, "%d" or "%.1f" for tenths, or the special text.
QString fieldNumberText(const FieldSpec &f, uint16_t value);
// The shown value (shown units) behind a text as a store reads it: the leading number ("Off" and
// other texts without one give 0), or tenths for a decimal field.
int32_t fieldShownValue(const FieldSpec &f, QStringView text);
// The stored value of a shown value: divided by the scale, kept to what the field holds.
uint16_t fieldStoredValue(const FieldSpec &f, int32_t shown);
// The text a load shows for a stored value: a value outside the field's range or off its step
// already corrected as its normaliser would leave it; the special value as its special text, or
// as a number for a field whose special text appears only once it is edited.
QString fieldTextToLoad(const FieldSpec &f, uint16_t value);
// The text an edit shows after losing the focus: onto the step, then into the range by the
// field's rule (its default, or the nearer end), the special text at the special value.
QString normaliseFieldText(const FieldSpec &f, QStringView text);
// One click of the field's spin: delta in shown units; wraps past either end.
QString spinFieldText(const FieldSpec &f, QStringView text, int delta);

// ---- Texts and digit strings -----------------------------------------------------------------

QString readFieldText(ConstImageBlocks blocks, const FieldSpec &f);
void writeFieldText(ImageBlocks blocks, const FieldSpec &f, const QString &text);

// The digits as characters up to the first byte that is not a digit of the set.
QString readFieldDigits(ConstImageBlocks blocks, const FieldSpec &f);
// Writes the characters of text that are digits of the set (at most the field's size), 0xFF after.
void writeFieldDigits(ImageBlocks blocks, const FieldSpec &f, const QString &text);

// The same for a field of the image block, for code that has no parameter block at hand.
QString readFieldText(const ImageBytes &image, const FieldSpec &f);
void writeFieldText(ImageBytes &image, const FieldSpec &f, const QString &text);
QString readFieldDigits(const ImageBytes &image, const FieldSpec &f);
void writeFieldDigits(ImageBytes &image, const FieldSpec &f, const QString &text);
// The characters a digit field accepts, upper case, for the input filters.
QString fieldDigitChars(const FieldSpec &f);

// ---- Factory images and validation ------------------------------------------------------------

// Writes the factory value into every record of the field (nothing without one).
void writeFieldFactory(ImageBlocks blocks, const FieldSpec &f);

// Applies the field's validation rule to every record: a value that fails is restored from
// defaults (not tested again), a 2-bit 3 becomes 0, a forced value is written.
void validateField(ImageBytes &image, const ImageBytes &defaults, const FieldSpec &f);
// The same rule on one value: whether it passes a Range or OneOf rule.
bool fieldValuePasses(const FieldSpec &f, uint16_t value);
