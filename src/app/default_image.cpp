#include "app/default_image.h"

#include "app/app_globals.h"
#include "image/image_blocks.h"
#include "variants/variant.h"

void LoadDefaultImage()
{
    if (!loadDefaultFile(g_strAppDir + QStringLiteral("Default.dat"), ParamBlock, RadioImage,
                         variant().validatesImage() ? &DefaultImage : nullptr))
        return;
    StoreModelName(RadioImage, g_strModelName);
}
