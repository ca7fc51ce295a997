#pragma once

#include "image/band_table.h"
#include "image/encodings.h"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

// The one rule by which the channel editors (the channel list, the channel edit dialog and the
// VFO page) take a typed frequency.

// A frequency brought onto the configured bands and the raster: a value outside every configured
// band (0, an unreadable text and a number too large to store included) becomes the lower limit
// of the first configured band; a value on neither the 2.5 kHz nor the 6.25 kHz raster is then
// rounded down onto the 5 kHz or 6.25 kHz raster. With no band configured there is no lower
// limit to fall back on: the typed value is kept (rounded), and nothing comes back when it cannot
// be stored at all.
std::optional<uint32_t> bandedFrequency(std::optional<uint32_t> typed, const BandTable &bands);

// The same for typed text ("145.0125"); the text reads as textToFrequency reads it.
std::optional<uint32_t> bandedFrequencyText(QStringView typed, const BandTable &bands);

// Whether a frequency fits the 8 digits of a record field.
constexpr bool isStorableFrequency(uint32_t f) { return f <= kMaxBcdFrequency; }
