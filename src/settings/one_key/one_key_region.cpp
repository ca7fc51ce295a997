/*
 * Registers the One Key region with a validation pass of its own on top of the field checks.
 */
#include "settings/one_key/one_key_layout.h"

#include "image/regions.h"

namespace {

using namespace oneKey;

// The rules of a slot's list, call type and message follow its mode, read after its own check.
void validateOneKey(ImageBytes &image, const ImageBytes &defaults)
{
    // Each slot picks its checks by its mode. Digital allows list 0..64, call type 0..4 and
    // message 0..16. Analog allows list 0..16 and call type 0..4, and forces message to 0. Any
    // other mode forces all three to 0.
    for (int i = 0; i < kEntryCount; ++i) {
        switch (readField(image, mode.record(i))) {
        case kDigital:
            for (const FieldSpec *f : {&digitalList, &digitalCallType, &digitalMessage})
                validateField(image, defaults, f->record(i));
            break;
        case kAnalog:
            for (const FieldSpec *f : {&analogList, &analogCallType, &analogMessage})
                validateField(image, defaults, f->record(i));
            break;
        default:
            for (const FieldSpec *f : {&freeList, &freeCallType, &freeMessage})
                validateField(image, defaults, f->record(i));
            break;
        }
    }
}

constexpr const FieldSpec *kOneKeyFields[] = {&entry, &mode, &list, &callType, &message, &messageUseMask};
constexpr ImageField kOneKeyExtent[] = {region::oneKeyEntries, region::messageUseMask};

} // namespace

const RegionInfo oneKeyRegion{
    .name = "One Key",
    .extent = kOneKeyExtent,
    .fields = kOneKeyFields,
    .section = ValidationSection::Basic,
    .validate = validateOneKey,
};
