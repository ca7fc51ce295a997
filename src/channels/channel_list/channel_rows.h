#pragma once

#include "channels/channel_record.h"
#include "image/image.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

// The channel list as rows of values: the grid of the Channel page shows one row per channel, and
// the rows are the page's working copy of the records between a load and a store; the grid cells
// only show texts derived from them. Everything here is free of widgets, so the rules of the list
// (what a row shows, what a store writes, what an edit does to a row) are testable alone.

namespace chcol {
enum : int { Num, Rx, Tx, Type, RxTone, TxTone, Power, Bandwidth, Scan, Alias, Count };
}
constexpr int kChannelColumns = chcol::Count;

// One channel of the list: its record as loaded and edited, and its alias. No record: the channel
// is not in use, and the row shows empty. Of the record the list edits the frequencies, tones,
// type, power, bandwidth and scan; a store takes every other field from the image.
struct ChannelRow
{
    std::optional<ChannelRecord> record;
    QString alias;

    bool isEmpty() const { return !record; }
    friend bool operator==(const ChannelRow &, const ChannelRow &) = default;
};

// The texts a row shows, by column; column 0 (the channel number) stays empty here. An empty row
// shows nothing; a filled row shows every column, except that a transmit frequency the record
// marks absent shows empty.
using ChannelRowTexts = std::array<QString, kChannelColumns>;
QString channelCellText(const ChannelRow &row, int col);
ChannelRowTexts channelRowTexts(const ChannelRow &row);

struct ChannelColumnInfo
{
    const char *header;
    int width;   // twips
};
const ChannelColumnInfo &channelColumnInfo(int col);
QString channelColumnHeader(int col);

// The entries of the list columns, in stored-code order.
QStringList channelTypeTexts();   // "Analog", "Digit", "Auto(Digit)", "Auto(Ana)"
QStringList powerTexts();         // "Low", "High"
QStringList bandwidthTexts();     // "Wide", "Middle", "Narrow", "S-narrow"
QStringList scanTexts();          // "Add", "Delete"
// The entries a list column offers; empty for the other columns.
QStringList listTextsForColumn(int col);
// The entry of a list column the row's value is (-1 for an empty row or another column).
int listIndexOf(const ChannelRow &row, int col);

// Channel numbers of the first column: "001".."256".
QString channelNumberText(int n);

// A digital-only row ("Digit"): tones and bandwidth do not apply, and their cells are shaded.
bool isDigitRow(const ChannelRow &row);
constexpr bool isDigitShadedColumn(int col) { return col == chcol::RxTone || col == chcol::TxTone || col == chcol::Bandwidth; }

// ---- Image <-> rows ---------------------------------------------------------------------------

// The row of channel n (1..256). A receive byte 3 of 0xFF or 0x00 gives an empty row; a transmit
// byte 3 of 0xFF or 0x00 gives no transmit frequency.
ChannelRow readChannelRow(const ImageBytes &image, int n);

// Stores row n into channel n and its alias. An empty row writes the empty-channel record; a
// filled row writes the fields the list edits (plus shift and offset derived from the two
// frequencies; no transmit frequency writes FF FF FF FF and counts as 0 there), corrects squelch
// mode and busy lock that need a tone or signal the channel lacks, and keeps every other field
// as the image holds it. A channel that was not in use starts from the empty-channel record, not
// from whatever bytes it held. A frequency that 8 digits cannot hold leaves its bytes as they were.
void writeChannelRow(ImageBytes &image, int n, const ChannelRow &row);

// The receive lower and upper limits of the three band entries into the band table, as the
// list's load does (no validity flags, no status text). Returns whether the table changed.
bool loadBandLimitsForChannelList(const ImageBytes &image);

// ---- Editing rules ------------------------------------------------------------------------------

enum class CellEditor { None, Frequency, List, Tone, Alias };
CellEditor editorForColumn(int col);

// The column whose editor opens when the user edits (row, col): an empty row only takes a
// receive frequency; tone and bandwidth open only on rows of a type other than "Digit".
// -1 when nothing opens.
int editableColumn(const ChannelRow &row, int col);

// The index of text in a list by exact match; -1 when the list does not hold it.
int exactListIndex(const QStringList &list, const QString &text);

// A typed frequency brought onto the bands and the raster, as the frequency editor commits it:
// 0 (also an empty or unreadable text) gives the empty text; a value outside every configured
// band becomes the lower limit of the first configured band; a value on neither the 2.5 kHz nor
// the 6.25 kHz raster is rounded down onto the 5 kHz or 6.25 kHz raster. Nothing when the entry
// cannot be taken at all (out of every band, no band configured and too large to store).
std::optional<QString> normaliseTypedFrequency(const QString &typed);

enum class RowChange { None, Edited, Created, Deleted };

// What committing typed text into the Rx or Tx cell of row r does to the row (see the help of
// the page: new channels, deletion, one frequency following the other into its band). On
// Deleted the caller resets the channel in the image at once.
RowChange commitFrequency(ChannelRow &row, int r, int col, const QString &typed);

// The tone a tone editor's text commits: the normalised tone; nothing on an empty row or for a
// text the normaliser refuses (the cell keeps its tone).
std::optional<ToneCode> committedTone(const ChannelRow &row, const QString &typed);
// Commits entry index of a list column into the row; false (row unchanged) on an empty row, for
// no entry or another column.
bool applyListChoice(ChannelRow &row, int col, int index);
// Commits an alias editor's text; false (row unchanged) on an empty row.
bool applyAlias(ChannelRow &row, const QString &alias);
