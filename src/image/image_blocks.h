#pragma once

#include "image/image.h"

#include <QString>

// Fills image with 0xFF and then with Default.dat from path. Returns false, leaving param untouched
// and image all 0xFF, when the file cannot be read. On success the image is also copied to
// defaultCopy (when given).
bool loadDefaultFile(const QString &path, ParamBytes &param, ImageBytes &image, ImageBytes *defaultCopy);

// Writes the model name into the identity block's model field and the dPMR radio alias.
void StoreModelName(ImageBytes &image, const QString &modelName);
