#pragma once

#include "image/image.h"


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

