/*
 * Builds the English rule tables for the channel pages and forwards the build-wide accessors to
 * the active variant. The texts are only marked with QT_TRANSLATE_NOOP, so the tables hold the
 * untranslated strings the rules compare. They are translated only when translatedTexts turns them
 * into list entries.
 */
#include "channels/channel_rules.h"

#include "variants/variant.h"

#include <QCoreApplication>

QStringList translatedTexts(const char *context, std::span<const char *const> texts)
{
    QStringList out;
    // One translated entry per text, in the given order, so a list index equals the stored code
    // the text belongs to.
    out.reserve(qsizetype(texts.size()));
    for (const char *t : texts)
        out << QCoreApplication::translate(context, t);
    return out;
}

namespace {

const char *const kSignalTypeTexts[] = {QT_TRANSLATE_NOOP("ChannelForm", "None"), QT_TRANSLATE_NOOP("ChannelForm", "DTMF"),
                                        QT_TRANSLATE_NOOP("ChannelForm", "2 Tone"),
                                        QT_TRANSLATE_NOOP("ChannelForm", "5 Tone")};
const char *const kAnalogBusyTexts[] = {QT_TRANSLATE_NOOP("ChannelForm", "Off"), QT_TRANSLATE_NOOP("ChannelForm", "Carrier"),
                                        QT_TRANSLATE_NOOP("ChannelForm", "CTC/DCS")};
const char *const kDigitalBusyTexts[] = {QT_TRANSLATE_NOOP("ChannelForm", "Off"), QT_TRANSLATE_NOOP("ChannelForm", "Carrier"),
                                         QT_TRANSLATE_NOOP("ChannelForm", "Color code")};
const char *const kPttIdTexts[] = {QT_TRANSLATE_NOOP("ChannelForm", "None"), QT_TRANSLATE_NOOP("ChannelForm", "PTT ID 1"),
                                   QT_TRANSLATE_NOOP("ChannelForm", "PTT ID 2"), QT_TRANSLATE_NOOP("ChannelForm", "PTT ID 3"),
                                   QT_TRANSLATE_NOOP("ChannelForm", "PTT ID 4"), QT_TRANSLATE_NOOP("ChannelForm", "5 Tone")};

// The busy lock that waits for the tone needs a receive tone to wait for.
bool englishOffersToneBusyLock(bool rxTone, bool) { return rxTone; }

} // namespace

const ChannelListRules &englishChannelListRules()
{
    // A function-local static is built on the first call and lives to exit, so the returned
    // reference stays valid. signalSystems {0, -1, 4, 4} reads by signal type: None offers "None"
    // alone, DTMF not even "None", and 2 Tone and 5 Tone offer four systems after "None".
    static const ChannelListRules en{
        QT_TRANSLATE_NOOP("ChannelForm", "None"),
        QT_TRANSLATE_NOOP("ChannelForm", "Off"),
        kSignalTypeTexts,
        kAnalogBusyTexts,
        kDigitalBusyTexts,
        kPttIdTexts,
        {0, -1, 4, 4},
        true,
        englishOffersToneBusyLock,
    };
    return en;
}

const ChannelGridRules &englishChannelGridRules()
{
    // In field order: the current cell is marked red, the pointer does not highlight rows,
    // scrolling commits the editor, and a load or store focuses the grid to commit.
    static const ChannelGridRules en{true, false, true, true};
    return en;
}

const BandDialogRules &englishBandDialogRules()
{
    static const BandDialogRules en{true, true};
    return en;
}

// Each call asks variant() for its tables, so the English getters above matter here only through
// what a variant returns.
const ChannelListRules &channelListRules() { return variant().channelListRules(); }
const ChannelGridRules &channelGridRules() { return variant().channelGridRules(); }
const BandDialogRules &bandDialogRules() { return variant().bandDialogRules(); }
