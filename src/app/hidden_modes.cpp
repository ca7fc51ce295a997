/*
 * Stores the two hidden mode flags, scrambled with the settings key, and trims the band entries
 * when single work mode is confirmed.
 */
#include "app/hidden_modes.h"

#include "app/app_globals.h"

bool SaveProfessionMode(bool profession)
{
    g_bProfessionMode = profession ? 1 : 0;
    return g_IniFile.WriteString(QStringLiteral("Setup"), QStringLiteral("Profession"),
                                 ScrambleIniValue(profession ? kProfessionCode : kAmateurCode, g_wIniKey));
}

bool SaveWorkMode(bool dual)
{
    g_bDualMode = dual ? 1 : 0;
    return g_IniFile.WriteString(QStringLiteral("Setup"), QStringLiteral("Daul"),
                                 ScrambleIniValue(dual ? kDualCode : kSingleCode, g_wIniKey));
}

bool eraseBandsForSingleMode(ImageBytes &image, const BandTable &bands)
{
    // The third band is preferred over the first, and the second band is never the one kept. With
    // validity {false, true, true}, index 2 stays and indexes 0 and 1 are erased.
    int keep = -1;
    if (bands.valid[2])
        keep = 2;
    else if (bands.valid[0])
        keep = 0;
    if (keep < 0)
        return false;
    for (int b = 0; b < bandlimits::kBandCount; ++b)
        if (b != keep)
            fillField(image, bandlimits::entry(b), 0xFF);
    return true;
}
