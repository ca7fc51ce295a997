/*
 * Holds the Option page's lock boxes in bit order and decides which ones a build offers. The
 * English rules drop boxes marked neverShown and offer panel keys only when the company index has
 * bit value 2 set. lockBoxOffered asks the active variant's rules for each box.
 */
#include "settings/option/lock_list.h"

#include "settings/option/option_layout.h"
#include "variants/variant.h"

namespace {

using namespace options;

// The order follows the bits: 0x2286 bits 0 to 4, then 0x2287 bits 0 to 5. SK3, TK, P3 and P4 are
// never shown; P1 and P2 are the panel keys.
constexpr LockBox kBoxes[] = {
    {&lockPtt, false, false}, {&lockSk1, false, false}, {&lockSk2, false, false}, {&lockSk3, false, true},
    {&lockTk, false, true},   {&lockP1, true, false},   {&lockP2, true, false},   {&lockP3, false, true},
    {&lockP4, false, true},   {&lockKeypad, false, false}, {&lockKnobs, false, false},
};

// The index of "Auto" in the key lock list.
constexpr int kAutoLock = 2;

bool englishOffersLockBox(const LockBox &box, int companyIndex)
{
    if (box.neverShown)
        return false;
    // For example, company index 3 offers P1 (3 & 2 is 2), but index 1 does not.
    return !box.panelKey || (companyIndex & 2) != 0;
}

} // namespace

const OptionRules &englishOptionRules()
{
    // "25.5": the Vox delay's four characters.
    static const OptionRules en{englishOffersLockBox, 4};
    return en;
}

std::span<const LockBox> lockBoxes() { return kBoxes; }

bool lockBoxOffered(const LockBox &box, int companyIndex) { return variant().optionRules().offersLockBox(box, companyIndex); }

bool autoLockTimeApplies(int keyLockIndex) { return keyLockIndex == kAutoLock; }
