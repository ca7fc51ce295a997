/*
 * Checks the helpers that turn values into image bytes and back: packed BCD frequencies with an
 * all-0xFF absent marker, digit and hex character codes, decimal text parsing and display, raster
 * rounding, identifiers and channel text, tone clamping and coefficients, random keys, and
 * fixed-width name fields. Each test feeds worked cases through a helper and its inverse, so a
 * change to one side of a pair shows up as a broken round trip. Name fields pad with 0xFF, and
 * reading stops at 0x00 or 0xFF, so several tests check that no stored character can end a name
 * early.
 */
#include "image/encodings.h"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <set>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Copies n bytes into a vector so that gtest can compare whole fields and print them when they
// differ.
Bytes field(const uint8_t *p, int n) { return Bytes(p, p + n); }

// The text as the C library reads a double, without the locale.
double textToDouble(const QString &text)
{
    // from_chars reads only ASCII digits and ignores the locale, so Latin-1 bytes are enough for
    // the number text.
    const QByteArray b = text.toLatin1();
    double d = 0;
    // If the text does not parse, from_chars leaves d untouched, so the result is the 0 set just
    // above.
    std::from_chars(b.constData(), b.constData() + b.size(), d);
    return d;
}

} // namespace

TEST(Bcd, BytesAndFrequencies)
{
    EXPECT_EQ(ByteToBcd(99), 0x99);
    EXPECT_EQ(ByteToBcd(7), 0x07);
    EXPECT_EQ(BcdToByte(0x99), 99);
    // Each nibble is weighted without checking that it is a decimal digit: 0xFF gives 15·10+15 =
    // 165.
    EXPECT_EQ(BcdToByte(0xFF), 165);

    uint8_t f[4] = {};
    EXPECT_TRUE(EncodeBcdFrequency(f, 14502500));
    // Bytes are stored least significant first, two digits per byte: 14502500 splits into 00, 25,
    // 50 and 14.
    EXPECT_EQ(field(f, 4), (Bytes{0x00, 0x25, 0x50, 0x14}));
    EXPECT_EQ(DecodeBcdFrequency(f), 14502500u);
    EXPECT_TRUE(EncodeBcdFrequency(f, kMaxBcdFrequency));
    EXPECT_EQ(field(f, 4), (Bytes{0x99, 0x99, 0x99, 0x99}));

    const uint8_t absent[4] = {0xFF, 0xFF, 0xFF, 0xFF};
    // Four bytes that each read as 165 combine to 165 + 165·100 + 165·10⁴ + 165·10⁶ = 166666665.
    EXPECT_EQ(DecodeBcdFrequency(absent), 166666665u);
}

// A 9-digit value would lose its top digit in 4 bytes: it is refused and the field keeps its bytes.
TEST(Bcd, NeverEncodesMoreThanEightDigits)
{
    uint8_t f[4] = {0x00, 0x25, 0x50, 0x14};
    EXPECT_FALSE(EncodeBcdFrequency(f, kMaxBcdFrequency + 1));
    // The decoded absent marker is nine digits long, so it cannot be encoded back into a field.
    EXPECT_FALSE(EncodeBcdFrequency(f, kAbsentFrequencyDecoded));
    // WriteBcdFrequency applies the same eight-digit limit as EncodeBcdFrequency before it touches
    // the field.
    EXPECT_FALSE(WriteBcdFrequency(f, 0xFFFFFFFFu));
    EXPECT_EQ(field(f, 4), (Bytes{0x00, 0x25, 0x50, 0x14}));
}

// The absent marker is never shown as 1666.66665 and is written back as the marker.
TEST(Bcd, AbsentFrequency)
{
    uint8_t f[4] = {0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_TRUE(IsFrequencyAbsent(f));
    EXPECT_EQ(ReadBcdFrequency(f), std::nullopt);
    EXPECT_EQ(frequencyFieldText(f), QString());

    const uint8_t zeroTop[4] = {0x00, 0x25, 0x50, 0x00};
    // A zero top byte is also shown as empty text, even though the lower bytes hold digits.
    EXPECT_EQ(frequencyFieldText(zeroTop), QString());
    const uint8_t set[4] = {0x00, 0x25, 0x50, 0x14};
    EXPECT_EQ(frequencyFieldText(set), QStringLiteral("145.02500"));

    uint8_t g[4] = {0x00, 0x25, 0x50, 0x14};
    // Writing nullopt stores the absent marker instead of an encoded number.
    EXPECT_TRUE(WriteBcdFrequency(g, std::nullopt));
    EXPECT_EQ(field(g, 4), (Bytes{0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_TRUE(WriteBcdFrequency(g, 14502500));
    EXPECT_EQ(ReadBcdFrequency(g), 14502500u);
}

TEST(DigitCodes, CharactersAndCodes)
{
    struct CharCase { char16_t c; int dtmf; int number; int hex; };
    // Each row gives a character and its expected DTMF code, number code and hex value, with 0xFF
    // meaning that the character is refused. '*' maps to 14 as DTMF but to 10 as a number code,
    // and '#' is valid only as DTMF.
    constexpr CharCase chars[] = {
        {u'0', 0, 0, 0},       {u'9', 9, 9, 9},   {u'A', 10, 10, 10}, {u'd', 13, 13, 13},
        {u'E', 14, 14, 14},    {u'F', 15, 15, 15}, {u'*', 14, 10, 0xFF}, {u'#', 15, 0xFF, 0xFF},
        {u'G', 0xFF, 0xFF, 0xFF}, {u' ', 0xFF, 0xFF, 0xFF},
    };
    for (const auto &c : chars) {
        SCOPED_TRACE(char(c.c));
        EXPECT_EQ(DtmfCharToCode(QChar(c.c)), c.dtmf);
        EXPECT_EQ(NumberCharToCode(QChar(c.c)), c.number);
        EXPECT_EQ(HexCharToValue(QChar(c.c)), c.hex);
    }

    struct CodeCase { int v; char16_t dtmf; char16_t number; char16_t hex; };
    // The reverse direction returns '\0' for codes with no DTMF or hex character, but 0xFF for
    // number codes other than 0 to 10.
    constexpr CodeCase codes[] = {
        {0, u'0', u'0', u'0'},     {9, u'9', u'9', u'9'},       {10, u'A', u'*', u'A'},
        {13, u'D', 0xFF, u'D'},    {14, u'*', 0xFF, u'E'},      {15, u'#', 0xFF, u'F'},
        {16, u'\0', 0xFF, u'\0'},  {0xFF, u'\0', 0xFF, u'\0'},
    };
    for (const auto &c : codes) {
        SCOPED_TRACE(c.v);
        EXPECT_EQ(DtmfCodeToChar(c.v), QChar(c.dtmf));
        EXPECT_EQ(NumberCodeToChar(c.v), QChar(c.number));
        EXPECT_EQ(ValueToHexChar(c.v), QChar(c.hex));
    }
}

TEST(FitString, CutsAndPads)
{
    struct Case { const char *in; char16_t fill; int n; bool left; const char *out; };
    // With left set, the fill goes in front and a long text loses its end ("123456789" becomes
    // "12345678"). A width of 0 empties the string.
    constexpr Case cases[] = {
        {"AB12", u'0', 8, true, "0000AB12"}, {"123456789", u'0', 8, true, "12345678"},
        {"AB", u' ', 4, false, "AB  "},      {"ABCD", u'0', 4, true, "ABCD"},
        {"ABC", u'0', 0, false, ""},
    };
    for (const auto &c : cases) {
        QString s = QString::fromLatin1(c.in);
        FitString(s, QChar(c.fill), c.n, c.left);
        EXPECT_EQ(s, QString::fromLatin1(c.out)) << c.in;
    }
}

TEST(DecimalMultiply, WorkedExamples)
{
    // The result is truncated by int64_t, so it must land on or above the exact integer. A product
    // that came out just below 14502500 would fail here.
    EXPECT_EQ(int64_t(DecimalMultiply(145.025, 100000)), 14502500);
    EXPECT_EQ(QString::number(DecimalMultiply(14502500, 0.00001), 'f', 5), QStringLiteral("145.02500"));
    EXPECT_EQ(int64_t(DecimalMultiply(88.5, 10.0)), 885);
    EXPECT_EQ(int64_t(DecimalMultiply(-1.5, 10.0)), -15);
    EXPECT_EQ(DecimalMultiply(0.0, 123.0), 0.0);
}

// Every 0.25 kHz step of the three bands: typed text, DecimalMultiply and the exact parse all give
// the same integer, and the display text comes back; the raster matches integer arithmetic.
TEST(DecimalMultiply, EveryQuarterKilohertzFrom136To470MHz)
{
    int failures = 0;
    // This covers 1336001 steps of 25. The failure cap stops the loop after ten misses, so one
    // systematic error does not flood the log.
    for (uint32_t f = 13600000; f <= 47000000 && failures < 10; f += 25) {
        const QString text = frequencyToText(f);
        const uint32_t viaDouble = uint32_t(DecimalMultiply(textToDouble(text), 100000));
        const QString shown = QString::number(DecimalMultiply(f, 0.00001), 'f', 5);
        uint32_t raster = f;
        RoundToRaster(raster);
        // The raster is the larger of the floors to multiples of 500 and 625. For 14500700 these
        // are 14500500 and 14500625, so the result is 14500625.
        const uint32_t expectedRaster = std::max(f / 500 * 500, f / 625 * 625);
        if (viaDouble != f || textToFrequency(text) != f || shown != text
            || raster != expectedRaster) {
            ADD_FAILURE() << f << " " << text.toStdString() << " " << viaDouble << " " << raster;
            ++failures;
        }
    }
}

TEST(RoundToRaster, WorkedExamples)
{
    struct Case { uint32_t in, out; };
    // Traced: 14500624 floors to 14500500 on the 500 step and to 14500000 on the 625 step, so
    // 14500500 wins. Exact multiples stay unchanged.
    constexpr Case cases[] = {
        {14502700, 14502500}, {14500700, 14500625}, {14500624, 14500500},
        {14501000, 14501000}, {14500000, 14500000},
    };
    for (const auto &c : cases) {
        uint32_t f = c.in;
        RoundToRaster(f);
        EXPECT_EQ(f, c.out) << c.in;
    }
}

// Typed number text, including text that does not fit a field: never undefined behaviour, the
// parse says so and the caller puts the default in.
TEST(NumberText, FrequencyAndTenths)
{
    struct FreqCase { const char *text; std::optional<uint32_t> f; };
    // Parsing skips leading spaces and stops at the first character that is not part of the
    // number, so "145,025" gives 145 MHz. Text with no number gives 0. Values above 999.99999,
    // negative values and values that overflow give nullopt. Extra digits are truncated, not
    // rounded: "145.0249999" gives 14502499.
    const FreqCase freqs[] = {
        {"145.025", 14502500},     {"145.0250", 14502500},  {" 145.025xyz", 14502500},
        {"1.45025e2", 14502500},   {"145.0249999", 14502499}, {"145,025", 14500000},
        {"999.99999", 99999999},   {"0.00001", 1},          {"", 0},
        {"abc", 0},                {".", 0},                {"1000", std::nullopt},
        {"123456789", std::nullopt}, {"1e9", std::nullopt}, {"12345678901234567890", std::nullopt},
        {"1e99999999999", std::nullopt}, {"-5", std::nullopt}, {"1e-99999", 0},
    };
    for (const auto &c : freqs)
        EXPECT_EQ(textToFrequency(QString::fromLatin1(c.text)), c.f) << c.text;

    struct TenthsCase { const char *text; std::optional<int> v; };
    // Tenths are truncated too ("0.19" gives 1), and negative values are allowed here, unlike
    // frequencies.
    const TenthsCase tenths[] = {
        {"2.5", 25}, {"0.19", 1}, {"12", 120}, {"-1.5", -15}, {"", 0}, {"99999999999", std::nullopt},
    };
    for (const auto &c : tenths)
        EXPECT_EQ(textToTenths(QString::fromLatin1(c.text)), c.v) << c.text;

    EXPECT_EQ(frequencyToText(14502500), QStringLiteral("145.02500"));
    EXPECT_EQ(frequencyToText(0), QStringLiteral("0.00000"));
    EXPECT_EQ(tenthsToText(885), QStringLiteral("88.5"));
    EXPECT_EQ(tenthsToText(-15), QStringLiteral("-1.5"));
    // Values below one tenth-unit keep a leading zero, so 5 shows as "0.5".
    EXPECT_EQ(tenthsToText(5), QStringLiteral("0.5"));
}

TEST(Identifiers, SevenDigitIdsAndChannelText)
{
    struct IdCase { const char *s; bool ok; };
    // Only the listed results are checked: 1000001 and 8999999 pass, while 1000000, 9000000,
    // 0000000, 5000000 and 9000001 fail. Empty text counts as valid, and overlong digit text is
    // refused rather than overflowing.
    constexpr IdCase ids[] = {
        {"1000000", false}, {"9000000", false}, {"0000000", false}, {"5000000", false},
        {"1000001", true},  {"8999999", true},  {"9000001", false}, {"", true},
        {"99999999999999999999", false},
    };
    for (const auto &c : ids)
        EXPECT_EQ(CheckSevenDigitId(QString::fromLatin1(c.s)), c.ok) << c.s;

    struct ChannelCase { const char *s; int n; };
    constexpr ChannelCase channels[] = {
        {"A12", 12}, {"B12", 140}, {"12", 12}, {"C5", 0}, {"", 0}, {"A99999999999", 0},
    };
    for (const auto &c : channels)
        EXPECT_EQ(ParseChannelText(QString::fromLatin1(c.s)), c.n) << c.s;

    EXPECT_EQ(FormatChannelNumber(7), QStringLiteral("007"));
    EXPECT_EQ(FormatChannelNumber(256), QStringLiteral("256"));
}

TEST(SmallHelpers, ClampIncrementUnset)
{
    struct ClampCase { int in, out; };
    // Zero is left alone. Otherwise the value is held between 2880 and 31060, so 100 rises to 2880
    // and 40000 drops to 31060.
    constexpr ClampCase clamps[] = {{0, 0}, {100, 2880}, {40000, 31060}, {31060, 31060}, {31061, 31060}, {2880, 2880}};
    for (const auto &c : clamps) {
        int t = c.in;
        ClampToneFreq(t);
        EXPECT_EQ(t, c.out) << c.in;
    }

    struct IncCase { const char *in; const char *out; bool ok; };
    constexpr IncCase incs[] = {
        {"1234567809", "1234567810", true}, {"9999999999", "0000000000", true},
        {"12345678", "12345678", false},    {"12345A9999", "12345A0000", true},
    };
    for (const auto &c : incs) {
        QString s = QString::fromLatin1(c.in);
        EXPECT_EQ(IncrementDigits(s), c.ok) << c.in;
        EXPECT_EQ(s, QString::fromLatin1(c.out));
    }

    EXPECT_TRUE(IsUnsetValue(0));
    // Both the all-zero and the all-ones 32-bit patterns count as unset.
    EXPECT_TRUE(IsUnsetValue(0xFFFFFFFFu));
    EXPECT_FALSE(IsUnsetValue(13600000));
}

TEST(ToneCoefficient, WorkedExamples)
{
    struct Case { int f, coefficient; };
    constexpr Case cases[] = {{10000, 23170}, {2880, 31933}, {31060, -25016}, {20000, 0}, {0, 32768}};
    for (const auto &c : cases)
        EXPECT_EQ(ToneCoefficient(c.f), c.coefficient) << c.f;
    // Stored as 16 bits, the negative coefficient becomes 65536 − 25016 = 40520, which is 0x9E48.
    EXPECT_EQ(uint16_t(ToneCoefficient(31060)), 0x9E48);
}

// Encryption keys: drawn from the system's random source, so calls in the same instant differ.
TEST(RandomString, DrawsFromAlphabet)
{
    const QString alphabet = QStringLiteral("0123456789ABCDEF");
    std::set<QString> seen;
    for (int i = 0; i < 20; ++i) {
        const QString s = RandomString(alphabet, 32);
        ASSERT_EQ(s.size(), 32);
        for (QChar c : s)
            EXPECT_TRUE(alphabet.contains(c));
        seen.insert(s);
    }
    // Twenty draws of 32 characters each must all differ. A repeated seed or state would make this
    // fail.
    EXPECT_EQ(seen.size(), 20u);
    // An empty alphabet or a zero length gives an empty string rather than failing.
    EXPECT_EQ(RandomString(QString(), 5), QString());
    EXPECT_EQ(RandomString(alphabet, 0), QString());
}

TEST(NameField, EnglishCodePage)
{
    struct Case { QString text; Bytes bytes; };
    const Case cases[] = {
        {QStringLiteral("CH 1"), {'C', 'H', ' ', '1', 0xFF, 0xFF, 0xFF, 0xFF}},
        {QStringLiteral("Café ÄÖ"), {'C', 'a', 'f', 0xE9, ' ', 0xC4, 0xD6, 0xFF}},
        {QStringLiteral("ABCDEFGH"), {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H'}},
        {QString(), {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
    };
    for (const auto &c : cases) {
        uint8_t f[8];
        // The field is zeroed first, so the padding bytes in the expected results must come from
        // the encoder writing 0xFF.
        std::fill(std::begin(f), std::end(f), 0x00);
        EncodeNameField(f, 8, c.text);
        EXPECT_EQ(field(f, 8), c.bytes) << c.text.toStdString();
        EXPECT_EQ(DecodeNameField(f, 8), c.text);
    }

    uint8_t f[8];
    EncodeNameField(f, 8, QStringLiteral("ABCDEFGHIJ"));
    // The encoder writes only as many characters as the width allows, and the rest of the text is
    // dropped.
    EXPECT_EQ(DecodeNameField(f, 8), QStringLiteral("ABCDEFGH"));

    // Reading stops at the first 0x00 or 0xFF.
    const uint8_t zeroEnd[8] = {'A', 'B', 0x00, 'C', 0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(DecodeNameField(zeroEnd, 8), QStringLiteral("AB"));
    const uint8_t ffEnd[8] = {'A', 0xFF, 'C', 'D', 0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(DecodeNameField(ffEnd, 8), QStringLiteral("A"));

    // Bytes the code page does not define survive a load and a store.
    const uint8_t odd[8] = {'A', 0x81, 0x8D, 'B', 0x90, 0x9D, 0xFF, 0xFF};
    uint8_t stored[8];
    // The decoded text is encoded again, and every byte must come back unchanged.
    EncodeNameField(stored, 8, DecodeNameField(odd, 8));
    EXPECT_EQ(field(stored, 8), field(odd, 8));
}

// A name holds what the code page encodes, minus characters with a 0x00 or 0xFF byte, which would
// end the name when it is read back ("ÿ" is 0xFF in Windows-1252).
TEST(NameField, WhatANameCanHold)
{
    struct Case { QString text; int width; bool fits; };
    const Case cases[] = {
        {QStringLiteral("Bjorn"), 16, true},
        {QStringLiteral("Café €"), 16, true},                   // 0xE9 and 0x80
        {QStringLiteral("Bj\u00FFrn"), 16, false},
        {QStringLiteral("中文"), 16, false},
        {QStringLiteral("A\U0001F600"), 16, false},              // a surrogate pair
        {QString(QChar(0xF781)), 16, true},                     // an undefined byte read from the image
        {QStringLiteral("ABCDEFGHIJKLMNOP"), 16, true},
        {QStringLiteral("ABCDEFGHIJKLMNOPQ"), 16, false},
        {QString(), 16, true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(fitsNameField(c.text, c.width), c.fits) << c.text.toStdString();

    // Written anyway (a name from elsewhere than an editor), such a character becomes '?' and the
    // rest of the name survives.
    uint8_t f[8];
    EncodeNameField(f, 8, QStringLiteral("Bj\u00FFrn中"));
    // Each character that cannot be stored takes one byte as '?', so the positions of the
    // remaining characters do not shift.
    EXPECT_EQ(field(f, 8), (Bytes{'B', 'j', '?', 'r', 'n', '?', 0xFF, 0xFF}));
    EXPECT_EQ(DecodeNameField(f, 8), QStringLiteral("Bj?rn?"));
}

// An edit brought into the field: refused characters go, and a text too long loses what was put
// in last (just before the cursor), as a maximum length cuts an insertion.
TEST(NameField, EditsAreBroughtIntoTheField)
{
    struct Case { const char *name; QString text; int pos; int width; QString kept; int keptPos; };
    const Case cases[] = {
        {"typed 0xFF character", QStringLiteral("Bj\u00FF"), 3, 16, QStringLiteral("Bj"), 2},
        {"pasted mixed text", QStringLiteral("Bj\u00FFrn中文 Smith"), 13, 16, QStringLiteral("Bjrn Smith"), 10},
        {"refused before the cursor, kept after", QStringLiteral("A中BC"), 2, 16, QStringLiteral("ABC"), 1},
        {"typed past the end", QStringLiteral("ABCDEFGHI"), 9, 8, QStringLiteral("ABCDEFGH"), 8},
        {"paste cut to the room left", QStringLiteral("ABCDEFxyz"), 9, 8, QStringLiteral("ABCDEFxy"), 8},
        {"insertion into a full field refused", QStringLiteral("ABxyzCDEFGH"), 5, 8, QStringLiteral("ABCDEFGH"), 2},
        {"cursor at the start: the end goes", QStringLiteral("ABCDEFGHIJ"), 0, 8, QStringLiteral("ABCDEFGH"), 0},
        {"nothing to do", QStringLiteral("Café"), 2, 16, QStringLiteral("Café"), 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QString text = c.text;
        int pos = c.pos;
        // The call returns true exactly when it changed the text. Refused characters before the
        // cursor also move the cursor back: "A中BC" with the cursor at 2 ends at 1.
        EXPECT_EQ(fitNameFieldEdit(text, pos, c.width), c.kept != c.text);
        EXPECT_EQ(text, c.kept);
        EXPECT_EQ(pos, c.keptPos);
        // Whatever the edit, the text it leaves must pass the same check that the editor relies
        // on.
        EXPECT_TRUE(fitsNameField(text, c.width));
    }
}
