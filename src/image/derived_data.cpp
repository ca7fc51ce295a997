#include "image/derived_data.h"

void DeriveImageMaps(ImageBytes &) {}
