#include "image/image_blocks.h"

#include "image/param_file.h"
#include "image/regions.h"
#include "variants/variant.h"

ImageBytes RadioImage{};
ParamBytes ParamBlock{};
ImageBytes DefaultImage{};

namespace {

constexpr ImageField kRadioAlias{region::dpmrBasic.addr, 16};

void copyName(ImageBytes &image, ImageField field, const QString &name)
{
    fillField(image, field, 0xFF);
    const QByteArray bytes = variant().textCodec().encode(name, field.size);
    std::copy(bytes.begin(), bytes.end(), fieldPtr(image, field));
}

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
    copyName(image, variant().identityModelField(), modelName);
    copyName(image, kRadioAlias, modelName);
}
