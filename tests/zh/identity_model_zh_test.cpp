#include "link/model/identity_codec.h"

#include "image/encodings.h"

#include <gtest/gtest.h>

#include <vector>

// The model field is a name field of the build's code page: a model name of double-byte characters
// is cut before the character that would not fit, never in the middle of it.
TEST(IdentityModelZh, ModelNameIsCutWithoutSplittingACharacter)
{
    ImageBytes image{};
    image.fill(0xFF);
    const IdentityLayout &layout = identityLayout();
    IdentityTexts loaded = readIdentityTexts(image, layout, QStringLiteral("机型"));
    IdentityTexts shown = loaded;
    shown.model.clear();
    writeIdentityTexts(image, layout, shown, loaded, QStringLiteral("A测试机型"));
    const uint8_t *model = image.data() + layout.model.addr;
    EXPECT_EQ(DecodeNameField(model, layout.model.size), QStringLiteral("A测试机"));
    EXPECT_EQ(std::vector<uint8_t>(model + 7, model + layout.model.size), std::vector<uint8_t>{0xFF});
}
