#pragma once

#include "image/region_info.h"

#include <QtGlobal>

#include <array>

// Key tab of the Basic page: long-press time and the side keys' function codes.
namespace key {

constexpr int kFunctionSlots = 16;

// The name of every key-function code, indexed by the code.
inline constexpr std::array<const char *, 34> kFunctionNames{
    QT_TRANSLATE_NOOP("Field", "None"),           QT_TRANSLATE_NOOP("Field", "VFO"),
    QT_TRANSLATE_NOOP("Field", "Backlight"),      QT_TRANSLATE_NOOP("Field", "Monitor"),
    QT_TRANSLATE_NOOP("Field", "Noise Ch Tmp delete"), QT_TRANSLATE_NOOP("Field", "Power"),
    QT_TRANSLATE_NOOP("Field", "Sql"),            QT_TRANSLATE_NOOP("Field", "Call records"),
    QT_TRANSLATE_NOOP("Field", "Key lock"),       QT_TRANSLATE_NOOP("Field", "Eme alarm"),
    QT_TRANSLATE_NOOP("Field", "Eme alarm open"), QT_TRANSLATE_NOOP("Field", "Repeat"),
    QT_TRANSLATE_NOOP("Field", "Contact"),        QT_TRANSLATE_NOOP("Field", "Area switch"),
    QT_TRANSLATE_NOOP("Field", "Encrypt"),        QT_TRANSLATE_NOOP("Field", "Scan"),
    QT_TRANSLATE_NOOP("Field", "Vox"),            QT_TRANSLATE_NOOP("Field", "Talk around"),
    QT_TRANSLATE_NOOP("Field", "One key call 1"), QT_TRANSLATE_NOOP("Field", "One key call 2"),
    QT_TRANSLATE_NOOP("Field", "One key call 3"), QT_TRANSLATE_NOOP("Field", "One key call 4"),
    QT_TRANSLATE_NOOP("Field", "One key call 5"), QT_TRANSLATE_NOOP("Field", "Message"),
    QT_TRANSLATE_NOOP("Field", "Channel type"),   QT_TRANSLATE_NOOP("Field", "Reverse"),
    QT_TRANSLATE_NOOP("Field", "Standby"),        QT_TRANSLATE_NOOP("Field", "Auto contact"),
    QT_TRANSLATE_NOOP("Field", "Work alone"),     QT_TRANSLATE_NOOP("Field", "Rewind"),
    QT_TRANSLATE_NOOP("Field", "Flashlight"),     QT_TRANSLATE_NOOP("Field", "1750 Signaling"),
    QT_TRANSLATE_NOOP("Field", "Record"),         QT_TRANSLATE_NOOP("Field", "Playback"),
};
constexpr uint8_t kNone = 0;
constexpr uint8_t kMonitor = 3;
constexpr uint8_t kFlashlight = 30;

// The functions a key can be given on the page, in the order its lists show them; the other codes
// can be held by the image but not chosen. Flashlight only where the company offers it.
inline constexpr std::array<uint8_t, 18> kChoiceCodes{0, 1, 2, 3, 5, 9, 11, 12, 14, 15, 16, 17, 23, 24, 25, 26, kFlashlight, 31};

// Tenths of a second.
inline constexpr FieldSpec longPressTime = checkRange(clamped(tenthsField("Long key(s)", {0x22B8, 1}, 5, 25, 10, 10)), 5, 25);
// Sixteen function codes, one per key press; the page edits eight of them.
inline constexpr FieldSpec functions = repeated(checkRange(rawField("Key function", {0x22C0, 1}, 0), 0, 35), kFunctionSlots, 1);

// The eight key presses the page edits: a function code; def is the key's default, shown for a code
// without a name and stored when the list names no function.
constexpr FieldSpec keyField(const char *label, uint16_t addr, uint16_t def)
{
    return listField(label, {addr, 1}, kFunctionNames, def, def);
}
inline constexpr FieldSpec sk1Short = keyField(QT_TRANSLATE_NOOP("Field", "SK1 short"), 0x22C2, 5);    // "Power"
inline constexpr FieldSpec sk1Long = keyField(QT_TRANSLATE_NOOP("Field", "SK1 long"), 0x22C3, 0);
inline constexpr FieldSpec sk2Short = keyField(QT_TRANSLATE_NOOP("Field", "SK2 short"), 0x22C4, 6);    // "Sql"
inline constexpr FieldSpec sk2Long = keyField(QT_TRANSLATE_NOOP("Field", "SK2 long"), 0x22C5, 0);
inline constexpr FieldSpec p1Short = keyField(QT_TRANSLATE_NOOP("Field", "P1 short"), 0x22C8, 12);     // "Contact"
inline constexpr FieldSpec p1Long = keyField(QT_TRANSLATE_NOOP("Field", "P1 long"), 0x22C9, 0);
inline constexpr FieldSpec p2Short = keyField(QT_TRANSLATE_NOOP("Field", "P2 short"), 0x22CA, 29);     // "Rewind"
inline constexpr FieldSpec p2Long = keyField(QT_TRANSLATE_NOOP("Field", "P2 long"), 0x22CB, 0);

} // namespace key

extern const RegionInfo keyRegion;
