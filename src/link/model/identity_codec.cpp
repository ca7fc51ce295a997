/*
 * Converts the identity block between image bytes and the texts the Model page shows. Reading
 * takes the leading run of allowed characters from each field, '0'-pads the serial and machine
 * code, and falls back to the build's model name when the model field starts with no allowed
 * character. Writing takes both the shown texts and the texts loaded earlier, and rewrites only
 * the fields whose text changed. The firmware and date are decoded for display but are never
 * stored.
 */
#include "link/model/identity_codec.h"

#include "image/encodings.h"

#include <QDate>

#include <algorithm>

namespace {

bool isAsciiLetterOrDigit(uint8_t c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isModelChar(uint8_t c) { return isAsciiLetterOrDigit(c) || c == '-'; }
bool isPrintable(uint8_t c) { return c >= 0x20 && c <= 0x7E; }

// The leading characters of a field that pass keep, at most chars of them.
template <class Keep>
QString leading(const ImageBytes &image, ImageField f, int chars, Keep keep)
{
    // The scan stops at the first byte that keep rejects or after min(chars, f.size) bytes,
    // whichever comes first, so it never reads past the field.
    const uint8_t *p = fieldPtr(image, f);
    QString text;
    for (int i = 0; i < std::min<int>(chars, f.size) && keep(p[i]); ++i)
        text += QChar(p[i]);
    return text;
}

QString zeroPadded(QString text, int chars)
{
    // An empty text is left unpadded so that "no code" stays distinguishable from a code of zeros.
    if (!text.isEmpty())
        FitString(text, u'0', chars, true);
    return text;
}

// A serial or a machine code: spaces for none, else '0'-padded or cut to chars and copied while
// the characters are letters or digits; 0xFF behind it.
void writeCode(ImageBytes &image, ImageField f, int chars, const QString &text)
{
    // The whole field is set to 0xFF first, so every byte after the copied characters, or after
    // the spaces, ends up 0xFF.
    fillField(image, f, 0xFF);
    uint8_t *p = fieldPtr(image, f);
    // Clamping to the field size keeps a width larger than the field from writing into the next
    // field.
    chars = std::min<int>(chars, f.size);
    if (text.isEmpty()) {
        std::fill(p, p + chars, uint8_t(' '));
        return;
    }
    QString fitted = text;
    FitString(fitted, u'0', chars, true);
    for (int i = 0; i < chars; ++i) {
        const char16_t c = fitted[i].unicode();
        // Copying stops at the first non-ASCII or non-alphanumeric character, and the remaining
        // bytes keep the 0xFF fill.
        if (c > 0x7F || !isAsciiLetterOrDigit(uint8_t(c)))
            break;
        p[i] = uint8_t(c);
    }
}

// A byte is valid BCD only when both nibbles are 0-9, so 0xFF, the fill of an unwritten date, is
// rejected.
bool isBcd(uint8_t b) { return (b >> 4) <= 9 && (b & 0x0F) <= 9; }

} // namespace

QString identityDateText(const uint8_t *bcd)
{
    // Checking all four bytes first means an erased or corrupted date shows as empty rather than
    // as a nonsense number.
    if (!std::all_of(bcd, bcd + 4, isBcd))
        return {};
    // For example, the bytes 0x24 0x20 0x03 0x14 give year 20 * 100 + 24 = 2024, month 3 and day
    // 14, which is "2024-3-14".
    const int year = BcdToByte(bcd[1]) * 100 + BcdToByte(bcd[0]);
    const int month = BcdToByte(bcd[2]);
    const int day = BcdToByte(bcd[3]);
    if (!QDate::isValid(year, month, day))
        return {};
    return QString::asprintf("%d-%d-%d", year, month, day);
}

IdentityTexts readIdentityTexts(const ImageBytes &image, const IdentityLayout &layout, const QString &modelName)
{
    IdentityTexts t;
    // The serial is read up to serialChars characters, which can be fewer than the field's size.
    t.serial = zeroPadded(leading(image, layout.serial, layout.serialChars, isAsciiLetterOrDigit), layout.serialChars);
    if (layout.machineCode.size > 0)
        t.machineCode = zeroPadded(leading(image, layout.machineCode, layout.machineCode.size, isAsciiLetterOrDigit),
                                   layout.machineCode.size);
    t.model = leading(image, layout.model, layout.model.size, isModelChar);
    // A model field with no leading letter, digit or "-" (such as all 0xFF) shows the build's
    // model name instead.
    if (t.model.isEmpty())
        t.model = modelName;
    t.firmware = leading(image, layout.firmware, layout.firmware.size, isPrintable);
    t.lastProgrammed = identityDateText(fieldPtr(image, layout.lastProgrammed));
    return t;
}

void writeIdentityTexts(ImageBytes &image, const IdentityLayout &layout, const IdentityTexts &shown,
                        const IdentityTexts &loaded, const QString &modelName)
{
    // Comparing with the loaded text means a field the user did not change keeps its exact bytes,
    // including any characters that reading dropped.
    if (shown.serial != loaded.serial)
        writeCode(image, layout.serial, layout.serialChars, shown.serial);
    if (layout.machineCode.size > 0 && shown.machineCode != loaded.machineCode)
        writeCode(image, layout.machineCode, layout.machineCode.size, shown.machineCode);
    if (shown.model != loaded.model)
        EncodeNameField(fieldPtr(image, layout.model), layout.model.size, shown.model.isEmpty() ? modelName : shown.model);
}
