/*
 * Converts values between the image's byte formats and the text the pages show. Frequencies are
 * BCD, stored least significant pair first, where 0xFF in byte 3 means absent. Names go through
 * the variant's text codec and end at 0x00 or 0xFF. Decimal numbers are parsed and formatted
 * exactly as scaled integers, without passing through a double. There are also digit codes for
 * hex, DTMF and number characters, rasters, IDs, channel texts and tone helpers.
 */
#include "image/encodings.h"

#include "variants/variant.h"

#include <sys/random.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

// More digits than this never fit the int64 result.
constexpr std::size_t kMaxIntDigits = 18;
// Exponents are read no further than this; anything beyond is overflow or zero anyway.
constexpr int kExponentCap = 100000;

bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool isCSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r';
}

// Overflows int64 for n above 18; callers here pass only small decimal counts.
int64_t pow10(int n)
{
    int64_t p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// Digits (no leading zeros) to int64; the caller has checked the length.
int64_t digitsToInt(const std::string &digits)
{
    int64_t v = 0;
    for (char c : digits)
        v = v * 10 + (c - '0');
    return v;
}

// A decimal number of at most 15 significant digits: mantissa × 10^exponent.
struct Decimal15
{
    bool negative = false;
    uint64_t mantissa = 0;
    int exponent = 0;
};

// Only the 15 significant digits survive: for 0.1 the text is "1.00000000000000e-01", giving
// mantissa 100000000000000 with 14 fraction digits and exponent -1, so d.exponent is -15.
Decimal15 toDecimal15(double a)
{
    Decimal15 d;
    if (a == 0.0)
        return d;
    char buf[64];
    // d.dddddddddddddde±x: 15 significant digits, correctly rounded, locale-independent.
    const auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, 14);
    const char *p = buf;
    if (*p == '-') {
        d.negative = true;
        ++p;
    }
    int fraction = 0;
    bool afterPoint = false;
    for (; p < res.ptr && *p != 'e'; ++p) {
        if (*p == '.') {
            afterPoint = true;
            continue;
        }
        d.mantissa = d.mantissa * 10 + uint64_t(*p - '0');
        if (afterPoint)
            ++fraction;
    }
    int exponent = 0;
    if (p < res.ptr)
        std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), res.ptr, exponent);
    d.exponent = exponent - fraction;
    return d;
}

std::string toDigits(unsigned __int128 v)
{
    if (v == 0)
        return "0";
    std::string s;
    while (v != 0) {
        s.push_back(char('0' + int(v % 10)));
        v /= 10;
    }
    std::reverse(s.begin(), s.end());
    return s;
}

// Uniform draw below bound from the system's random source.
uint32_t randomBelow(uint32_t bound)
{
    static thread_local std::random_device fallback;
    // Rejection sampling: limit is a multiple of bound, so draws at or above it are redrawn and r
    // % bound stays uniform. The caller never passes 0.
    const uint32_t limit = UINT32_MAX - UINT32_MAX % bound;
    for (;;) {
        uint32_t r = 0;
        // getrandom may return fewer bytes or fail; std::random_device is then used instead.
        if (getrandom(&r, sizeof r, 0) != ssize_t(sizeof r))
            r = fallback();
        if (r < limit)
            return r % bound;
    }
}

} // namespace

// ---- BCD ------------------------------------------------------------------------------------

uint8_t ByteToBcd(int v) { return uint8_t((v / 10) * 16 + v % 10); }

uint8_t BcdToByte(uint8_t b) { return uint8_t((b >> 4) * 10 + (b & 0x0F)); }

// The lowest two decimal digits go into field[0]. For example, 14550000 is stored as 00 00 55 14.
bool EncodeBcdFrequency(uint8_t *field, uint32_t value)
{
    if (value > kMaxBcdFrequency)
        return false;
    for (int i = 0; i < kBcdFrequencySize; ++i) {
        field[i] = ByteToBcd(int(value % 100));
        value /= 100;
    }
    return true;
}

uint32_t DecodeBcdFrequency(const uint8_t *field)
{
    uint32_t v = 0;
    // Reads from the highest byte down, the reverse of the encoding order.
    for (int i = kBcdFrequencySize - 1; i >= 0; --i)
        v = v * 100 + BcdToByte(field[i]);
    return v;
}

void SetFrequencyAbsent(uint8_t *field) { std::memset(field, 0xFF, kBcdFrequencySize); }

// Only 0xFF counts as absent here; readShownFrequency also treats 0x00 as empty.
bool IsFrequencyAbsent(const uint8_t *field) { return field[3] == 0xFF; }

std::optional<uint32_t> ReadBcdFrequency(const uint8_t *field)
{
    if (IsFrequencyAbsent(field))
        return std::nullopt;
    return DecodeBcdFrequency(field);
}

bool WriteBcdFrequency(uint8_t *field, std::optional<uint32_t> value)
{
    if (!value) {
        SetFrequencyAbsent(field);
        return true;
    }
    return EncodeBcdFrequency(field, *value);
}

// ---- Digit strings --------------------------------------------------------------------------

int HexCharToValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return kNoDigit;
}

QChar ValueToHexChar(int v)
{
    if (v < 0 || v >= 16)
        return QChar(u'\0');
    return QChar(u"0123456789ABCDEF"[v]);
}

int DtmfCharToCode(QChar c)
{
    if (c == u'#')
        return 15;
    if (c == u'*')
        return 14;
    return HexCharToValue(c);
}

QChar DtmfCodeToChar(int v)
{
    if (v == 14)
        return QChar(u'*');
    if (v == 15)
        return QChar(u'#');
    return ValueToHexChar(v);
}

int NumberCharToCode(QChar c)
{
    if (c == u'*')
        return 10;
    return HexCharToValue(c);
}

QChar NumberCodeToChar(int v)
{
    if (v < 0 || v > 10)
        return QChar(char16_t(0xFF));
    if (v == 10)
        return QChar(u'*');
    return ValueToHexChar(v);
}

// ---- Text helpers ---------------------------------------------------------------------------

void FitString(QString &s, QChar fill, int n, bool padLeft)
{
    n = std::max(n, 0);
    if (s.size() >= n) {
        s.truncate(n);
        return;
    }
    const QString pad(n - s.size(), fill);
    s = padLeft ? pad + s : s + pad;
}

namespace {

// A reader ends a name at 0x00 or 0xFF, so a character with such a byte cannot be stored; nor can
// one the code page has no bytes for.
bool storableInName(const QByteArray &bytes)
{
    return !bytes.isEmpty() && !bytes.contains(char(0x00)) && !bytes.contains(char(0xFF));
}

} // namespace

// The field is first filled with 0xFF, so the text ends at the first unused byte. Characters that
// cannot be stored become '?', and encoding stops at the first character whose bytes no longer
// fit, so no multi-byte character is split.
void EncodeNameField(uint8_t *field, int width, const QString &text)
{
    std::memset(field, 0xFF, std::size_t(width));
    int used = 0;
    for (const TextCodec::EncodedChar &c : variant().textCodec().encodeEach(text)) {
        const QByteArray piece = storableInName(c.bytes) ? c.bytes : QByteArray(1, '?');
        if (used + piece.size() > width)
            break;
        std::memcpy(field + used, piece.constData(), std::size_t(piece.size()));
        used += int(piece.size());
    }
}

bool fitsNameField(const QString &text, int width)
{
    int used = 0;
    for (const TextCodec::EncodedChar &c : variant().textCodec().encodeEach(text)) {
        if (!storableInName(c.bytes))
            return false;
        used += int(c.bytes.size());
    }
    return used <= width;
}

// Used while a name is edited: characters that cannot be stored are dropped, and the cursor moves
// back by those that were before it. Returns whether the text changed.
bool fitNameFieldEdit(QString &text, int &pos, int width)
{
    struct Kept { qsizetype pos, units; int bytes; };
    std::vector<Kept> kept;
    int used = 0;
    int cursor = std::clamp(pos, 0, int(text.size()));
    int newCursor = cursor;
    for (const TextCodec::EncodedChar &c : variant().textCodec().encodeEach(text)) {
        if (storableInName(c.bytes)) {
            kept.push_back({c.pos, c.units, int(c.bytes.size())});
            used += int(c.bytes.size());
        } else if (c.pos < cursor) {
            newCursor -= int(c.units);
        }
    }
    // Too long: what was put in last goes first, as a maximum length cuts an insertion at the
    // cursor; with nothing before the cursor the end goes.
    while (used > width && !kept.empty()) {
        auto last = std::find_if(kept.rbegin(), kept.rend(), [&](const Kept &k) { return k.pos < cursor; });
        if (last == kept.rend()) {
            used -= kept.back().bytes;
            kept.pop_back();
            continue;
        }
        newCursor -= int(last->units);
        used -= last->bytes;
        // std::next(last).base() is the forward iterator of the same element that last points at.
        kept.erase(std::next(last).base());
    }
    QString out;
    out.reserve(text.size());
    for (const Kept &k : kept)
        out.append(QStringView(text).mid(k.pos, k.units));
    const bool changed = out != text;
    text = out;
    pos = std::clamp(newCursor, 0, int(text.size()));
    return changed;
}

QString DecodeNameField(const uint8_t *field, int width)
{
    int len = 0;
    while (len < width && field[len] != 0xFF && field[len] != 0x00)
        ++len;
    return variant().textCodec().decode(QByteArrayView(field, len));
}

// ---- Exact decimal numbers ------------------------------------------------------------------

ScaledNumber parseScaledDecimal(QStringView text, int decimals, int64_t limit)
{
    // Reads like strtod: leading C whitespace, an optional sign, digits, an optional fraction and
    // exponent; text after the number is ignored.
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && isCSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';

    std::string digits;
    int fractionDigits = 0;
    bool any = false;
    // Leading zeros are not stored, so digits holds only significant digits. For example, "0.001"
    // yields digits "1" with fractionDigits 3.
    for (; i < n && isAsciiDigit(text[i]); ++i, any = true) {
        if (!digits.empty() || text[i] != u'0')
            digits.push_back(char(text[i].unicode()));
    }
    if (i < n && text[i] == u'.') {
        for (++i; i < n && isAsciiDigit(text[i]); ++i, any = true) {
            if (!digits.empty() || text[i] != u'0')
                digits.push_back(char(text[i].unicode()));
            ++fractionDigits;  // zeros before the first significant digit count too
        }
    }
    // A sign or point without any digit is NoNumber.
    if (!any)
        return {NumberParse::NoNumber, 0};

    int exponent = 0;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        bool expNegative = false;
        if (j < n && (text[j] == u'+' || text[j] == u'-'))
            expNegative = text[j++] == u'-';
        for (; j < n && isAsciiDigit(text[j]); ++j)
            exponent = std::min(exponent * 10 + (text[j].unicode() - u'0'), kExponentCap);
        if (expNegative)
            exponent = -exponent;
    }
    // All zeros, for example "0.000", is 0 whatever the exponent.
    if (digits.empty())
        return {NumberParse::Ok, 0};

    // The value is digits × 10^shift after scaling; truncation drops digits toward zero.
    const int shift = exponent - fractionDigits + decimals;
    if (shift >= 0) {
        if (digits.size() + std::size_t(shift) > kMaxIntDigits)
            return {NumberParse::Overflow, 0};
        digits.append(std::size_t(shift), '0');
    } else {
        const std::size_t drop = std::size_t(-int64_t(shift));
        // Every digit falls below the last kept decimal, so the value truncates to 0.
        if (drop >= digits.size())
            return {NumberParse::Ok, 0};
        digits.resize(digits.size() - drop);
        if (digits.size() > kMaxIntDigits)
            return {NumberParse::Overflow, 0};
    }
    const int64_t v = digitsToInt(digits);
    if (v > limit)
        return {NumberParse::Overflow, 0};
    // The limit is checked on the magnitude, so a negative number may go down to -limit.
    return {NumberParse::Ok, negative ? -v : v};
}

ScaledNumber parseLeadingInt(QStringView text, int64_t limit)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && isCSpace(text[i]))
        ++i;
    qsizetype end = i;
    if (end < n && (text[end] == u'+' || text[end] == u'-'))
        ++end;
    while (end < n && isAsciiDigit(text[end]))
        ++end;
    // Only the whole-number part: no fraction, no exponent.
    return parseScaledDecimal(text.sliced(i, end - i), 0, limit);
}

QString formatScaledDecimal(int64_t value, int decimals)
{
    const bool negative = value < 0;
    // The magnitude is negated in unsigned arithmetic, so INT64_MIN gives its correct magnitude.
    const uint64_t magnitude = negative ? uint64_t(0) - uint64_t(value) : uint64_t(value);
    const uint64_t scale = uint64_t(pow10(decimals));
    QString s = QString::number(magnitude / scale);
    // Zero-padded to the full number of decimals: 14550000 with 5 decimals is "145.50000".
    if (decimals > 0)
        s += u'.' + QString::number(magnitude % scale).rightJustified(decimals, u'0');
    return negative ? u'-' + s : s;
}

std::optional<uint32_t> textToFrequency(QStringView text)
{
    // Five decimals turn MHz text into 10 Hz units, and anything above kMaxBcdFrequency is
    // rejected as overflow.
    const ScaledNumber n = parseScaledDecimal(text, 5, kMaxBcdFrequency);
    if (!n.ok() || n.value < 0)
        return std::nullopt;
    return uint32_t(n.value);
}

QString frequencyToText(uint32_t f) { return formatScaledDecimal(f, 5); }

std::optional<uint32_t> readShownFrequency(const uint8_t *field)
{
    if (field[3] == 0xFF || field[3] == 0x00)
        return std::nullopt;
    return DecodeBcdFrequency(field);
}

QString shownFrequencyText(const std::optional<uint32_t> &f) { return f ? frequencyToText(*f) : QString(); }

QString frequencyFieldText(const uint8_t *field) { return shownFrequencyText(readShownFrequency(field)); }

std::optional<int> textToTenths(QStringView text)
{
    const ScaledNumber n = parseScaledDecimal(text, 1, INT32_MAX);
    if (!n.ok())
        return std::nullopt;
    return int(n.value);
}

QString tenthsToText(int v) { return formatScaledDecimal(v, 1); }

double DecimalMultiply(double a, double b)
{
    // Infinities and NaN skip the exact path and follow plain double rules.
    if (!std::isfinite(a) || !std::isfinite(b))
        return a * b;
    const Decimal15 x = toDecimal15(a);
    const Decimal15 y = toDecimal15(b);
    // Two 15-digit mantissas multiply to less than 10^30, which fits in 128 bits, so the product
    // is exact.
    const unsigned __int128 product = (unsigned __int128)x.mantissa * y.mantissa;
    if (product == 0)
        return 0.0;
    // The exact product as decimal text, then the nearest double.
    const std::string text = (x.negative != y.negative ? "-" : "") + toDigits(product) + "e"
        + std::to_string(x.exponent + y.exponent);
    double result = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), result);
    return result;
}

// ---- Frequencies, tones, IDs ----------------------------------------------------------------

void RoundToRaster(uint32_t &f)
{
    const uint32_t r500 = f % 500;
    const uint32_t r625 = f % 625;
    // The smaller remainder wins, and on a tie the 5 kHz step does. In 10 Hz units, 14601300 has
    // remainders 300 and 50, so it becomes 14601250.
    f -= r500 <= r625 ? r500 : r625;
}

bool CheckSevenDigitId(const QString &s)
{
    // Rejects the IDs d000000 for any digit d, and after that anything above 9000000 or without a
    // leading number.
    for (int d = 0; d <= 9; ++d) {
        if (s == QString::number(d) + QStringLiteral("000000"))
            return false;
    }
    const ScaledNumber n = parseLeadingInt(s);
    return n.ok() && n.value <= 9000000;
}

QString RandomString(const QString &alphabet, int n)
{
    QString s;
    if (alphabet.isEmpty())
        return s;
    for (int i = 0; i < n; ++i)
        s.append(alphabet.at(randomBelow(uint32_t(alphabet.size()))));
    return s;
}

bool IncrementDigits(QString &s)
{
    if (s.size() != 10)
        return false;
    // Counts up like an odometer from the right: "0000000099" becomes "0000000100", and
    // "9999999999" wraps to all zeros. The carry stops at the first non-digit.
    for (qsizetype i = s.size() - 1; i >= 0; --i) {
        const QChar c = s.at(i);
        if (!isAsciiDigit(c))
            break;
        if (c != u'9') {
            s[i] = QChar(char16_t(c.unicode() + 1));
            break;
        }
        s[i] = u'0';
    }
    return true;
}

void ClampToneFreq(int &t)
{
    // 0 is kept as it is; any other value is clamped into 2880..31060.
    if (t == 0)
        return;
    if (t >= 31061)
        t = 31060;
    else if (t < 2880)
        t = 2880;
}

bool IsUnsetValue(uint32_t v) { return v == 0 || v == 0xFFFFFFFFu; }

int ParseChannelText(const QString &s)
{
    int base = 0;
    QStringView rest(s);
    if (s.startsWith(u'A')) {
        rest = rest.sliced(1);
    } else if (s.startsWith(u'B')) {
        rest = rest.sliced(1);
        base = 128;
    }
    // A number too long to read is as unreadable as none.
    const ScaledNumber n = parseLeadingInt(rest, INT32_MAX - 128);
    if (n.status != NumberParse::Ok)
        return 0;
    return int(n.value) + base;
}

QString FormatChannelNumber(int n) { return QString::asprintf("%03d", n); }

int ToneCoefficient(int f)
{
    // Adding 0.5 before int() truncates rounds non-negative results to the nearest integer.
    const double x = 2.0 * std::cos(f * 6.2831852 / 80000.0) * 16384.0 + 0.5;
    return int(x);
}
