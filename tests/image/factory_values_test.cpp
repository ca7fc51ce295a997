#include "app/factory_values.h"
#include "image/param_file.h"
#include "image/validation.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include <string>

namespace {

// The image of each factory file: Default.dat is a parameter file, Factory.dat a bare image.
ImageBytes defaultDatImage()
{
    ParamBytes param{};
    ImageBytes image{};
    EXPECT_TRUE(readParamFile(QStringLiteral(TEST_BIN_DIR "/Default.dat"), param, image).ok);
    return image;
}

ImageBytes factoryDatImage()
{
    const QByteArray file = readTestFile(QStringLiteral(TEST_BIN_DIR "/Factory.dat"));
    EXPECT_EQ(file.size(), 32768);
    ImageBytes image{};
    std::copy_n(file.begin(), std::min<qsizetype>(file.size(), qsizetype(image.size())), image.begin());
    return image;
}

// Validating against defaults that differ from the file in every bit makes any restored field
// show, which validating against the file itself would hide.
TEST(FactoryValues, EveryCheckedFieldIsInRange)
{
    for (const auto &[file, image] : {std::pair{"Default.dat", defaultDatImage()}, std::pair{"Factory.dat", factoryDatImage()}}) {
        SCOPED_TRACE(file);
        ImageBytes defaults;
        for (std::size_t i = 0; i < image.size(); ++i)
            defaults[i] = uint8_t(~image[i]);
        ImageBytes validated = image;
        ValidateImage(validated, defaults);
        std::string changed;
        for (std::size_t i = 0; i < image.size(); ++i)
            if (image[i] != validated[i])
                changed += QString::asprintf("0x%04zX ", i).toStdString();
        EXPECT_EQ(changed, "");
    }
}

// Reading Factory.dat takes its first 32,768 bytes, whatever the file's length; a file that cannot
// be read leaves the image alone.
TEST(FactoryFile, ReadsTheFirst32768Bytes)
{
    QTemporaryDir dir;
    QByteArray longFile(36864, '\0');
    for (int i = 0; i < longFile.size(); ++i)
        longFile[i] = char(i * 7 + 3);
    struct Case { const char *what; QByteArray file; int supplied; };
    const Case cases[] = {
        {"exact", longFile.left(32768), 32768},
        {"a parameter file's length", longFile, 32768},
        {"short", longFile.left(100), 100},
        {"empty", QByteArray(), 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = dir.filePath("Factory.dat");
        ASSERT_TRUE(writeTestFile(path, c.file));
        ImageBytes image;
        image.fill(0x5A);
        ASSERT_TRUE(readFactoryFile(path, image));
        for (int i = 0; i < int(image.size()); ++i)
            ASSERT_EQ(image[i], i < c.supplied ? uint8_t(longFile[i]) : 0x5A) << i;
    }

    ImageBytes image;
    image.fill(0x5A);
    const ImageBytes before = image;
    EXPECT_FALSE(readFactoryFile(dir.filePath("missing.dat"), image));
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.dat"));
    EXPECT_FALSE(readFactoryFile(dir.filePath("folder.dat"), image));
    EXPECT_EQ(image, before);
}

TEST(FactoryFile, WritesTheBareImage)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Factory.dat");
    ASSERT_TRUE(writeTestFile(path, QByteArray(40000, 'x')));   // a longer old file is replaced
    ImageBytes image;
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] = uint8_t(i * 11 + 1);
    ASSERT_TRUE(writeFactoryFile(path, image));
    const QByteArray file = readTestFile(path);
    ASSERT_EQ(file.size(), 32768);
    EXPECT_TRUE(std::equal(image.begin(), image.end(), reinterpret_cast<const uint8_t *>(file.constData())));
    EXPECT_FALSE(writeFactoryFile(dir.filePath("no-such-folder/Factory.dat"), image));
}

} // namespace
