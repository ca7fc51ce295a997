/*
 * Turns each section checker into one filter over the installed regions: only regions tagged with
 * that section are visited, in installation order, first field by field and then through their
 * cross-field rule. ValidateImage calls the checkers in enum order, so a later section sees the
 * repairs made by earlier ones.
 */
#include "image/validation.h"

#include "image/region_info.h"


namespace {

// No checker visits a region tagged None, and regions that share a section run in the order they
// were installed.
void validateSection(ImageBytes &image, const ImageBytes &defaults, ValidationSection section)
{
    for (const RegionInfo *region : installedRegions()) {
        if (region->section != section)
            continue;
        for (const FieldSpec *f : region->fields)
            validateField(image, defaults, *f);
        // The cross-field rule runs after this region's own fields but before the fields of any
        // later region in the same section.
        if (region->validate)
            region->validate(image, defaults);
    }
}

} // namespace

void ValidateBasic(ImageBytes &image, const ImageBytes &defaults) { validateSection(image, defaults, ValidationSection::Basic); }
void ValidateDigitalBasic(ImageBytes &image, const ImageBytes &defaults)
{
    validateSection(image, defaults, ValidationSection::DigitalBasic);
}
void ValidateScan(ImageBytes &image, const ImageBytes &defaults) { validateSection(image, defaults, ValidationSection::Scan); }
void ValidateGps(ImageBytes &image, const ImageBytes &defaults) { validateSection(image, defaults, ValidationSection::Gps); }
void ValidateDtmf(ImageBytes &image, const ImageBytes &defaults) { validateSection(image, defaults, ValidationSection::Dtmf); }
void ValidateTwoTone(ImageBytes &image, const ImageBytes &defaults) { validateSection(image, defaults, ValidationSection::TwoTone); }
void ValidateFiveTone(ImageBytes &image, const ImageBytes &defaults) { validateSection(image, defaults, ValidationSection::FiveTone); }
void ValidateAlarms(ImageBytes &image, const ImageBytes &defaults) { validateSection(image, defaults, ValidationSection::Alarms); }
void ValidateFmList(ImageBytes &image, const ImageBytes &defaults) { validateSection(image, defaults, ValidationSection::FmList); }

void ValidateImage(ImageBytes &image, const ImageBytes &defaults)
{
    ValidateBasic(image, defaults);
    ValidateDigitalBasic(image, defaults);
    ValidateScan(image, defaults);
    ValidateGps(image, defaults);
    ValidateDtmf(image, defaults);
    ValidateTwoTone(image, defaults);
    ValidateFiveTone(image, defaults);
    ValidateAlarms(image, defaults);
    ValidateFmList(image, defaults);
}
