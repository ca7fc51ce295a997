#include "image/validation.h"

void ValidateImage(ImageBytes &, const ImageBytes &) {}
