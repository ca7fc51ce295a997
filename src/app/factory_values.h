#pragma once

#include "image/image.h"

// Default.dat is what start-up and File > New load; Factory.dat is what the channel list's
// Factory button loads.
enum class FactorySet { Default, Factory };

// Fills both blocks with the factory values of every region (0xFF where a region has none).
void WriteFactoryValues(ParamBytes &param, ImageBytes &image, FactorySet set);
