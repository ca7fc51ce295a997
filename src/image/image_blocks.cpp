/*
 * Holds the program-wide radio, parameter and default blocks, loads Default.dat into an image, and
 * writes a model name into both places the radio keeps it.
 */
#include "image/image_blocks.h"

#include "image/encodings.h"
#include "image/param_file.h"
#include "image/regions.h"
#include "variants/variant.h"

ImageBytes RadioImage{};
ParamBytes ParamBlock{};
ImageBytes DefaultImage{};

namespace {

// The dPMR radio alias is the first 16 bytes of the dPMR basic region.
constexpr ImageField kRadioAlias{region::dpmrBasic.addr, 16};

} // namespace

bool loadDefaultFile(const QString &path, ParamBytes &param, ImageBytes &image, ImageBytes *defaultCopy)
{
    image.fill(0xFF);
    if (!readParamFile(path, param, image).ok)
        return false;
    if (defaultCopy)
        *defaultCopy = image;
    return true;
}

void StoreModelName(ImageBytes &image, const QString &modelName)
{
    EncodeNameField(image, variant().identityModelField(), modelName);
    EncodeNameField(image, kRadioAlias, modelName);
}
