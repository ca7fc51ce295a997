/*
 * Reads and writes the values that FieldSpec declarations describe, and turns them into the texts
 * pages show and back. Byte access goes through readFieldValue and writeFieldValue, which handle
 * bit fields, single bytes and little-endian byte pairs; the block overloads first pick the image
 * or param array by f.block. Numbers are shown as stored × scale, lists and flags map stored codes
 * to entry indices, and digit strings map bytes to characters by their DigitSet. The factory
 * writer and the validation walk every record of a repeated field, and the validation restores a
 * failing field byte for byte from a defaults image.
 */
#include "image/field_value.h"

#include "image/encodings.h"
#include "image/normalise.h"

#include <QCoreApplication>

#include <algorithm>
#include <cassert>

namespace {

QString translated(const FieldSpec &f, const char *text) { return QCoreApplication::translate(f.textContext, text); }

QString specialText(const FieldSpec &f) { return translated(f, f.specialText); }

bool isSpecialText(const FieldSpec &f, QStringView text) { return f.hasSpecial && text == specialText(f); }

// A number a clamped field could not read in its int: the end its sign points to.
int32_t overflowEnd(const FieldSpec &f, QStringView text)
{
    // Blanks are trimmed before the sign is tested, so " -99999999999" on a range 0..100 gives 0,
    // and any other unreadable overflow gives 100.
    return text.trimmed().startsWith(u'-') ? f.min : f.max;
}

int32_t clampToRange(const FieldSpec &f, int64_t v)
{
    // The clamp is done in int64 before narrowing, so a parsed value beyond the int range cannot
    // wrap.
    return int32_t(std::clamp<int64_t>(v, f.min, f.max));
}

bool isDigitOfSet(DigitSet set, uint8_t b)
{
    switch (set) {
    case DigitSet::Dtmf:
    // This decides where readDigits stops: Dtmf and Hex take codes 0..15, Number 0..10, and Ascii
    // takes the characters themselves.
    case DigitSet::Hex: return b <= 15;
    case DigitSet::Number: return b <= 10;
    case DigitSet::Ascii: return b >= '0' && b <= '9';
    }
    return false;
}

QChar digitChar(DigitSet set, uint8_t b)
{
    switch (set) {
    case DigitSet::Dtmf: return DtmfCodeToChar(b);
    case DigitSet::Hex: return ValueToHexChar(b);
    case DigitSet::Number: return NumberCodeToChar(b);
    case DigitSet::Ascii: return QChar(b);
    }
    return {};
}

// The byte of a typed character, or kNoDigit for a character the set does not hold.
int digitCode(DigitSet set, QChar c)
{
    // Upper-casing first lets a typed "a" count as "A" for the Dtmf and Hex sets.
    const QChar u = c.toUpper();
    switch (set) {
    case DigitSet::Dtmf: {
        // DtmfCharToCode also reads E and F; a typed one is not a key.
        if (u == u'E' || u == u'F')
            return kNoDigit;
        const int v = DtmfCharToCode(u);
        // Anything DtmfCharToCode returns above 15 is treated as no key.
        return v <= 15 ? v : kNoDigit;
    }
    case DigitSet::Hex: return HexCharToValue(u);
    case DigitSet::Number: {
        const int v = NumberCharToCode(u);
        return v <= 10 ? v : kNoDigit;
    }
    // An Ascii digit is stored as its character code, so "0" is the byte 48.
    case DigitSet::Ascii: return u >= u'0' && u <= u'9' ? int(u.unicode()) : kNoDigit;
    }
    return kNoDigit;
}

template <std::size_t N>
void restoreBytes(std::array<uint8_t, N> &image, const std::array<uint8_t, N> &defaults, ImageField at)
{
    // Only at.size bytes are copied, so for a bit field the whole byte, neighbouring bits
    // included, returns to its default.
    std::copy_n(fieldPtr(defaults, at), at.size, fieldPtr(image, at));
}

} // namespace

const uint8_t *fieldBytes(ConstImageBlocks blocks, const FieldSpec &f)
{
    // Param fields are addressed in the param array; every other field in the image array.
    return f.block == Block::Param ? fieldPtr(blocks.param, f.at) : fieldPtr(blocks.image, f.at);
}

uint8_t *fieldBytes(ImageBlocks blocks, const FieldSpec &f)
{
    return f.block == Block::Param ? fieldPtr(blocks.param, f.at) : fieldPtr(blocks.image, f.at);
}

uint16_t readFieldValue(const uint8_t *bytes, const FieldSpec &f)
{
    // Mask, then shift down: with shift 2 and width 2 the mask is 0x0C, and the byte 0x1C reads as
    // 3.
    if (f.isBits())
        return uint16_t((bytes[0] & f.bitMask()) >> f.shift);
    return f.at.size == 1 ? bytes[0] : uint16_t(bytes[0] | (bytes[1] << 8));
}

void writeFieldValue(uint8_t *bytes, const FieldSpec &f, uint16_t value)
{
    if (f.isBits()) {
        // Bits outside the mask are kept, and the value is masked as well, so 5 written into a
        // 2-bit field stores 1.
        bytes[0] = uint8_t((bytes[0] & ~f.bitMask()) | ((uint32_t(value) << f.shift) & f.bitMask()));
    } else if (f.at.size == 1) {
        bytes[0] = uint8_t(value);
    } else {
        bytes[0] = uint8_t(value & 0xFF);
        bytes[1] = uint8_t(value >> 8);
    }
}

// These overloads address the image array whatever f.block says.
uint16_t readField(const ImageBytes &image, const FieldSpec &f) { return readFieldValue(fieldPtr(image, f.at), f); }

void writeField(ImageBytes &image, const FieldSpec &f, uint16_t value) { writeFieldValue(fieldPtr(image, f.at), f, value); }

uint16_t readField(ConstImageBlocks blocks, const FieldSpec &f) { return readFieldValue(fieldBytes(blocks, f), f); }

void writeField(ImageBlocks blocks, const FieldSpec &f, uint16_t value) { writeFieldValue(fieldBytes(blocks, f), f, value); }

// ---- Lists and flags --------------------------------------------------------------------------

QStringList fieldEntryTexts(const FieldSpec &f)
{
    QStringList texts;
    // Entries are translated in f.textContext, the same context specialText uses.
    texts.reserve(f.entryCount());
    for (const char *t : f.texts)
        texts.append(translated(f, t));
    return texts;
}

int fieldEntryIndex(const FieldSpec &f, uint16_t value)
{
    // Linear search: with duplicate codes the first entry wins; an unlisted value gives -1.
    for (int i = 0; i < f.entryCount(); ++i)
        if (f.entryCode(i) == value)
            return i;
    return -1;
}

int fieldEntryToLoad(const FieldSpec &f, uint16_t value)
{
    const int i = fieldEntryIndex(f, value);
    // A stored value no entry has loads as the default entry.
    return i >= 0 ? i : int(f.def);
}

uint16_t fieldEntryValue(const FieldSpec &f, int index)
{
    // An index outside the list, such as -1 for nothing selected, stores the default entry's code.
    if (index < 0 || index >= f.entryCount())
        index = int(f.def);
    return f.entryCode(index);
}

// Any value other than offValue counts as on, so a stray byte shows as on and is later written
// back as onValue.
bool fieldFlagOn(const FieldSpec &f, uint16_t value) { return value != f.offValue; }

uint16_t fieldFlagValue(const FieldSpec &f, bool on) { return on ? f.onValue : f.offValue; }

// ---- Numbers ----------------------------------------------------------------------------------

QString fieldNumberText(const FieldSpec &f, uint16_t value)
{
    // The special value is compared in shown units, after scaling.
    const int32_t shown = int32_t(value) * f.scale;
    if (f.hasSpecial && shown == f.special)
        return specialText(f);
    return f.decimals ? formatScaledDecimal(shown, 1) : QString::number(shown);
}

int32_t fieldShownValue(const FieldSpec &f, QStringView text)
{
    if (isSpecialText(f, text))
        return f.special;
    const ScaledNumber n = f.decimals ? parseScaledDecimal(text, 1) : parseLeadingInt(text);
    // An overflowing number reads as 0, the same as text with nothing readable.
    return n.ok() ? int32_t(n.value) : 0;
}

uint16_t fieldStoredValue(const FieldSpec &f, int32_t shown)
{
    // Division truncates toward zero and the result is cut to the field's capacity: 300 in a
    // one-byte field with scale 1 stores 44.
    return uint16_t(uint32_t(shown / f.scale) & f.capacity());
}

QString normaliseFieldText(const FieldSpec &f, QStringView text)
{
    const QString special = specialText(f);
    // The default-path decimal normaliser is told of a special value only when that value is 0.
    if (f.outOfRange == OutOfRange::Default) {
        if (f.decimals)
            return normaliseDecimalText(text, f.min, f.max, f.def, f.step, f.hasSpecial && f.special == 0, special);
        return normaliseIntText(text, f.min, f.max, f.def, f.step, f.hasSpecial, f.special, special);
    }
    // Clamped: the value is read, brought onto the step and then into the range at its nearer end.
    int32_t value = 0;
    if (isSpecialText(f, text)) {
        value = f.special;
    } else {
        const ScaledNumber n = f.decimals ? parseScaledDecimal(text, 1) : parseLeadingInt(text);
        // An overflow has no value to step, so it goes straight to the end its sign points to.
        value = n.ok() ? clampToRange(f, stepTowardZero(int(n.value), f.step)) : overflowEnd(f, text);
    }
    // Clamped once more because the special value may lie outside min..max.
    value = clampToRange(f, value);
    if (f.hasSpecial && value == f.special)
        return special;
    return f.decimals ? formatScaledDecimal(value, 1) : QString::number(value);
}

QString fieldTextToLoad(const FieldSpec &f, uint16_t value)
{
    const QString text = normaliseFieldText(f, fieldNumberText(f, value));
    // With specialOnLoad false, a loaded special value is shown as its number instead of its text.
    if (!f.specialOnLoad && f.hasSpecial && text == specialText(f))
        return f.decimals ? formatScaledDecimal(f.special, 1) : QString::number(f.special);
    return text;
}

QString spinFieldText(const FieldSpec &f, QStringView text, int delta)
{
    const QString special = specialText(f);
    // The decimal spinner is told of a special value only when it equals min.
    if (f.decimals)
        return spinDecimalText(text, f.min, f.max, delta, f.hasSpecial && f.special == f.min, special);
    return spinIntText(text, f.min, f.max, delta, f.hasSpecial, f.special, special);
}

// ---- Texts and digit strings -----------------------------------------------------------------

namespace {

QString readDigits(const uint8_t *bytes, const FieldSpec &f)
{
    QString text;
    // Reading ends at the first byte outside the set, normally the 0xFF after the last digit, or
    // at the field's end.
    for (int i = 0; i < f.at.size && isDigitOfSet(f.digits, bytes[i]); ++i)
        text.append(digitChar(f.digits, bytes[i]));
    return text;
}

void writeDigits(uint8_t *bytes, const FieldSpec &f, const QString &text)
{
    // The whole field is padded with 0xFF first; writing stops at the first character outside the
    // set or when the field is full, and the rest of the text is dropped.
    std::fill_n(bytes, f.at.size, uint8_t(0xFF));
    int n = 0;
    for (QChar c : text) {
        const int code = digitCode(f.digits, c);
        if (code == kNoDigit || n == f.at.size)
            break;
        bytes[n++] = uint8_t(code);
    }
}

} // namespace

QString readFieldText(ConstImageBlocks blocks, const FieldSpec &f)
{
    return DecodeNameField(fieldBytes(blocks, f), f.at.size);
}

void writeFieldText(ImageBlocks blocks, const FieldSpec &f, const QString &text)
{
    EncodeNameField(fieldBytes(blocks, f), f.at.size, text);
}

QString readFieldDigits(ConstImageBlocks blocks, const FieldSpec &f) { return readDigits(fieldBytes(blocks, f), f); }

void writeFieldDigits(ImageBlocks blocks, const FieldSpec &f, const QString &text) { writeDigits(fieldBytes(blocks, f), f, text); }

QString readFieldText(const ImageBytes &image, const FieldSpec &f)
{
    // The image-only overloads are for image fields; a param field needs the block overloads.
    assert(f.block == Block::Image);
    return DecodeNameField(fieldPtr(image, f.at), f.at.size);
}

void writeFieldText(ImageBytes &image, const FieldSpec &f, const QString &text)
{
    assert(f.block == Block::Image);
    EncodeNameField(fieldPtr(image, f.at), f.at.size, text);
}

QString readFieldDigits(const ImageBytes &image, const FieldSpec &f)
{
    assert(f.block == Block::Image);
    return readDigits(fieldPtr(image, f.at), f);
}

void writeFieldDigits(ImageBytes &image, const FieldSpec &f, const QString &text)
{
    assert(f.block == Block::Image);
    writeDigits(fieldPtr(image, f.at), f, text);
}

QString fieldDigitChars(const FieldSpec &f)
{
    switch (f.digits) {
    // Each character's position in these strings equals its stored code for Dtmf, Number and Hex.
    case DigitSet::Dtmf: return QStringLiteral("0123456789ABCD*#");
    case DigitSet::Number: return QStringLiteral("0123456789*");
    case DigitSet::Hex: return QStringLiteral("0123456789ABCDEF");
    case DigitSet::Ascii: return QStringLiteral("0123456789");
    }
    return {};
}

// ---- Factory images and validation ------------------------------------------------------------

void writeFieldFactory(ImageBlocks blocks, const FieldSpec &f)
{
    // A field without a factory value is left as it is.
    if (!f.hasFactory)
        return;
    for (int i = 0; i < f.count; ++i) {
        const FieldSpec r = f.record(i);
        uint8_t *bytes = fieldBytes(blocks, r);
        // Names, digit strings and raw runs of more than 2 bytes get the factory byte in every
        // byte; the rest go through writeFieldValue, which keeps the neighbouring bits of a bit
        // field.
        const bool everyByte = r.kind == FieldKind::Text || r.kind == FieldKind::Digits
                            || (r.kind == FieldKind::Raw && r.at.size > 2);
        if (everyByte)
            std::fill_n(bytes, r.at.size, uint8_t(r.factory));
        else
            writeFieldValue(bytes, r, r.factory);
    }
}

bool fieldValuePasses(const FieldSpec &f, uint16_t value)
{
    const FieldCheck &c = f.check;
    switch (c.kind) {
    case FieldCheck::Range:
        // The marker passes even when it lies outside min..max or off the step.
        return (c.hasMarker && value == c.marker) || (value >= c.min && value <= c.max && (c.step == 0 || value % c.step == 0));
    case FieldCheck::OneOf: return std::find(c.values.begin(), c.values.end(), value) != c.values.end();
    case FieldCheck::NoThree: return value != 3;
    case FieldCheck::Force: return value == c.forced;
    case FieldCheck::None: return true;
    }
    return true;
}

void validateField(ImageBytes &image, const ImageBytes &defaults, const FieldSpec &f)
{
    const FieldCheck &c = f.check;
    // Records are addressed in the image array with fieldPtr, whatever f.block says.
    if (c.kind == FieldCheck::None)
        return;
    for (int i = 0; i < f.count; ++i) {
        const FieldSpec r = f.record(i);
        uint8_t *bytes = fieldPtr(image, r.at);
        switch (c.kind) {
        case FieldCheck::Range:
            if (c.hasMarker && readFieldValue(bytes, r) == c.marker)
                break;
            // Each test reads the bytes again, so a value first restored by the range test still
            // has to pass the step test.
            if (readFieldValue(bytes, r) < c.min || readFieldValue(bytes, r) > c.max)
                restoreBytes(image, defaults, r.at);
            // The step is tested after the range, on whatever the range left.
            if (c.step != 0 && readFieldValue(bytes, r) % c.step != 0)
                restoreBytes(image, defaults, r.at);
            break;
        case FieldCheck::OneOf:
            if (!fieldValuePasses(r, readFieldValue(bytes, r)))
                restoreBytes(image, defaults, r.at);
            break;
        case FieldCheck::NoThree:
            // Only the field's bits are rewritten here; nothing is taken from the defaults.
            if (readFieldValue(bytes, r) == 3)
                writeFieldValue(bytes, r, 0);
            break;
        // The forced value is written whatever was there.
        case FieldCheck::Force: writeFieldValue(bytes, r, c.forced); break;
        case FieldCheck::None: break;
        }
    }
}
