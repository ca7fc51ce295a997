#include "image/param_file.h"
#include "image/validation.h"

#include <gtest/gtest.h>

#include <QString>

#include <string>

namespace {

// Validating against defaults that differ from the file in every bit makes any restored field
// show, which validating against the file itself would hide.
TEST(FactoryValues, EveryCheckedFieldIsInRange)
{
    for (const char *file : {TEST_BIN_DIR "/Default.dat", TEST_BIN_DIR "/Factory.dat"}) {
        SCOPED_TRACE(file);
        ParamBytes param{};
        ImageBytes image{};
        ASSERT_TRUE(readParamFile(QString::fromLocal8Bit(file), param, image).ok);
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

} // namespace
