#include "image/band_table.h"

void ReadBandLimits(const ImageBytes &) {}

QString BandText() { return {}; }
