#include "image/encodings.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

Bytes encoded(const QString &text)
{
    uint8_t f[kNameFieldSize];
    EncodeNameField(f, kNameFieldSize, text);
    return Bytes(f, f + kNameFieldSize);
}

} // namespace

// A 16-byte name never ends in half a double-byte character: the cut falls before it.
TEST(NameFieldZh, CutsAtSixteenBytesWithoutSplittingACharacter)
{
    struct Case { QString text; QString kept; int usedBytes; };
    const Case cases[] = {
        {QStringLiteral("频道一"), QStringLiteral("频道一"), 6},
        {QStringLiteral("一二三四五六七八"), QStringLiteral("一二三四五六七八"), 16},
        {QStringLiteral("一二三四五六七八九"), QStringLiteral("一二三四五六七八"), 16},
        {QStringLiteral("A一二三四五六七八"), QStringLiteral("A一二三四五六七"), 15},
        {QStringLiteral("CH1 频道"), QStringLiteral("CH1 频道"), 8},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const Bytes f = encoded(c.text);
        EXPECT_EQ(Bytes(f.begin() + c.usedBytes, f.end()), Bytes(kNameFieldSize - c.usedBytes, 0xFF));
        EXPECT_EQ(DecodeNameField(f.data(), kNameFieldSize), c.kept);
    }
    EXPECT_EQ(encoded(QStringLiteral("频")), (Bytes{0xC6, 0xB5, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                                   0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
}

// Bytes that are no GBK character (a lead byte cut off by the field's end, a lead byte with a bad
// trail byte, 0x80) come back unchanged when the name is stored again.
TEST(NameFieldZh, UndecodableBytesSurviveLoadAndStore)
{
    const Bytes cases[] = {
        {0xC6, 0xB5, 'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M', 0xC6},
        {0x81, 0x20, 0xC6, 0xB5, 0x80, 'x', 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
        {0xFE, 0x7F, 0xA1, 0x41, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
    };
    for (const Bytes &bytes : cases) {
        const QString text = DecodeNameField(bytes.data(), kNameFieldSize);
        EXPECT_EQ(encoded(text), bytes) << text.toStdString();
    }
}

// The Chinese build holds what GBK encodes; the limit is 16 bytes, so at most eight Chinese
// characters, and a cut never leaves half of one.
TEST(NameFieldZh, WhatANameCanHold)
{
    struct Case { QString text; bool fits; };
    const Case cases[] = {
        {QStringLiteral("中文"), true},
        {QStringLiteral("一二三四五六七八"), true},
        {QStringLiteral("一二三四五六七八九"), false},
        {QStringLiteral("ABCDEFGHIJKLMNO一"), false},
        {QStringLiteral("A\U0001F600"), false},   // no GBK bytes for it
    };
    for (const auto &c : cases)
        EXPECT_EQ(fitsNameField(c.text, kNameFieldSize), c.fits) << c.text.toStdString();

    // A character GBK cannot hold is written as one '?', surrogate pair or not.
    EXPECT_EQ(encoded(QStringLiteral("频\U0001F600道")),
              (Bytes{0xC6, 0xB5, '?', 0xB5, 0xC0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
}

TEST(NameFieldZh, EditsAreLimitedByBytes)
{
    struct Case { const char *name; QString text; int pos; QString kept; int keptPos; };
    const Case cases[] = {
        {"ninth character typed", QStringLiteral("一二三四五六七八九"), 9, QStringLiteral("一二三四五六七八"), 8},
        {"a letter and eight characters", QStringLiteral("A一二三四五六七八"), 9, QStringLiteral("A一二三四五六七"), 8},
        {"one byte left, a character typed", QStringLiteral("ABCDEFGHIJKLMNO一"), 16,
         QStringLiteral("ABCDEFGHIJKLMNO"), 15},
        {"one byte left, a letter typed", QStringLiteral("ABCDEFGHIJKLMNOP"), 16, QStringLiteral("ABCDEFGHIJKLMNOP"), 16},
        {"paste of ten characters", QStringLiteral("一二三四五六七八九十"), 10, QStringLiteral("一二三四五六七八"), 8},
        {"refused character dropped", QStringLiteral("频\U0001F600道"), 3, QStringLiteral("频道"), 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QString text = c.text;
        int pos = c.pos;
        fitNameFieldEdit(text, pos, kNameFieldSize);
        EXPECT_EQ(text, c.kept);
        EXPECT_EQ(pos, c.keptPos);
    }
}
