/*
 * Tests StoreModelName, which writes one name into two fixed-size fields, and loadDefaultFile,
 * which fills the image from a default file or erases the image when the file is absent.
 */
#include "image/image_blocks.h"
#include "image/regions.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

// Copies n image bytes from addr into a QByteArray, so a field can be compared with the expected
// padded text.
QByteArray bytesAt(const ImageBytes &image, int addr, int n)
{
    return QByteArray(reinterpret_cast<const char *>(image.data() + addr), n);
}

} // namespace

TEST(StoreModelName, CutsToEachFieldAndPadsWithFF)
{
    struct Case { const char *name; const char *identity; const char *alias; };
    // The identity at 0x7F08 holds 8 bytes and the alias at dpmrBasic holds 16. A longer name is
    // cut to each length, a shorter one is padded with 0xFF, and the zero bytes on either side
    // must stay 0.
    const Case cases[] = {
        {"", "", ""},
        {"PX", "PX", "PX"},
        {"PX-2000AB", "PX-2000A", "PX-2000AB"},
        {"ABCDEFGHIJKLMNOP", "ABCDEFGH", "ABCDEFGHIJKLMNOP"},
        {"ABCDEFGHIJKLMNOPQRST", "ABCDEFGH", "ABCDEFGHIJKLMNOP"},
        // 0xFF would end the name where the radio reads it: the character is written as '?'.
        {"PX\xFF" "1", "PX?1", "PX?1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ImageBytes image;
        image.fill(0x00);
        StoreModelName(image, QString::fromLatin1(c.name));
        const QByteArray identity = QByteArray(c.identity).leftJustified(8, '\xFF');
        const QByteArray alias = QByteArray(c.alias).leftJustified(16, '\xFF');
        EXPECT_EQ(bytesAt(image, 0x7F08, 8), identity);
        EXPECT_EQ(bytesAt(image, region::dpmrBasic.addr, 16), alias);
        EXPECT_EQ(image[0x7F07], 0x00);
        EXPECT_EQ(image[0x7F10], 0x00);
        EXPECT_EQ(image[region::dpmrBasic.addr + 16], 0x00);
    }
}

TEST(LoadDefaultFile, MissingFileErasesTheImageOnly)
{
    QTemporaryDir dir;
    ParamBytes param;
    param.fill(0x5A);
    ImageBytes image;
    image.fill(0x00);
    ImageBytes copy;
    copy.fill(0x11);
    // For the missing file the call returns false and fills only the image with 0xFF. Param and
    // the copy keep their own fill.
    EXPECT_FALSE(loadDefaultFile(dir.filePath("Default.dat"), param, image, &copy));
    for (uint8_t b : image)
        ASSERT_EQ(b, 0xFF);
    for (uint8_t b : param)
        ASSERT_EQ(b, 0x5A);
    for (uint8_t b : copy)
        ASSERT_EQ(b, 0x11);

    // Read: the default copy holds the file's own bytes.
    ASSERT_TRUE(loadDefaultFile(TEST_BIN_DIR "/Default.dat", param, image, &copy));
    EXPECT_EQ(copy, image);
}
