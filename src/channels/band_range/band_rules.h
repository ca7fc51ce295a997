#pragma once

#include "image/band_table.h"
#include "image/image.h"

#include <QString>

#include <array>
#include <cstdint>

// The frequency range dialog's table as values, and its rules: three bands of four limits (receive
// lower and upper, transmit lower and upper) in 10 Hz, 0 for an empty cell. Every limit stays
// within its band's fixed range, and the transmit pair within the receive pair.

using BandGrid = std::array<std::array<uint32_t, bandlimits::kLimitCount>, bandlimits::kBandCount>;

namespace bandcol {
enum : int { RxLower, RxUpper, TxLower, TxUpper };
}

// Band editing is unlocked by its access code for the rest of the run.
extern int g_bBandEditUnlocked;
// Whether text is the code that unlocks band editing (letter case aside, unless the build wants it).
bool bandEditCodeMatches(const QString &text);

// The image's band entries; a limit whose byte 3 is 0xFF or 0x00 is empty.
BandGrid readBandGrid(const ImageBytes &image);

// A cell's text (empty for 0) and the value of a typed text: 0 for an empty or unreadable text, and
// a number too long for the limits the largest value there is, which every band then refuses.
QString bandCellText(uint32_t value);
uint32_t bandCellValue(const QString &text);

// Brings each configured band (receive lower limit set) inside its fixed range with its receive
// pair in order and its transmit pair inside the receive pair; other bands stay as they are.
void NormalizeBands(BandGrid &grid);

// Commits text typed into the cell (band, limit). An empty transmit cell empties the transmit
// pair; an empty receive cell empties the band, unless it is the only configured one. A lower
// limit typed into an empty pair gives the whole fixed band; otherwise the value goes onto the
// raster and into the band (an inverted or outside lower limit becomes the band's lower end, an
// upper limit its upper end).
void CheckBandCell(BandGrid &grid, int band, int limit, const QString &text);

// The bands SaveBands would mark valid: those whose receive lower limit (after normalising) lies in
// their fixed band.
std::array<bool, bandlimits::kBandCount> validBands(BandGrid grid);
// Single work mode accepts one valid band only.
bool breaksSingleBandRule(const BandGrid &grid, bool dualMode);

// Normalises the grid and writes it into the image's band entries (empty cells as 00 00 00 00) and
// the receive limits and valid flags into the band table.
void SaveBands(BandGrid grid, ImageBytes &image, BandTable &bands);
