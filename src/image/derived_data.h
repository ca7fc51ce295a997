#pragma once

#include "image/image.h"

// Recomputes the derived regions after every store pass over the pages.
void DeriveImageMaps(ImageBytes &image);
