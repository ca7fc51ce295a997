#pragma once

#include "channels/channel_record.h"
#include "image/band_table.h"
#include "image/image.h"

#include <QString>
#include <QStringList>

#include <vector>

// The channel fields that the channel edit dialog and the VFO page share, as plain values: what
// their lists offer, how the dependent lists follow each other, and how a record loads into the
// fields and is stored from them. The windows only show a ChannelForm and read it back.

// A list as the user sees it: its entries and the selected one (-1: none).
struct ListChoice
{
    QStringList entries;
    int selected = -1;

    QString text() const { return selected >= 0 && selected < entries.size() ? entries[selected] : QString(); }
    friend bool operator==(const ListChoice &, const ListChoice &) = default;
};

// A list whose entries stand for values (contacts, keys, group lists, colour codes).
struct ValueList
{
    QStringList texts;
    std::vector<int> values;

    void add(const QString &text, int value)
    {
        texts << text;
        values.push_back(value);
    }
    // The entry carrying value, -1 when none does.
    int indexOf(int value) const;
    // The value of entry index; none for no entry.
    int valueAt(int index, int none) const;
};

namespace chform {
// The entries of the fixed lists, in stored-code order.
QStringList dialogChannelTypeTexts();   // "Analog", "Digital", "Auto(Digit)", "Auto(Ana)"
QStringList displayModeTexts();         // "Channel number", "Channel name"
QStringList signalTypeTexts();          // "None", "DTMF", "2 Tone", "5 Tone"
QStringList analogBusyTexts();          // "Off", "Carrier", "CTC/DCS"
QStringList digitalBusyTexts();         // "Off", "Carrier", "Color code"
QStringList pttIdTexts();               // "None", "PTT ID 1".."PTT ID 4", "5 Tone"
QString offText();                      // the signal system list before any channel was loaded
QString autoText();                     // colour code 255
QString noneText();                     // no contact, key or group list
} // namespace chform

// ---- The dependent lists ------------------------------------------------------------------------

// s + 2 t: s = 1 unless signal type 0 ("None") is selected (no selection counts as a signal), t = 1
// unless the receive tone reads "None" (an empty text counts as a tone).
int ToneSignalState(int signalType, const QString &rxTone);
// The squelch modes the state allows: 0 "Carrier"; 1 "Carrier", "Signal"; 2 "Carrier", "Tone"; 3 all
// five. The remembered mode stays selected when the list still holds it (exact text), else entry 0.
ListChoice FillSqlModeList(int toneSignalState, const QString &remembered);
// "Off", "Carrier", and "CTC/DCS" where the tones allow it (in the English build unless the receive
// tone reads "None"); the remembered entry stays selected when the list still has it, else entry 0.
ListChoice FillBusyLockList(const QString &rxTone, const QString &txTone, int remembered);
// Whether "CTC/DCS" may be chosen with these tones present: the busy list and the channel grid's
// store agree on it.
bool offersToneBusyLock(bool rxTone, bool txTone);
// The decode systems of a signal type: "None", then "1".."n" as the build offers them (English:
// 4 for 2 Tone and 5 Tone; "None" alone for None; no entry at all for DTMF, whose stored system is
// then 0). Nothing is selected.
ListChoice FillSignalSystemList(int signalType);
// "5 Tone" is offered while the signal type is 5 Tone and a system (1 or more) is selected: it is
// appended when missing (the selection stays), and removed when no longer allowed, which selects
// "None". A build whose PTT ID list does not follow the signal keeps the list as it is.
ListChoice UpdatePttIdList(ListChoice pttId, int signalType, int signalSystem);

// ---- The form -----------------------------------------------------------------------------------

// The lists built from other regions of the image: contacts in display order (each carrying its
// contact number), the key slots holding a key, the group lists in use, and the colour codes.
struct ChannelFormLists
{
    ValueList contacts;      // "None" 0, then the names, value k + 1
    ValueList encryptKeys;   // "None" 0, then "%d" of each present key
    ValueList groupLists;    // "None" 0, then "%d" of each present list
    ValueList colorCodes;    // "Auto" 255, then "0".."63"
};
ChannelFormLists readChannelFormLists(const ImageBytes &image);

// What the channel controls show. List fields hold the selected entry (-1: none).
struct ChannelForm
{
    bool inUse = true;          // the dialog disables and empties the fields of a channel not in use
    QString rx, tx, alias;
    QString rxTone, txTone;
    int channelType = -1;
    int power = -1;             // 0 Low, 1 High
    int displayMode = -1;
    int bandwidth = -1;
    int signalType = -1;
    int digitalBusy = -1;
    bool scan = false, reverse = false, talkAround = false;
    ListChoice sqlMode, analogBusy, signalSystem, pttId;
    int contact = -1, encryptKey = -1, groupList = -1, rxColor = -1, txColor = -1;
    int lastSignalType = -1;    // the signal type the dependent lists were last built for
    QString lastRx;             // the receive text of the last load or receive commit; empty: not in use
    QString lastTx;             // the transmit text of the last load or commit
    QString lastRxTone, lastTxTone;   // the tone texts of the last load or commit

    friend bool operator==(const ChannelForm &, const ChannelForm &) = default;
};

// The lists as the dialog sets them up, before any channel is loaded.
ChannelForm initialChannelForm();

// Loads record r (its frequencies as the editors show them: nothing for byte 3 of 0xFF or 0x00)
// into the form, rebuilding the dependent lists. Every list selects the stored value exactly; a
// value the list does not hold selects entry 0 ("None", "Off", "Auto" where the list has them).
void loadChannelForm(ChannelForm &f, const ChannelRecord &r, const QString &alias, const ChannelFormLists &lists);
// The shown frequencies of a record: nothing when byte 3 is 0xFF or 0x00.
ChannelRecord shownChannelRecord(const uint8_t *rec);

// Stores the form's channel fields into r: frequencies (no transmit text: absent; a text that does
// not read as a storable frequency keeps the record's), tones, type (1 when none is selected),
// scan, display mode, power (1 when none), bandwidth, talk around, reverse, signal type, squelch,
// busy locks, signal system, PTT ID, contact (0xFF when none is selected), key, group list and
// colour codes. Offset, offset direction, step and VFO scan range stay as r holds them.
void storeChannelForm(const ChannelForm &f, const ChannelFormLists &lists, ChannelRecord &r);

// The groups a channel type offers: the analog settings for every type but "Digital", the digital
// ones for every type but "Analog"; none while no type is selected.
bool analogGroupEnabled(int channelType);
bool digitalGroupEnabled(int channelType);

// ---- What the user's changes do -------------------------------------------------------------------

// A tone field left: its text normalised (an emptied field reads "None"; a text the normaliser
// refuses gives the field's previous tone back), then the squelch and busy lists rebuilt. Nothing
// while the receive field is empty.
void commitTone(ChannelForm &f, bool receive);
// A signal type chosen (by mouse, keyboard or wheel): when it differs from the one the lists were
// built for, the systems are rebuilt with entry 0 selected, then the PTT IDs and squelch modes.
void signalTypeChanged(ChannelForm &f);
void signalSystemChanged(ChannelForm &f);
// Reverse and talk around exclude each other.
void reverseClicked(ChannelForm &f);
void talkAroundClicked(ChannelForm &f);

// The dialog's fields of a channel not in use: everything empty and unselected.
void clearChannelForm(ChannelForm &f);

// The values a channel the dialog creates starts with (a receive frequency typed into a channel not
// in use); the dependent lists are rebuilt for them.
void applyNewChannelDefaults(ChannelForm &f, int channel, const ChannelFormLists &lists);

// The receive field of the channel edit dialog left. A frequency is brought onto the bands and the
// raster; the transmit frequency follows it into another band; a channel not in use is created
// with the defaults. An emptied field empties the channel, except channel 1, which keeps its
// frequency.
void commitDialogRx(ChannelForm &f, int channel, const ChannelFormLists &lists, const BandTable &bands);
// The transmit field of the channel edit dialog left (only while the channel is in use): onto the
// bands and the raster, the receive frequency following into another band. An emptied field gets
// the previous transmit frequency back.
void commitDialogTx(ChannelForm &f, const BandTable &bands);

// ---- Channel numbers of the dialog ----------------------------------------------------------------

// A channel number typed into the number field, kept within 1..256.
int clampChannelNumber(int n);
// The up-down control: one step from n; past either end it wraps (1 down gives 256, 256 up gives 1).
int steppedChannelNumber(int n, int delta);
