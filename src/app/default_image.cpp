#include "app/default_image.h"

#include "app/app_globals.h"
#include "image/image_blocks.h"
#include "signalling/five_tone/five_tone_standards.h"
#include "variants/variant.h"

void LoadDefaultImage()
{
    const bool loaded = loadDefaultFile(g_strAppDir + QStringLiteral("Default.dat"), ParamBlock, RadioImage,
                                        variant().validatesImage() ? &DefaultImage : nullptr);
    // The stock 5-tone tables stand whatever the file held, also without the file or with a short one.
    WriteFiveToneStandards(ParamBlock);
    if (!loaded)
        return;
    StoreModelName(RadioImage, g_strModelName);
}
