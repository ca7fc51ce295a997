#pragma once

#include "image/image.h"

#include <cstdint>
#include <span>

// Replaces every out-of-range settings field of image by the same bytes of defaults (the image
// Default.dat left) and repairs a few packed fields in place, by the rules each region declares
// for its fields. Channels, names, lists and the references between regions are left to the
// derived-data pass.
void ValidateImage(ImageBytes &image, const ImageBytes &defaults);

// The section checkers, in the order ValidateImage runs them: each checks the fields of the
// regions of its section, then runs their rules that span fields.
void ValidateBasic(ImageBytes &image, const ImageBytes &defaults);
void ValidateDigitalBasic(ImageBytes &image, const ImageBytes &defaults);
void ValidateScan(ImageBytes &image, const ImageBytes &defaults);
void ValidateGps(ImageBytes &image, const ImageBytes &defaults);
void ValidateDtmf(ImageBytes &image, const ImageBytes &defaults);
void ValidateTwoTone(ImageBytes &image, const ImageBytes &defaults);
void ValidateFiveTone(ImageBytes &image, const ImageBytes &defaults);
void ValidateAlarms(ImageBytes &image, const ImageBytes &defaults);
void ValidateFmList(ImageBytes &image, const ImageBytes &defaults);

// Single-field rules on a field of 1 or 2 bytes read little-endian; a field that fails takes
// its bytes from defaults, which are not tested again.
void CheckRange(ImageBytes &image, const ImageBytes &defaults, ImageField field, uint16_t min, uint16_t max);
void CheckByteList(ImageBytes &image, const ImageBytes &defaults, ImageField field, std::span<const uint8_t> allowed);
void CheckWordList(ImageBytes &image, const ImageBytes &defaults, ImageField field, std::span<const uint16_t> allowed);
