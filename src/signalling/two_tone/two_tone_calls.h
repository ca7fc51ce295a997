#pragma once

#include "image/image.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

// The rules of the 2-tone page as plain functions: the decode format lists, and the call list as
// rows of values. The page maps its controls onto them.
namespace twoTone {

// ---- Decode formats ---------------------------------------------------------------------------

// The code of the exactly matching name, 0 when none matches; the name of a code, "None" for a
// code that is not in the table. The names are the lists' texts.
uint8_t FormatCodeFromName(const QString &name);
QString FormatNameFromCode(uint8_t code);

// The entries of the format list of decode d (0-based) while the four decodes have chosen the
// given names (empty: no selection): every format but "None" in decode 1, and none of the formats
// chosen in the other decodes ("None" may be chosen in several).
QStringList formatListEntries(int d, const std::array<QString, 4> &chosen);

// ---- The call list ----------------------------------------------------------------------------

// A call as a row of the list shows it; first tone 0 is an empty row. Tones in tenths of a hertz,
// a second tone of 0 is none.
struct TwoToneCall
{
    uint16_t first = 0;
    uint16_t second = 0;
    bool single = false;
    int system = 1;
    QString alias;

    bool empty() const { return first == 0; }
    bool operator==(const TwoToneCall &) const = default;
};
using TwoToneCalls = std::array<TwoToneCall, 16>;

// A tone word of 0 or 0xFFFF is no tone; so is a first tone that leaves the row empty.
TwoToneCalls readCalls(const ImageBytes &image);
// Empty rows as FF FF FF FF 00 01 FF FF with an alias of 0xFF; a call without a second tone
// stores 0xFFFF there.
void writeCalls(ImageBytes &image, const TwoToneCalls &calls);

// The system byte of a call, and the system number it shows (any byte shows a number).
uint8_t callSystemByte(int system);
int callSystemOfByte(uint8_t b);

// "%.1f" of a tone in tenths; empty for 0.
QString toneText(uint16_t tone);
// A typed tone: its tenths, truncated, 0 kept as no tone, others held within 288.0..3106.0 Hz.
uint16_t typedTone(const QString &text);

// The format cell ("Double", "Single") and whether a row uses its second tone; an empty row does.
QString formatText(const TwoToneCall &call);
bool UsesSecondTone(const TwoToneCall &call);

// The commits of the call list's editors into row number r (1..16) at column col (1 First,
// 2 Second, 3 Format, 4 System, 5 Alias).
enum CallColumn { kFirstCol = 1, kSecondCol, kFormatCol, kSystemCol, kAliasCol };
TwoToneCall commitCallTone(TwoToneCall call, int r, int col, const QString &text);
TwoToneCall commitCallFormat(TwoToneCall call, bool single);
TwoToneCall commitCallSystem(TwoToneCall call, int system);
TwoToneCall commitCallAlias(TwoToneCall call, const QString &text);
// Whether the editor of a column opens on a row (the second tone of a single-tone call does not,
// unless the build's rules say so).
bool callCellEditable(const TwoToneCall &call, int col);

} // namespace twoTone
