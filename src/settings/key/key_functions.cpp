/*
 * Maps key function codes to names and back through the current variant's KeyRules, and decides
 * which functions and rows a company index may offer. The press table pairs each field with its
 * picture. Each short press sits at an even index with its long press right after it, and the last
 * four entries are panel keys. englishKeyRules supplies the default names and checks: Flashlight
 * is offered only to odd company indexes, and panel rows only when bit 1 is set.
 */
#include "settings/key/key_functions.h"

#include "image/field_value.h"
#include "settings/key/key_layout.h"
#include "variants/variant.h"

namespace {

constexpr KeyPress kPresses[] = {
    {&key::sk1Short, KeyPicture::Sk1, false}, {&key::sk1Long, KeyPicture::Sk1, false},
    {&key::sk2Short, KeyPicture::Sk2, false}, {&key::sk2Long, KeyPicture::Sk2, false},
    {&key::p1Short, KeyPicture::P1, true},    {&key::p1Long, KeyPicture::P1, true},
    {&key::p2Short, KeyPicture::P2, true},    {&key::p2Long, KeyPicture::P2, true},
};

bool englishOffersChoice(uint8_t code, int companyIndex) { return code != key::kFlashlight || (companyIndex & 1) != 0; }
bool englishOffersPanelRows(int companyIndex) { return (companyIndex & 2) != 0; }

const KeyRules &rules() { return variant().keyRules(); }

// Guards every lookup into the name list, so a negative code or one past the end has no name.
bool hasName(int code) { return code >= 0 && code < int(KeyFunctionNames().size()); }

QString nameOf(int code) { return QString::fromUtf8(KeyFunctionNames()[std::size_t(code)]); }

} // namespace

const KeyRules &englishKeyRules()
{
    static const KeyRules en{key::kFunctionNames, key::kChoiceCodes, englishOffersChoice, englishOffersPanelRows};
    return en;
}

std::span<const char *const> KeyFunctionNames() { return rules().names; }

QString FunctionNameFromCode(int code, int defaultCode)
{
    if (hasName(code))
        return nameOf(code);
    // For example, a code past the end of the list with default 0 gives the name of code 0.
    return hasName(defaultCode) ? nameOf(defaultCode) : QString();
}

int FunctionCodeFromName(const QString &name, int defaultCode)
{
    const auto names = KeyFunctionNames();
    // Linear search by exact name, so with a duplicate name the lower code wins.
    for (std::size_t code = 0; code < names.size(); ++code)
        if (name == QString::fromUtf8(names[code]))
            return int(code);
    return defaultCode;
}

QStringList keyFunctionChoices(int companyIndex)
{
    QStringList names;
    // Follows the order of choiceCodes, not code order, and skips codes that have no name.
    for (uint8_t code : rules().choiceCodes)
        if (hasName(code) && rules().offersChoice(code, companyIndex))
            names << nameOf(code);
    return names;
}

bool keyPanelRowsOffered(int companyIndex) { return rules().offersPanelRows(companyIndex); }

QString PairMonitor(const QString &field, const QString &partner)
{
    // For example, field "Power" with partner "Monitor" returns "None", and field "Monitor"
    // returns "Monitor" whatever the partner holds.
    const QString monitor = nameOf(key::kMonitor);
    if (field == monitor)
        return monitor;
    if (partner == monitor)
        return nameOf(key::kNone);
    return partner;
}

QString longPressTextToLoad(uint8_t stored)
{
    const FieldSpec &f = key::longPressTime;
    // Both bounds are inclusive, so min and max themselves load as stored.
    const bool takes = stored >= f.min && stored <= f.max;
    return fieldNumberText(f, takes ? stored : uint16_t(f.def));
}

QString keyPictureFile(KeyPicture picture)
{
    // Indexed by the KeyPicture value, so this list has to follow the enum's order.
    static const char *const files[kKeyPictureCount] = {"FRONT.bmp", "SK1.bmp", "SK2.bmp", "P1.bmp", "P2.bmp"};
    return QString::fromLatin1(files[int(picture)]);
}

std::span<const KeyPress> keyPresses() { return kPresses; }
