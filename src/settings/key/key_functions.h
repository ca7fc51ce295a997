#pragma once

#include "image/field_spec.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <span>

// The key-function vocabulary and the Key page's rules, as plain functions of names and codes.
// Names are the untranslated entries of KeyFunctionNames; the page shows their translations.

// What the builds' Key pages differ in: the vocabulary (the names compared are the names listed),
// the functions offered, and which feature tests of [Setup] CompanyIndex decide the rows.
struct KeyRules
{
    std::span<const char *const> names;        // KeyFunctionNames, by code (UTF-8)
    std::span<const uint8_t> choiceCodes;      // the functions each list offers, in order
    bool (*offersChoice)(uint8_t code, int companyIndex);
    bool (*offersPanelRows)(int companyIndex);  // the P1 and P2 rows
};
// The rules of the English build.
const KeyRules &englishKeyRules();

// The name of every key-function code, indexed by the code.
std::span<const char *const> KeyFunctionNames();

// The name of code; for a code without a name, the name of defaultCode (empty when that has none
// either).
QString FunctionNameFromCode(int code, int defaultCode);
// The first code whose name equals name exactly; defaultCode when none does (an empty name too).
int FunctionCodeFromName(const QString &name, int defaultCode);

// The names each key's list offers, in order (in the English build Flashlight only with feature
// bit 0).
QStringList keyFunctionChoices(int companyIndex);
// Whether the P1 and P2 rows are offered (in the English build with feature bit 1).
bool keyPanelRowsOffered(int companyIndex);

// A short and a long press share Monitor: the partner's name after field changed to the name
// given. Monitor on one press sets it on the other; a partner left with Monitor alone gets None.
QString PairMonitor(const QString &field, const QString &partner);

// The long-press time as the page shows it for the stored byte: a time the radio cannot take
// shows the default.
QString longPressTextToLoad(uint8_t stored);

// The pictures the page shows while a key's field has the focus.
enum class KeyPicture { Front, Sk1, Sk2, P1, P2 };
constexpr int kKeyPictureCount = 5;
// The file of a picture in the picture folder.
QString keyPictureFile(KeyPicture picture);

// The eight key presses of the page, in order: SK1 short, SK1 long, SK2 short, SK2 long, P1 short,
// P1 long, P2 short, P2 long. A short press at an even index is paired with the long press after it.
struct KeyPress
{
    const FieldSpec *field;
    KeyPicture picture;
    bool panelKey;   // a P1/P2 row
};
std::span<const KeyPress> keyPresses();
constexpr int pairedPress(int index) { return index ^ 1; }
