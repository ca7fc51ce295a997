/*
 * Turns decoded channel records into the editor form and back, and keeps the form's dependent
 * lists consistent while the user edits. readChannelFormLists builds value lists from the image.
 * loadChannelForm fills a ChannelForm from a record and rebuilds the squelch, busy-lock,
 * signal-system and PTT ID lists in that order, because each later list depends on earlier
 * selections. storeChannelForm maps selections back to record values through the same lists. The
 * change handlers alter only the form; the last* fields hold the values of the previous load or
 * commit, so changes can be detected and refused input restored.
 */
#include "channels/channel_form/channel_form.h"

#include "channels/channel_rules.h"
#include "channels/frequency_entry.h"
#include "image/encodings.h"
#include "image/field_value.h"
#include "signalling/dpmr/contact_repair.h"
#include "signalling/dpmr/dpmr_layout.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// Translated under the "ChannelForm" context, the same context the QT_TRANSLATE_NOOP markers below
// use, so marked texts find their translations.
QString formText(const char *text) { return QCoreApplication::translate("ChannelForm", text); }

QStringList texts(std::span<const char *const> list) { return translatedTexts("ChannelForm", list); }

const ChannelListRules &rules() { return channelListRules(); }

// Indexed by stored channel type code, so entry i is the type the record stores as i.
const char *const kTypeTexts[] = {QT_TRANSLATE_NOOP("ChannelForm", "Analog"), QT_TRANSLATE_NOOP("ChannelForm", "Digital"),
                                  QT_TRANSLATE_NOOP("ChannelForm", "Auto(Digit)"),
                                  QT_TRANSLATE_NOOP("ChannelForm", "Auto(Ana)")};
const char *const kDisplayTexts[] = {QT_TRANSLATE_NOOP("ChannelForm", "Channel number"),
                                     QT_TRANSLATE_NOOP("ChannelForm", "Channel name")};

// Signal type codes as indices into signalTypeTexts: 0 is "None", 3 is "5 Tone".
constexpr int kSignalNone = 0;
constexpr int kSignalFiveTone = 3;
constexpr int kColorCodeCount = 64;

// A list's entry by stored code; a code the list does not have selects entry 0 (none when the
// list is empty).
int entryOr0(const ListChoice &list, int code) { return code >= 0 && code < list.entries.size() ? code : list.entries.isEmpty() ? -1 : 0; }
// Same rule for a fixed list known only by its size: with 3 entries, code 5 selects 0 and code 2
// selects 2.
int entryOr0(int count, int code) { return code >= 0 && code < count ? code : 0; }
// The entry of a value list carrying value, else entry 0.
int valueOr0(const ValueList &list, int value) { return std::max(0, list.indexOf(value)); }

// The number a list text begins with ("None", "Off" and an empty text give 0).
int leadingNumber(const QString &text)
{
    // Any parse status other than Ok yields 0, so a system list's "None" entry stores as system 0.
    const ScaledNumber n = parseLeadingInt(text);
    return n.status == NumberParse::Ok ? int(n.value) : 0;
}

// A frequency field's text as the rules compare it: 0 for an empty or unreadable text.
int fieldFrequency(const QString &text) { return int(textToFrequency(text).value_or(0)); }

QString toneText(ToneCode t) { return ToneCodeToText(t); }

// A tone field's text as it is committed: normalised, "None" for an emptied field, and the tone
// it held before for a text the normaliser refuses.
QString committedToneText(const QString &typed, const QString &previous)
{
    QString text = typed;
    // The normaliser may rewrite text in place; false means it refused the text.
    if (!NormalizeToneText(text))
        return previous;
    return text.isEmpty() ? toneNoneText() : text;
}

// Rebuilt in dependency order: squelch needs the signal type and receive tone, PTT ID needs the
// system selection made just before it.
void rebuildDependentLists(ChannelForm &f)
{
    // The squelch selection is carried by text, so a mode survives when its entry moves to a
    // different index.
    f.sqlMode = FillSqlModeList(ToneSignalState(f.signalType, f.rxTone), f.sqlMode.text());
    f.analogBusy = FillBusyLockList(f.rxTone, f.txTone, f.analogBusy.selected);
    f.signalSystem = FillSignalSystemList(f.signalType);
    // A new system list selects entry 0 ("None"), or nothing when the signal type offers no
    // systems.
    f.signalSystem.selected = f.signalSystem.entries.isEmpty() ? -1 : 0;
    f.pttId = UpdatePttIdList(f.pttId, f.signalType, f.signalSystem.selected);
}

} // namespace

int ValueList::indexOf(int value) const
{
    // Linear search; with duplicate values the first entry wins.
    const auto it = std::find(values.begin(), values.end(), value);
    return it == values.end() ? -1 : int(it - values.begin());
}

int ValueList::valueAt(int index, int none) const
{
    // An index of -1 (nothing selected) or past the end gives the caller's none value.
    return index >= 0 && index < int(values.size()) ? values[std::size_t(index)] : none;
}

namespace chform {
QStringList dialogChannelTypeTexts() { return texts(kTypeTexts); }
QStringList displayModeTexts() { return texts(kDisplayTexts); }
QStringList signalTypeTexts() { return texts(rules().signalTypes); }
QStringList analogBusyTexts() { return texts(rules().analogBusy); }
QStringList digitalBusyTexts() { return texts(rules().digitalBusy); }
QStringList pttIdTexts() { return texts(rules().pttIds); }
QString offText() { return formText(rules().off); }
QString autoText() { return formText(QT_TRANSLATE_NOOP("ChannelForm", "Auto")); }
QString noneText() { return formText(rules().none); }
} // namespace chform

// ---- The dependent lists ------------------------------------------------------------------------

int ToneSignalState(int signalType, const QString &rxTone)
{
    // Any signal type other than 0 counts, including -1 for no selection.
    const int s = signalType == kSignalNone ? 0 : 1;
    // Example: signal type 3 with a receive tone other than "None" gives 1 + 2 * 1 = 3, the row
    // offering all five modes.
    const int t = rxTone == toneNoneText() ? 0 : 1;
    return s + 2 * t;
}

ListChoice FillSqlModeList(int toneSignalState, const QString &remembered)
{
    // One row per tone/signal state; -1 ends a shorter row, the last row fills all slots.
    static constexpr int kModes[4][kSquelchModeCount] = {{0, -1}, {0, 2, -1}, {0, 1, -1}, {0, 1, 2, 3, 4}};
    ListChoice list;
    for (int mode : kModes[std::clamp(toneSignalState, 0, 3)]) {
        if (mode < 0)
            break;
        list.entries << SquelchModeName(mode);
    }
    // indexOf gives -1 when the remembered text is gone, which max turns into entry 0.
    list.selected = std::max(0, int(list.entries.indexOf(remembered)));
    return list;
}

ListChoice FillBusyLockList(const QString &rxTone, const QString &txTone, int remembered)
{
    ListChoice list;
    list.entries = chform::analogBusyTexts();
    // The last analog busy entry is the tone-based lock, so dropping it leaves "Off" and
    // "Carrier".
    if (!offersToneBusyLock(rxTone != toneNoneText(), txTone != toneNoneText()))
        list.entries.removeLast();
    list.selected = entryOr0(int(list.entries.size()), remembered);
    return list;
}

bool offersToneBusyLock(bool rxTone, bool txTone) { return rules().offersToneBusyLock(rxTone, txTone); }

ListChoice FillSignalSystemList(int signalType)
{
    ListChoice list;
    // A signal type outside the list offers what "None" offers.
    const int systems = rules().signalSystems[std::size_t(signalType >= 0 && signalType < 4 ? signalType : 0)];
    if (systems < 0)
        return list;
    list.entries << chform::noneText();
    for (int s = 1; s <= systems; ++s)
        list.entries << QString::number(s);
    return list;
}

ListChoice UpdatePttIdList(ListChoice pttId, int signalType, int signalSystem)
{
    // Where the list does not follow the signal, it keeps every entry it was filled with.
    if (!rules().pttIdFollowsSignal)
        return pttId;
    // The "5 Tone" PTT ID is the last entry of the full list.
    const QString fiveTone = chform::pttIdTexts().constLast();
    // signalSystem is the selected index; index 1 and above are real systems, 0 is "None".
    const bool allowed = signalType == kSignalFiveTone && signalSystem >= 1;
    const qsizetype at = pttId.entries.indexOf(fiveTone);
    if (allowed && at < 0) {
        pttId.entries << fiveTone;
    } else if (!allowed && at >= 0) {
        pttId.entries.removeAt(at);
        // Removing the entry could leave the selection pointing past the list, so it falls back to
        // entry 0.
        pttId.selected = 0;
    }
    return pttId;
}

// ---- The form -----------------------------------------------------------------------------------

ChannelFormLists readChannelFormLists(const ImageBytes &image)
{
    ChannelFormLists lists;
    // Contact value k + 1 keeps 0 free for "None".
    lists.contacts.add(chform::noneText(), 0);
    for (int k : readContactDisplayOrder(image))
        lists.contacts.add(DecodeNameField(image, contacts::name.record(k).at), k + 1);

    lists.encryptKeys.add(chform::noneText(), 0);
    // Bit k - 1 of the mask marks key slot k as present: a mask of 0b101 offers keys 1 and 3.
    const int mask = readField(image, dpmr::keyMask);
    for (int k = 1; k <= dpmr::kKeySlotCount; ++k)
        if (mask & (1 << (k - 1)))
            lists.encryptKeys.add(QString::number(k), k);

    lists.groupLists.add(chform::noneText(), 0);
    for (int g = 1; g <= contacts::kGroupListCount; ++g)
        if (image[contacts::groupList.record(g - 1).at.addr] != 0xFF)
            lists.groupLists.add(QString::number(g), g);

    // "Auto" comes first, so colour code c sits at entry c + 1.
    lists.colorCodes.add(chform::autoText(), chan::kColorCodeAuto);
    for (int c = 0; c < kColorCodeCount; ++c)
        lists.colorCodes.add(QString::number(c), c);
    return lists;
}

ChannelForm initialChannelForm()
{
    ChannelForm f;
    // The full lists the later rebuilds start from; UpdatePttIdList edits the PTT ID list it is
    // given rather than refilling it.
    f.analogBusy.entries = chform::analogBusyTexts();
    f.pttId.entries = chform::pttIdTexts();
    f.signalSystem.entries << chform::offText();
    return f;
}

ChannelRecord shownChannelRecord(const uint8_t *rec)
{
    ChannelRecord r = decodeChannelRecord(rec);
    // The decoded frequencies are replaced by the readers the editors use, which treat some byte
    // patterns as no frequency.
    r.rxFreq = readShownFrequency(rec + chan::rxFreq.addr);
    r.txFreq = readShownFrequency(rec + chan::txFreq.addr);
    return r;
}

void loadChannelForm(ChannelForm &f, const ChannelRecord &r, const QString &alias, const ChannelFormLists &lists)
{
    f.inUse = true;
    f.rx = shownFrequencyText(r.rxFreq);
    f.tx = shownFrequencyText(r.txFreq);
    f.rxTone = toneText(r.rxTone);
    f.txTone = toneText(r.txTone);
    f.channelType = r.channelType;
    f.scan = r.scanAdd;
    f.displayMode = r.displayMode;
    f.power = r.highPower() ? 1 : 0;
    f.bandwidth = r.bandwidth;
    f.talkAround = r.talkAround;
    f.reverse = r.reverse;
    f.signalType = r.signalType;

    f.sqlMode = FillSqlModeList(ToneSignalState(f.signalType, f.rxTone), SquelchModeName(r.squelchMode));
    // The list is built first so that the record's lock code is checked against the entries the
    // tones now offer.
    f.analogBusy = FillBusyLockList(f.rxTone, f.txTone, f.analogBusy.selected);
    f.analogBusy.selected = entryOr0(f.analogBusy, r.analogBusyLock);
    f.digitalBusy = entryOr0(int(chform::digitalBusyTexts().size()), r.digitalBusyLock);
    f.signalSystem = FillSignalSystemList(f.signalType);
    f.signalSystem.selected = entryOr0(f.signalSystem, r.signalSystem);
    // Works on the form's existing PTT ID list, so the result depends on what the form held before
    // the load.
    f.pttId = UpdatePttIdList(f.pttId, f.signalType, f.signalSystem.selected);
    f.pttId.selected = entryOr0(f.pttId, r.pttId);

    // Unknown values fall to entry 0, which is "None" in the contact, key and group lists and
    // "Auto" in the colour list.
    f.contact = valueOr0(lists.contacts, r.validContact());
    f.encryptKey = valueOr0(lists.encryptKeys, r.encryptKey);
    f.groupList = valueOr0(lists.groupLists, r.rxGroupList);
    f.rxColor = valueOr0(lists.colorCodes, r.rxColorCode);
    f.txColor = valueOr0(lists.colorCodes, r.txColorCode);
    f.alias = alias;

    // The last* fields record this load as the baseline for the change handlers and tone commits.
    f.lastSignalType = f.signalType;
    f.lastRx = f.rx;
    f.lastTx = f.tx;
    f.lastRxTone = f.rxTone;
    f.lastTxTone = f.txTone;
}

void storeChannelForm(const ChannelForm &f, const ChannelFormLists &lists, ChannelRecord &r)
{
    // An unreadable receive text leaves the record's receive frequency unchanged.
    if (const std::optional<uint32_t> rx = textToFrequency(f.rx))
        r.rxFreq = rx;
    if (f.tx.isEmpty())
        r.txFreq.reset();
    else if (const std::optional<uint32_t> tx = textToFrequency(f.tx))
        r.txFreq = tx;
    // Tones go through the same commit rule as leaving the field, so a refused text stores the
    // previously committed tone.
    r.rxTone = TextToToneCode(committedToneText(f.rxTone, f.lastRxTone));
    r.txTone = TextToToneCode(committedToneText(f.txTone, f.lastTxTone));

    r.channelType = f.channelType < 0 ? chan::kTypeDigital : f.channelType;
    r.scanAdd = f.scan;
    // No selection stores chan::kPowerNone; entry 1 stores kPowerHigh; entry 0 stores 0.
    r.power = f.power < 0 ? chan::kPowerNone : f.power == 1 ? chan::kPowerHigh : 0;
    r.bandwidth = std::max(0, f.bandwidth);
    r.talkAround = f.talkAround;
    r.reverse = f.reverse;
    r.signalType = std::max(0, f.signalType);
    // Squelch is stored by its text, since the list's entries differ from the stored order.
    r.squelchMode = SquelchModeIndex(f.sqlMode.text());
    r.pttId = std::max(0, f.pttId.selected);
    r.analogBusyLock = std::max(0, f.analogBusy.selected);
    r.digitalBusyLock = std::max(0, f.digitalBusy);
    // Read from the entry text: "None" stores 0, "3" stores 3.
    r.signalSystem = leadingNumber(f.signalSystem.text());
    // With no contact selected, valueAt gives 0xFF.
    r.contact = lists.contacts.valueAt(f.contact, 0xFF);
    r.encryptKey = lists.encryptKeys.valueAt(f.encryptKey, 0);
    r.rxGroupList = lists.groupLists.valueAt(f.groupList, 0);
    r.rxColorCode = lists.colorCodes.valueAt(f.rxColor, 0);
    r.txColorCode = lists.colorCodes.valueAt(f.txColor, 0);
}

// -1 (no type selected) enables neither group.
bool analogGroupEnabled(int channelType) { return channelType >= 0 && chan::hasAnalogSettings(channelType); }
bool digitalGroupEnabled(int channelType) { return channelType >= 0 && chan::hasDigitalSettings(channelType); }

// ---- What the user's changes do -------------------------------------------------------------------

void commitTone(ChannelForm &f, bool receive)
{
    // With no receive frequency the channel is not in use, so tone fields are left as they are.
    if (f.rx.isEmpty())
        return;
    QString &tone = receive ? f.rxTone : f.txTone;
    QString &last = receive ? f.lastRxTone : f.lastTxTone;
    tone = committedToneText(tone, last);
    // The committed text becomes the fallback for the next refused entry.
    last = tone;
    f.sqlMode = FillSqlModeList(ToneSignalState(f.signalType, f.rxTone), f.sqlMode.text());
    f.analogBusy = FillBusyLockList(f.rxTone, f.txTone, f.analogBusy.selected);
}

void signalTypeChanged(ChannelForm &f)
{
    // Reselecting the same type keeps the current system and PTT ID choices instead of resetting
    // them to entry 0.
    if (f.signalType == f.lastSignalType)
        return;
    f.signalSystem = FillSignalSystemList(f.signalType);
    f.signalSystem.selected = f.signalSystem.entries.isEmpty() ? -1 : 0;
    f.pttId = UpdatePttIdList(f.pttId, f.signalType, f.signalSystem.selected);
    f.sqlMode = FillSqlModeList(ToneSignalState(f.signalType, f.rxTone), f.sqlMode.text());
    f.lastSignalType = f.signalType;
}

void signalSystemChanged(ChannelForm &f) { f.pttId = UpdatePttIdList(f.pttId, f.signalType, f.signalSystem.selected); }

void reverseClicked(ChannelForm &f)
{
    // Whichever box was just checked stays checked; the other one is cleared.
    if (f.reverse && f.talkAround)
        f.talkAround = false;
}

void talkAroundClicked(ChannelForm &f)
{
    if (f.reverse && f.talkAround)
        f.reverse = false;
}

void clearChannelForm(ChannelForm &f)
{
    f.inUse = false;
    f.rx.clear();
    f.tx.clear();
    f.alias.clear();
    f.rxTone.clear();
    f.txTone.clear();
    f.lastRxTone.clear();
    f.lastTxTone.clear();
    // -1 leaves every list with no selection shown.
    f.channelType = f.power = f.displayMode = f.bandwidth = f.signalType = f.digitalBusy = -1;
    f.sqlMode.selected = f.analogBusy.selected = f.signalSystem.selected = f.pttId.selected = -1;
    f.contact = f.encryptKey = f.groupList = f.rxColor = f.txColor = -1;
    f.scan = f.reverse = f.talkAround = false;
}

void applyNewChannelDefaults(ChannelForm &f, int channel, const ChannelFormLists &lists)
{
    f.inUse = true;
    f.power = 1;
    f.scan = true;
    f.reverse = false;
    f.channelType = chan::kTypeDigital;
    f.displayMode = 0;
    f.digitalBusy = 0;
    f.alias = newChannelAlias(channel);
    // Entry 1 is the first contact in display order when any exist; with only "None" nothing is
    // selected.
    f.contact = lists.contacts.texts.size() > 1 ? 1 : -1;
    f.encryptKey = 0;
    f.groupList = lists.groupLists.texts.size() > 1 ? 1 : -1;
    f.rxColor = 0;
    f.txColor = 0;
    f.rxTone = f.lastRxTone = toneNoneText();
    f.txTone = f.lastTxTone = toneNoneText();
    f.bandwidth = 0;
    f.signalType = kSignalNone;
    // The lists that depend on tones and signal follow the new values, each at its entry 0.
    f.sqlMode.selected = -1;
    f.analogBusy.selected = 0;
    rebuildDependentLists(f);
    // Set after the rebuild, which may have appended "5 Tone" without changing the selection.
    f.pttId.selected = 0;
    f.lastSignalType = f.signalType;
}

void commitDialogRx(ChannelForm &f, int channel, const ChannelFormLists &lists, const BandTable &bands)
{
    if (f.rx.isEmpty()) {
        // Channel 1 always exists; any other channel becomes not in use.
        if (channel == 1) {
            f.rx = f.lastRx;
            return;
        }
        // clearChannelForm leaves lastRx and lastTx as they were, so they are emptied here; an
        // empty lastRx marks the channel as not in use for the next commit.
        clearChannelForm(f);
        f.lastRx.clear();
        f.lastTx.clear();
        return;
    }
    const std::optional<uint32_t> rx = bandedFrequencyText(f.rx, bands);
    if (!rx) {
        // A refused text restores the last committed receive frequency; for a channel not in use
        // that is empty again.
        f.rx = f.lastRx;   // no band to fall back on and nothing a record can hold
        return;
    }
    const QString text = frequencyToText(*rx);
    // First receive frequency of a channel not in use: defaults apply, and transmit starts equal
    // to receive.
    if (f.lastRx.isEmpty()) {
        applyNewChannelDefaults(f, channel, lists);
        f.rx = f.tx = text;
    } else {
        f.rx = text;
        // An empty or unreadable transmit text reads as 0 here when its band is compared with the
        // new receive frequency.
        if (!bands.sameBand(fieldFrequency(f.tx), int(*rx)))
            f.tx = text;
    }
    f.lastRx = f.rx;
    f.lastTx = f.tx;
}

void commitDialogTx(ChannelForm &f, const BandTable &bands)
{
    if (f.rx.isEmpty())
        return;
    // An emptied transmit field takes nothing from the bands: the transmit frequency stays.
    const std::optional<uint32_t> tx = f.tx.isEmpty() ? std::nullopt : bandedFrequencyText(f.tx, bands);
    if (!tx) {
        f.tx = f.lastTx;
        return;
    }
    f.tx = frequencyToText(*tx);
    // A transmit frequency moved into another band pulls the receive frequency along, and lastRx
    // is updated so the next receive commit starts from it.
    if (!bands.sameBand(fieldFrequency(f.rx), int(*tx))) {
        f.rx = f.tx;
        f.lastRx = f.rx;
    }
    f.lastTx = f.tx;
}

// ---- Channel numbers of the dialog ----------------------------------------------------------------

int clampChannelNumber(int n) { return std::clamp(n, 1, chan::kChannelCount); }

int steppedChannelNumber(int n, int delta)
{
    // Example with 256 channels: n = 1, delta = -1 gives m = 0 and returns 256; n = 256, delta = 1
    // returns 1.
    const int m = n + delta;
    if (m < 1 || m > chan::kChannelCount)
        return delta < 1 ? chan::kChannelCount : 1;
    return m;
}
