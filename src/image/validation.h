#pragma once

#include "image/image.h"

// Replaces every out-of-range field of image by the same bytes of defaults.
void ValidateImage(ImageBytes &image, const ImageBytes &defaults);
