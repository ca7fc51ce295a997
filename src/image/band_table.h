#pragma once

#include "image/image.h"

#include <QString>

// Takes the current band limits from the image's band entries.
void ReadBandLimits(const ImageBytes &image);

// The text of the status bar's band pane for the current band limits.
QString BandText();
