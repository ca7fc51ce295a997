#pragma once

#include "image/band_table.h"
#include "image/image.h"

// The two hidden modes of the program, kept in Program.ini ([Setup] Profession and Daul, each
// scrambled with [Setup] Key). A confirmed mode takes effect at once; the setters return false when
// the settings file could not be written, and the mode then holds for this run only.
bool SaveProfessionMode(bool profession);
bool SaveWorkMode(bool dual);

// What confirming single work mode erases from the image's band entries: the first and second
// when the third band is valid, else the second and third when the first is valid, else nothing.
// Erased entries become 0xFF. Returns whether anything was erased.
bool eraseBandsForSingleMode(ImageBytes &image, const BandTable &bands);
