#pragma once

#include <QStringList>

#include <array>
#include <span>

// What the builds' channel pages differ in: the lists of the channel editors (the channel edit
// dialog, the VFO page and the channel grid) and the rules that build them, the channel grid's
// cell events, and the access row of the Frequency range dialog. Each build's variant gives one
// table of each; the English tables are here. The texts of a table are the texts the lists show
// (through the translation) and the texts the rules compare: the no-tone text, above all, is
// compared with what the user typed into a tone field.

// The entries of a list as it shows them: each text translated in the given context.
QStringList translatedTexts(const char *context, std::span<const char *const> texts);

struct ChannelListRules
{
    const char *none;                          // no tone; the first entry of the lists of choices
    const char *off;                           // the signal systems before any channel was loaded
    std::span<const char *const> signalTypes;  // by stored code: none, DTMF, 2 Tone, 5 Tone
    std::span<const char *const> analogBusy;   // by stored code; the last needs a tone
    std::span<const char *const> digitalBusy;  // by stored code
    std::span<const char *const> pttIds;       // by stored code; the last is the 5-tone ID
    // By signal type: how many decode systems the list offers after "None"; -1: not even "None".
    std::array<int, 4> signalSystems;
    // Whether the 5-tone PTT ID is offered only while a 5-tone system is chosen (else always).
    bool pttIdFollowsSignal;
    // Whether the analog busy lock may wait for the tone, with these tones present.
    bool (*offersToneBusyLock)(bool rxTone, bool txTone);
};

struct ChannelGridRules
{
    bool marksCurrentCell;      // the current cell's text shows red
    bool highlightsByPointer;   // entering a cell highlights the row when the pointer is on the labels
    bool commitsOnScroll;       // scrolling commits the open editor (else it stays open where it was)
    bool focusesGridToCommit;   // a load or store commits the open editor by focusing the grid
};

struct BandDialogRules
{
    bool accessRowOnKey;        // F11 shows the access row and a good code hides it; else it always shows
    bool accessEditTakesKeys;   // Enter in the access edit checks the code and Escape there closes
};

const ChannelListRules &englishChannelListRules();
const ChannelGridRules &englishChannelGridRules();
const BandDialogRules &englishBandDialogRules();

// This build's tables (the variant's).
const ChannelListRules &channelListRules();
const ChannelGridRules &channelGridRules();
const BandDialogRules &bandDialogRules();
