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
