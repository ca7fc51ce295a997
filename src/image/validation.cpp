#include "image/validation.h"

#include "image/region_info.h"

#include <algorithm>

namespace {

uint16_t fieldValue(const ImageBytes &image, ImageField f) { return f.size == 1 ? getU8(image, f) : getU16(image, f); }

void restore(ImageBytes &image, const ImageBytes &defaults, ImageField f)
{
    std::copy_n(fieldPtr(defaults, f), f.size, fieldPtr(image, f));
}

void validateSection(ImageBytes &image, const ImageBytes &defaults, ValidationSection section)
{
    for (const RegionInfo *region : installedRegions()) {
        if (region->section != section)
            continue;
        for (const FieldSpec *f : region->fields)
            validateField(image, defaults, *f);
        if (region->validate)
            region->validate(image, defaults);
    }
}

} // namespace

void CheckRange(ImageBytes &image, const ImageBytes &defaults, ImageField field, uint16_t min, uint16_t max)
{
    const uint16_t v = fieldValue(image, field);
    if (v < min || v > max)
        restore(image, defaults, field);
}

void CheckByteList(ImageBytes &image, const ImageBytes &defaults, ImageField field, std::span<const uint8_t> allowed)
{
    if (std::find(allowed.begin(), allowed.end(), fieldValue(image, field)) == allowed.end())
        restore(image, defaults, field);
}

void CheckWordList(ImageBytes &image, const ImageBytes &defaults, ImageField field, std::span<const uint16_t> allowed)
{
    if (std::find(allowed.begin(), allowed.end(), fieldValue(image, field)) == allowed.end())
        restore(image, defaults, field);
}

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
