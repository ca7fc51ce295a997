#pragma once

#include "image/field_spec.h"

#include <span>

// The keys of the Option page's lock list, one check box each, in the order of their bits. Every
// box is loaded and stored, shown or not: a hidden box keeps the state it was loaded with.
struct LockBox
{
    const FieldSpec *field;
    bool panelKey;    // P1, P2: shown with feature bit 1
    bool neverShown;  // keys this radio does not have
};
std::span<const LockBox> lockBoxes();

// What the builds' Option pages differ in: which lock boxes [Setup] CompanyIndex offers, and how
// many characters the Vox delay takes.
struct OptionRules
{
    bool (*offersLockBox)(const LockBox &box, int companyIndex);
    int voxDelayChars;
};
// The rules of the English build: P1 and P2 with feature bit 1, the keys the radio lacks never.
const OptionRules &englishOptionRules();

// Whether the page offers box, by [Setup] CompanyIndex.
bool lockBoxOffered(const LockBox &box, int companyIndex);

// Whether the auto lock time applies: only when the key lock is automatic.
bool autoLockTimeApplies(int keyLockIndex);
