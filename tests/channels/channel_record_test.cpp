#include "channels/channel_record.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

Bytes recordBytes(const ImageBytes &image, int offset, int size)
{
    return Bytes(image.begin() + offset, image.begin() + offset + size);
}

const Bytes kEmptyRecord = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                            0xFF, 0x00, 0x00, 0x06, 0x00, 0x51, 0x00, 0x00, 0x00, 0x01, 0x00,
                            0x01, 0xFF, 0x03, 0x00, 0xFF, 0xFF, 0x00, 0xFF, 0xFF, 0xFF};

ImageBytes patternImage()
{
    ImageBytes image;
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] = uint8_t(i * 13 + 5);
    return image;
}

} // namespace

TEST(ToneCode, WorkedExamples)
{
    struct ToText { uint8_t lo, hi; const char *text; };
    constexpr ToText toText[] = {
        {0xFF, 0xFF, "None"},  {0x00, 0x00, "None"},  {0x37, 0x00, "None"}, {0x23, 0x80, "D023N"},
        {0x14, 0xC1, "D114I"}, {0x30, 0x06, "63.0"},  {0x41, 0x25, "254.1"}, {0x85, 0x08, "88.5"},
        {0x54, 0xC7, "D754I"}, {0x06, 0x80, "D006N"}, {0x08, 0xC0, "D008I"},
        // words with no tone or code of their own show their raw value
        {0x50, 0x7C, "0x7C50"}, {0x0A, 0x08, "0x080A"}, {0x99, 0x05, "0x0599"}, {0x01, 0x28, "0x2801"},
        {0x00, 0x80, "0x8000"}, {0x78, 0xC7, "0xC778"}, {0x1F, 0x81, "0x811F"}, {0x00, 0xFE, "0xFE00"},
    };
    for (const auto &c : toText)
        EXPECT_EQ(ToneCodeToText(c.lo, c.hi), QString::fromLatin1(c.text)) << c.text;

    struct ToCode { const char *text; uint8_t lo, hi; };
    constexpr ToCode toCode[] = {
        {"None", 0xFF, 0xFF},  {"D017N", 0x17, 0x80}, {"D017I", 0x17, 0xC0}, {"D023N", 0x23, 0x80},
        {"D754I", 0x54, 0xC7}, {"88.5", 0x85, 0x08},  {"254.1", 0x41, 0x25}, {"", 0x00, 0x00},
        {"D008N", 0x08, 0x80}, {"0x7C50", 0x50, 0x7C}, {"0xd0af", 0xAF, 0xD0}, {"0x0885", 0x85, 0x08},
    };
    for (const auto &c : toCode)
        EXPECT_EQ(TextToToneCode(QString::fromLatin1(c.text)), (ToneCode{c.lo, c.hi})) << c.text;
}

// Every entry of the tone lists stores as a code that reads back as the same text.
TEST(ToneCode, EveryToneOfTheListRoundTrips)
{
    QStringList names;
    BuildToneTable(names);
    ASSERT_EQ(names.size(), kToneTableSize);
    EXPECT_EQ(names[0], QStringLiteral("None"));
    EXPECT_EQ(names[1], QStringLiteral("63.0"));
    EXPECT_EQ(names[51], QStringLiteral("254.1"));
    EXPECT_EQ(names[52], QStringLiteral("D017N"));
    EXPECT_EQ(names[158], QStringLiteral("D754N"));
    EXPECT_EQ(names[159], QStringLiteral("D017I"));
    EXPECT_EQ(names[265], QStringLiteral("D754I"));
    for (const QString &name : names) {
        const ToneCode code = TextToToneCode(name);
        EXPECT_EQ(ToneCodeToText(code), name);
        QString normalised = name;
        NormalizeToneText(normalised);
        EXPECT_EQ(normalised, name);
    }
}

TEST(ToneCode, NormalizeTypedText)
{
    // out nullptr: refused, the text left as typed (the field takes its previous tone back).
    struct Case { const char *in, *out; };
    constexpr Case cases[] = {
        {"88.5", "88.5"},   {"59.9", "None"},   {"280.1", "None"},  {"280.0", "280.0"},
        {"d23", "D023N"},   {"23i", "D023I"},   {"i23", "D023I"},   {"023", "D023N"},
        {"100", "D100N"},   {"25", "D025N"},    {"D089", "D089N"},  {"778", "None"},
        {"0", "None"},      {"NONE", "None"},   {"abc", "None"},    {"", ""},
        {"dn23", "D023N"},  {"di23", "D023I"},  {"nd23", "D023N"},  {"id23", "D023I"},
        {"n 23", "D023N"},  {"D", "None"},      {"D-5", "None"},    {"n", "None"},
        {"99999999999999999999", "None"}, {"1e30.5", "None"},
        {"8", "D008N"},     {"82.", "82.0"},    {"82.x", "82.0"},   {"0x7c50", "0x7C50"},
        {"0x0885", "88.5"}, {"0X8023", "D023N"}, {"0x00ab", "None"}, {"0x12345", "None"},
        // a CTCSS text shows the tone it stores
        {"88.50", "88.5"},  {"125.025", "125.0"}, {"67.0100.0", "67.0"}, {" 100.09", "100.0"},
        {"None88.5", "None"},
        // a "D" stores a DCS code, so a text with one that is no DCS form is refused
        {"95.0d", nullptr}, {"D88.5", nullptr}, {"d023n.", nullptr}, {"abcd", nullptr},
        {"x-d", nullptr},   {"5d", "D005N"},
    };
    for (const auto &c : cases) {
        QString s = QString::fromLatin1(c.in);
        const bool accepted = NormalizeToneText(s);
        EXPECT_EQ(accepted, c.out != nullptr) << c.in;
        EXPECT_EQ(s, QString::fromLatin1(c.out ? c.out : c.in)) << c.in;
    }
}

// Whatever is typed, the normalised text is the text of the word it stores, and stays as it is when
// the field is left again; only a text holding a "D" is refused.
TEST(ToneCode, TypedTextShowsWhatItStores)
{
    const QString alphabet = QStringLiteral("01258.dni -");
    QString typed;
    std::function<void(int)> each = [&](int left) {
        if (::testing::Test::HasFatalFailure())
            return;
        QString text = typed;
        if (!NormalizeToneText(text)) {
            ASSERT_EQ(text, typed);
            ASSERT_TRUE(typed.contains(u'd')) << typed.toStdString();
        } else if (!typed.isEmpty()) {
            ASSERT_EQ(ToneCodeToText(TextToToneCode(text)), text) << typed.toStdString();
            QString again = text;
            ASSERT_TRUE(NormalizeToneText(again));
            ASSERT_EQ(again, text) << typed.toStdString();
        }
        if (left == 0)
            return;
        for (const QChar c : alphabet) {
            typed.append(c);
            each(left - 1);
            typed.chop(1);
        }
    };
    each(5);
}

// Every tone word the program shows stores back as the same word, and its text is one the tone
// field keeps when the user leaves it unchanged; so no word passes for another tone. The words
// of no tone all show "None", which stores as FF FF.
TEST(ToneCode, EveryWordShowsATextThatGivesItBack)
{
    int named = 0;
    for (int word = 0; word <= 0xFFFF; ++word) {
        const ToneCode code{uint8_t(word & 0xFF), uint8_t(word >> 8)};
        const QString text = ToneCodeToText(code);
        QString normalised = text;
        NormalizeToneText(normalised);
        ASSERT_EQ(normalised, text) << std::hex << word;
        if (code.hi == 0x00 || code.hi == 0xFF) {
            ASSERT_EQ(text, QStringLiteral("None")) << std::hex << word;
            ASSERT_EQ(TextToToneCode(text), kNoTone) << std::hex << word;
            continue;
        }
        ASSERT_EQ(TextToToneCode(text), code) << std::hex << word << " " << text.toStdString();
        if (!text.startsWith(QStringLiteral("0x")))
            ++named;
    }
    // CTCSS 60.0..280.0 Hz, and DCS 1..777 of each polarity, in BCD.
    EXPECT_EQ(named, 2201 + 2 * 777);
}

TEST(SquelchMode, NamesAndIndices)
{
    EXPECT_EQ(SquelchModeIndex(QStringLiteral("Signal or Tone")), 4);
    EXPECT_EQ(SquelchModeIndex(QStringLiteral("signal or tone")), 0);
    EXPECT_EQ(SquelchModeIndex(QStringLiteral("Tone")), 1);
    EXPECT_EQ(SquelchModeName(3), QStringLiteral("Signal and Tone"));
    EXPECT_EQ(SquelchModeName(5), QStringLiteral("Carrier"));
    EXPECT_EQ(SquelchModeName(-1), QStringLiteral("Carrier"));
}

TEST(ChannelDefaults, TouchesOnlyTheRecordAndAlias)
{
    const ImageBytes before = patternImage();
    ImageBytes image = before;
    SetChannelDefaults(image, 256);
    EXPECT_EQ(recordBytes(image, 0x21E0, 32), kEmptyRecord);
    EXPECT_EQ(recordBytes(image, 0x55F0, 16), Bytes(16, 0xFF));
    for (std::size_t i = 0; i < image.size(); ++i) {
        if ((i >= 0x21E0 && i < 0x2200) || (i >= 0x55F0 && i < 0x5600))
            continue;
        ASSERT_EQ(image[i], before[i]) << i;
    }
    EXPECT_FALSE(isChannelInUse(image, 256));
    EXPECT_EQ(readChannelAlias(image, 256), QString());
}

// The channel list counts a receive byte 3 of 0x00 as empty too; a channel it brings to life starts
// from the empty-channel record, not from the stale bytes.
TEST(ChannelDefaults, ChannelBroughtToLifeStartsFromDefaults)
{
    ImageBytes image = patternImage();
    uint8_t *rec = channelRecord(image, 5);
    rec[3] = 0x00;
    EXPECT_TRUE(isChannelInUse(image, 5));
    EXPECT_FALSE(isChannelInUse(image, 5, EmptyMarker::FFOrZero));
    EXPECT_TRUE(bringChannelToLife(image, 5));
    EXPECT_TRUE(EncodeBcdFrequency(rec, 43002500));
    Bytes expected = kEmptyRecord;
    expected[0] = 0x00, expected[1] = 0x25, expected[2] = 0x00, expected[3] = 0x43;
    EXPECT_EQ(recordBytes(image, ChannelOffset(5), 32), expected);

    // A channel in use keeps its settings.
    const Bytes inUse = recordBytes(image, ChannelOffset(6), 32);
    ASSERT_NE(inUse[3], 0xFF);
    ASSERT_NE(inUse[3], 0x00);
    EXPECT_FALSE(bringChannelToLife(image, 6));
    EXPECT_EQ(recordBytes(image, ChannelOffset(6), 32), inUse);
}

// Each record decodes to its fields and encodes back to the same bytes, over a record whose named
// fields were overwritten, so a field missing from either direction shows.
TEST(ChannelRecordCodec, RecordsRoundTripByteForByte)
{
    struct Case {
        const char *what;
        Bytes bytes;
        std::optional<uint32_t> rx, tx;
        const char *rxTone, *txTone;
        int type;
    };
    const Case cases[] = {
        {"analog CTCSS, every flag of bytes 16-19 set",
         {0x00, 0x25, 0x50, 0x14, 0x00, 0x25, 0x56, 0x14, 0x70, 0x06, 0x85, 0x08, 0x00, 0x00, 0x06, 0x00,
          0xF0, 0xDB, 0x43, 0x0A, 0x05, 0x00, 0x00, 0xFF, 0x03, 0x00, 0x02, 0xFF, 0x01, 0xFF, 0xFF, 0xFF},
         14502500, 14562500, "67.0", "88.5", 0},
        {"digital, no tones, colour codes, contact 64, key 16, group 16",
         {0x00, 0x00, 0x00, 0x43, 0x00, 0x00, 0x00, 0x43, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00,
          0x91, 0x02, 0x00, 0x08, 0x40, 0x10, 0x10, 0xFF, 0x03, 0x00, 0x00, 0xFF, 0x00, 0xFF, 0x0C, 0x3F},
         43000000, 43000000, "None", "None", 1},
        {"DCS normal and inverted, offset minus",
         {0x50, 0x12, 0x00, 0x46, 0x50, 0x12, 0x00, 0x45, 0x23, 0x80, 0x54, 0xC7, 0x00, 0x00, 0x00, 0x01,
          0x83, 0x81, 0x24, 0x01, 0x00, 0x00, 0x00, 0x12, 0x00, 0x00, 0x05, 0x34, 0x04, 0x56, 0xFF, 0xFF},
         46001250, 45001250, "D023N", "D754I", 3},
        {"kept bits and spare bytes, high byte 00 tone",
         {0x00, 0x50, 0x00, 0x40, 0xFF, 0xFF, 0xFF, 0xFF, 0x37, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
          0x0E, 0x24, 0x8C, 0xF0, 0x00, 0x00, 0x00, 0xA5, 0x00, 0x00, 0x00, 0x5A, 0x00, 0xC3, 0x3F, 0x00},
         40005000, std::nullopt, "None", "None", 2},
        {"VFO: no offset, step 100 kHz, whole range, squelch index 7",
         {0x00, 0x00, 0x50, 0x14, 0x00, 0x00, 0x50, 0x14, 0xFF, 0xFF, 0x14, 0xC1, 0xFF, 0xFF, 0xFF, 0xFF,
          0x40, 0x03, 0x73, 0x00, 0x01, 0x00, 0x01, 0xFF, 0x06, 0x03, 0x00, 0xFF, 0x00, 0xFF, 0xFF, 0xFF},
         14500000, 14500000, "None", "D114I", 0},
        {"tone words that are no tone stay as they are",
         {0x00, 0x50, 0x00, 0x40, 0x00, 0x50, 0x00, 0x40, 0x50, 0x7C, 0xAA, 0xC3, 0x00, 0x00, 0x00, 0x00,
          0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0xFF, 0x00, 0xFF, 0xFF, 0xFF},
         40005000, 40005000, "0x7C50", "0xC3AA", 0},
        {"empty channel", kEmptyRecord, std::nullopt, std::nullopt, "None", "None", 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(c.bytes.size(), 32u);
        const ChannelRecord r = decodeChannelRecord(c.bytes.data());
        EXPECT_EQ(r.rxFreq, c.rx);
        EXPECT_EQ(r.txFreq, c.tx);
        EXPECT_EQ(ToneCodeToText(r.rxTone), QString::fromLatin1(c.rxTone));
        EXPECT_EQ(ToneCodeToText(r.txTone), QString::fromLatin1(c.txTone));
        EXPECT_EQ(r.channelType, c.type);

        Bytes rec = c.bytes;
        ChannelRecord scrambled;
        scrambled.rxFreq = 1;
        scrambled.txFreq = 2;
        scrambled.offset = 3;
        scrambled.rxTone = scrambled.txTone = {0x12, 0x34};
        scrambled.power = 2;
        scrambled.squelchMode = 6;
        scrambled.contact = scrambled.encryptKey = scrambled.rxGroupList = 0x77;
        scrambled.step = scrambled.vfoScanRange = scrambled.pttId = scrambled.signalSystem = 0x77;
        scrambled.rxColorCode = scrambled.txColorCode = 0x77;
        ASSERT_TRUE(encodeChannelRecord(rec.data(), scrambled));
        ASSERT_NE(rec, c.bytes);
        ASSERT_TRUE(encodeChannelRecord(rec.data(), r));
        EXPECT_EQ(rec, c.bytes);
    }
}

// Most editors leave the offset alone: bytes that are no packed BCD stay as they are until the
// offset's value changes.
TEST(ChannelRecordCodec, OffsetWrittenOnlyWhenItsValueChanges)
{
    Bytes rec(kEmptyRecord.begin(), kEmptyRecord.end());
    rec[12] = 0x5A;   // reads as 60
    rec[13] = rec[14] = rec[15] = 0x00;
    const Bytes before = rec;
    ChannelRecord r = decodeChannelRecord(rec.data());
    ASSERT_EQ(r.offset, std::optional<uint32_t>(60));
    ASSERT_TRUE(encodeChannelRecord(rec.data(), r));
    EXPECT_EQ(rec, before);

    r.offset = 61;
    ASSERT_TRUE(encodeChannelRecord(rec.data(), r));
    EXPECT_EQ(Bytes(rec.begin() + 12, rec.begin() + 16), (Bytes{0x61, 0x00, 0x00, 0x00}));
}

TEST(ChannelRecordCodec, FieldsOfTheFlagBytes)
{
    // 16: type 2, scan add, display name, power 3; 17: S-narrow, talk around, reverse, "-";
    // 18: 5 Tone, squelch 4; 19: analog busy CTC/DCS, digital busy colour code.
    const uint8_t rec[32] = {0x00, 0x25, 0x50, 0x14, 0x00, 0x25, 0x50, 0x14, 0xFF, 0xFF, 0xFF,
                             0xFF, 0x00, 0x00, 0x00, 0x00, 0xF2, 0x9B, 0x43, 0x0A, 0x41};
    const ChannelRecord r = decodeChannelRecord(rec);
    EXPECT_EQ(r.channelType, 2);
    EXPECT_TRUE(r.scanAdd);
    EXPECT_EQ(r.displayMode, 1);
    EXPECT_TRUE(r.highPower());
    EXPECT_EQ(r.bandwidth, 3);
    EXPECT_TRUE(r.talkAround);
    EXPECT_TRUE(r.reverse);
    EXPECT_EQ(r.offsetDirection, 2);
    EXPECT_EQ(r.signalType, 3);
    EXPECT_EQ(r.squelchMode, 4);
    EXPECT_EQ(r.analogBusyLock, 2);
    EXPECT_EQ(r.digitalBusyLock, 2);
    EXPECT_EQ(r.contact, 0x41);
    EXPECT_EQ(r.validContact(), 0);   // 65 is no contact
}

// A frequency that does not fit 8 digits is refused; the record keeps its old frequency bytes.
TEST(ChannelRecordCodec, RefusesOverlongFrequency)
{
    ImageBytes image;
    image.fill(0xFF);
    SetChannelDefaults(image, 1);
    ChannelRecord r = readChannel(image, 1);
    r.rxFreq = 100000000;
    EXPECT_FALSE(writeChannel(image, 1, r));
    EXPECT_EQ(recordBytes(image, ChannelOffset(1), 4), Bytes(4, 0xFF));
}

TEST(ChannelRecordCodec, LayoutAddresses)
{
    EXPECT_EQ(ChannelOffset(1), 0x200);
    EXPECT_EQ(ChannelOffset(256), 0x21E0);
    EXPECT_EQ(AliasOffset(256), 0x55F0);
    EXPECT_EQ(VfoOffset(1), 0x2220);
    EXPECT_EQ(chan::channelField(2, chan::pttId).addr, 0x220 + 26);
    EXPECT_EQ(chan::vfoBits(0, chan::power).byte.addr, 0x2210);
}

TEST(FactoryChannels, InBandOnRasterRestEmpty)
{
    ImageBytes image;
    image.fill(0xFF);
    writeChannelFactoryValues(image);
    int inUse = 0;
    for (int n = 1; n <= chan::kChannelCount; ++n) {
        SCOPED_TRACE(n);
        if (!isChannelInUse(image, n, EmptyMarker::FFOrZero)) {
            EXPECT_EQ(recordBytes(image, ChannelOffset(n), 32), kEmptyRecord);
            continue;
        }
        ++inUse;
        const ChannelRecord r = readChannel(image, n);
        ASSERT_TRUE(r.rxFreq && r.txFreq);
        EXPECT_GE(*r.rxFreq, 40000000u);
        EXPECT_LE(*r.rxFreq, 47000000u);
        uint32_t onRaster = *r.rxFreq;
        RoundToRaster(onRaster);
        EXPECT_EQ(onRaster, *r.rxFreq);
        EXPECT_EQ(r.offset, (*r.rxFreq > *r.txFreq ? *r.rxFreq - *r.txFreq : *r.txFreq - *r.rxFreq));
        EXPECT_FALSE(readChannelAlias(image, n).isEmpty());
    }
    EXPECT_GT(inUse, 0);
}
