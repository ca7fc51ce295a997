/*
 * Takes a typed frequency onto the configured bands first and the raster second.
 */
#include "channels/frequency_entry.h"

#include "image/encodings.h"

std::optional<uint32_t> bandedFrequency(std::optional<uint32_t> typed, const BandTable &bands)
{
    if (!typed || bands.findBand(int(*typed)) < 0) {
        if (const std::optional<int> low = bands.firstBandLow())
            typed = uint32_t(*low);
        else if (!typed)
            return std::nullopt;
    }
    uint32_t f = *typed;
    // A value on either raster is kept as typed; for example, 14501250 % 250 == 0, so it passes
    // unrounded.
    if (f % 250 != 0 && f % 625 != 0)
        RoundToRaster(f);
    return f;
}

std::optional<uint32_t> bandedFrequencyText(QStringView typed, const BandTable &bands)
{
    return bandedFrequency(textToFrequency(typed), bands);
}
