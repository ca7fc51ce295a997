#include "settings/option/lock_list.h"

#include "settings/option/option_layout.h"

namespace {

using namespace options;

constexpr LockBox kBoxes[] = {
    {&lockPtt, false, false}, {&lockSk1, false, false}, {&lockSk2, false, false}, {&lockSk3, false, true},
    {&lockTk, false, true},   {&lockP1, true, false},   {&lockP2, true, false},   {&lockP3, false, true},
    {&lockP4, false, true},   {&lockKeypad, false, false}, {&lockKnobs, false, false},
};

constexpr int kAutoLock = 2;

} // namespace

std::span<const LockBox> lockBoxes() { return kBoxes; }

bool lockBoxOffered(const LockBox &box, int companyIndex)
{
    if (box.neverShown)
        return false;
    return !box.panelKey || (companyIndex & 2) != 0;
}

bool autoLockTimeApplies(int keyLockIndex) { return keyLockIndex == kAutoLock; }
