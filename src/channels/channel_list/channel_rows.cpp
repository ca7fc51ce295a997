#include "channels/channel_list/channel_rows.h"

#include "channels/channel_record.h"
#include "channels/channel_rules.h"
#include "channels/frequency_entry.h"
#include "image/band_table.h"
#include "image/encodings.h"
#include "signalling/dpmr/contact_repair.h"
#include "signalling/dpmr/dpmr_layout.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdlib>

namespace {

QString listText(const char *text) { return QCoreApplication::translate("ChannelList", text); }

constexpr ChannelColumnInfo kColumns[kChannelColumns] = {
    {QT_TRANSLATE_NOOP("ChannelList", "Num"), 520},
    {QT_TRANSLATE_NOOP("ChannelList", "Rx freq (MHz)"), 1320},
    {QT_TRANSLATE_NOOP("ChannelList", "Tx freq (MHz)"), 1320},
    {QT_TRANSLATE_NOOP("ChannelList", "Ch type"), 1200},
    {QT_TRANSLATE_NOOP("ChannelList", "Rx tone"), 1000},
    {QT_TRANSLATE_NOOP("ChannelList", "Tx tone"), 1000},
    {QT_TRANSLATE_NOOP("ChannelList", "Power"), 900},
    {QT_TRANSLATE_NOOP("ChannelList", "Bandwidth"), 1000},
    {QT_TRANSLATE_NOOP("ChannelList", "Scan"), 900},
    {QT_TRANSLATE_NOOP("ChannelList", "Alias"), 1600},
};

const char *const kTypeTexts[] = {QT_TRANSLATE_NOOP("ChannelList", "Analog"), QT_TRANSLATE_NOOP("ChannelList", "Digit"),
                                  QT_TRANSLATE_NOOP("ChannelList", "Auto(Digit)"),
                                  QT_TRANSLATE_NOOP("ChannelList", "Auto(Ana)")};
const char *const kPowerTexts[] = {QT_TRANSLATE_NOOP("ChannelList", "Low"), QT_TRANSLATE_NOOP("ChannelList", "High")};
const char *const kBandwidthTexts[] = {QT_TRANSLATE_NOOP("ChannelList", "Wide"), QT_TRANSLATE_NOOP("ChannelList", "Middle"),
                                       QT_TRANSLATE_NOOP("ChannelList", "Narrow"),
                                       QT_TRANSLATE_NOOP("ChannelList", "S-narrow")};
const char *const kScanTexts[] = {QT_TRANSLATE_NOOP("ChannelList", "Add"), QT_TRANSLATE_NOOP("ChannelList", "Delete")};

QStringList texts(std::span<const char *const> list) { return translatedTexts("ChannelList", list); }

// A list's text by stored code; codes beyond the list read as its first entry.
template <std::size_t N>
QString textOf(const char *const (&list)[N], int code)
{
    return listText(list[code >= 0 && code < int(N) ? code : 0]);
}

// A frequency in 10 Hz as the band rules take it; an absent one is 0, in no band.
int bandValue(const std::optional<uint32_t> &f) { return int(f.value_or(0)); }

// What the frequency editor's text commits: 0 for the empty text (also 0 or an unreadable text),
// nothing when the entry cannot be taken at all.
std::optional<uint32_t> enteredFrequency(const QString &typed)
{
    const std::optional<uint32_t> t = textToFrequency(typed);
    if (t && *t == 0)
        return 0;
    return bandedFrequency(t, g_bandTable);
}

// A frequency the record can hold (8 digits); a wider one was shown from bytes that are no BCD.
std::optional<uint32_t> storable(const std::optional<uint32_t> &f)
{
    return f && isStorableFrequency(*f) ? f : std::nullopt;
}

} // namespace

const ChannelColumnInfo &channelColumnInfo(int col) { return kColumns[std::clamp(col, 0, kChannelColumns - 1)]; }
QString channelColumnHeader(int col) { return listText(channelColumnInfo(col).header); }

QStringList channelTypeTexts() { return texts(kTypeTexts); }
QStringList powerTexts() { return texts(kPowerTexts); }
QStringList bandwidthTexts() { return texts(kBandwidthTexts); }
QStringList scanTexts() { return texts(kScanTexts); }

QStringList listTextsForColumn(int col)
{
    switch (col) {
    case chcol::Type: return channelTypeTexts();
    case chcol::Power: return powerTexts();
    case chcol::Bandwidth: return bandwidthTexts();
    case chcol::Scan: return scanTexts();
    default: return {};
    }
}

int listIndexOf(const ChannelRow &row, int col)
{
    if (row.isEmpty())
        return -1;
    const ChannelRecord &r = *row.record;
    switch (col) {
    case chcol::Type: return r.channelType;
    case chcol::Power: return r.highPower() ? 1 : 0;
    case chcol::Bandwidth: return r.bandwidth;
    case chcol::Scan: return r.scanAdd ? 0 : 1;
    default: return -1;
    }
}

QString channelNumberText(int n) { return FormatChannelNumber(n); }

bool isDigitRow(const ChannelRow &row) { return row.record && row.record->channelType == chan::kTypeDigital; }

QString channelCellText(const ChannelRow &row, int col)
{
    if (row.isEmpty())
        return {};
    const ChannelRecord &r = *row.record;
    switch (col) {
    case chcol::Rx: return shownFrequencyText(r.rxFreq);
    case chcol::Tx: return shownFrequencyText(r.txFreq);
    case chcol::Type: return textOf(kTypeTexts, r.channelType);
    case chcol::RxTone: return ToneCodeToText(r.rxTone);
    case chcol::TxTone: return ToneCodeToText(r.txTone);
    case chcol::Power: return textOf(kPowerTexts, r.highPower() ? 1 : 0);
    case chcol::Bandwidth: return textOf(kBandwidthTexts, r.bandwidth);
    case chcol::Scan: return textOf(kScanTexts, r.scanAdd ? 0 : 1);
    case chcol::Alias: return row.alias;
    default: return {};
    }
}

ChannelRowTexts channelRowTexts(const ChannelRow &row)
{
    ChannelRowTexts texts;
    for (int c = chcol::Rx; c < kChannelColumns; ++c)
        texts[c] = channelCellText(row, c);
    return texts;
}

// ---- Image <-> rows ---------------------------------------------------------------------------

ChannelRow readChannelRow(const ImageBytes &image, int n)
{
    ChannelRow row;
    if (!isChannelInUse(image, n, EmptyMarker::FFOrZero))
        return row;
    row.record = readChannel(image, n);
    // A transmit frequency marked absent shows empty rather than as the number its bytes decode to.
    row.record->txFreq = readShownFrequency(channelRecord(image, n) + chan::txFreq.addr);
    row.alias = readChannelAlias(image, n);
    return row;
}

void writeChannelRow(ImageBytes &image, int n, const ChannelRow &row)
{
    if (row.isEmpty()) {
        SetChannelDefaults(image, n);
        return;
    }
    const bool cameIntoUse = bringChannelToLife(image, n);
    const ChannelRecord &v = *row.record;
    ChannelRecord r = readChannel(image, n);
    if (cameIntoUse) {
        // The empty-channel record names contact 1 and group list 1; a channel that comes into use
        // names them only where they exist, as the edit dialog shows and stores it.
        if (!isListedContact(image, r.contact))
            r.contact = 0;
        if (r.rxGroupList >= 1 && r.rxGroupList <= contacts::kGroupListCount
            && groupListMembers(image, r.rxGroupList).empty())
            r.rxGroupList = 0;
    }

    // A frequency too wide for 8 digits is refused by the codec, which leaves its bytes alone.
    r.rxFreq = v.rxFreq;
    r.txFreq = v.txFreq;
    r.rxTone = isNoTone(v.rxTone) ? kNoTone : v.rxTone;
    r.txTone = isNoTone(v.txTone) ? kNoTone : v.txTone;
    const bool rxTonePresent = !isNoTone(v.rxTone);
    const bool txTonePresent = !isNoTone(v.txTone);
    const bool anyTone = rxTonePresent || txTonePresent;

    // The radio cannot open a squelch on a tone or signal the channel does not have.
    const int squelch = r.squelchMode;
    const int signal = r.signalType;
    if ((squelch == 1 && !anyTone) || (squelch == 2 && signal == 0) || (squelch == 3 && (signal == 0 || !anyTone)))
        r.squelchMode = 0;
    // The busy lock that waits for the tone, where the channel edit dialog would not offer it.
    if (r.analogBusyLock == 2 && !channelListRules().offersToneBusyLock(rxTonePresent, txTonePresent))
        r.analogBusyLock = 0;

    r.power = v.highPower() ? chan::kPowerHigh : 0;
    r.bandwidth = v.bandwidth;
    r.scanAdd = v.scanAdd;
    r.channelType = v.channelType;

    // Shift and offset follow the two frequencies; no transmit frequency counts as 0.
    const std::optional<uint32_t> rx = storable(v.rxFreq);
    const std::optional<uint32_t> tx = v.txFreq ? storable(v.txFreq) : std::optional<uint32_t>(0);
    if (rx && tx) {
        const int64_t d = int64_t(*rx) - int64_t(*tx);
        r.offsetDirection = d < 0 ? 1 : d > 0 ? 2 : 0;
        r.offset = uint32_t(std::llabs(d));
    }
    writeChannel(image, n, r);
    writeChannelAlias(image, n, row.alias);
}

bool loadBandLimitsForChannelList(const ImageBytes &image)
{
    // The valid flags are left as they are, so only the ranges can differ.
    const BandTable before = g_bandTable;
    readBandRanges(image);
    return !(before == g_bandTable);
}

// ---- Editing rules ------------------------------------------------------------------------------

CellEditor editorForColumn(int col)
{
    switch (col) {
    case chcol::Rx:
    case chcol::Tx: return CellEditor::Frequency;
    case chcol::Type:
    case chcol::Power:
    case chcol::Bandwidth:
    case chcol::Scan: return CellEditor::List;
    case chcol::RxTone:
    case chcol::TxTone: return CellEditor::Tone;
    case chcol::Alias: return CellEditor::Alias;
    default: return CellEditor::None;
    }
}

int editableColumn(const ChannelRow &row, int col)
{
    if (col <= chcol::Num || col >= kChannelColumns)
        return -1;
    if (row.isEmpty())
        return chcol::Rx;
    if (isDigitShadedColumn(col) && isDigitRow(row))
        return -1;
    return col;
}

int exactListIndex(const QStringList &list, const QString &text) { return int(list.indexOf(text)); }

std::optional<QString> normaliseTypedFrequency(const QString &typed)
{
    const std::optional<uint32_t> f = enteredFrequency(typed);
    if (!f)
        return std::nullopt;
    return *f == 0 ? QString() : frequencyToText(*f);
}

RowChange commitFrequency(ChannelRow &row, int r, int col, const QString &typed)
{
    const std::optional<uint32_t> entered = enteredFrequency(typed);
    if (!entered)
        return RowChange::None;
    const uint32_t f = *entered;   // 0: the text was emptied
    const bool wasEmpty = row.isEmpty();

    if (col == chcol::Rx) {
        if (f == 0) {
            if (r == 1)
                return RowChange::None;  // channel 1 always exists
            row = ChannelRow{};
            return wasEmpty ? RowChange::None : RowChange::Deleted;
        }
        if (wasEmpty) {
            ChannelRecord created = channelDefaultsRecord();
            created.rxFreq = f;
            created.txFreq = f;
            created.channelType = chan::kTypeDigital;
            created.rxTone = kNoTone;
            created.txTone = kNoTone;
            created.power = chan::kPowerHigh;
            created.bandwidth = 0;
            created.scanAdd = true;
            row.record = created;
            row.alias = newChannelAlias(r);
            return RowChange::Created;
        }
        ChannelRecord &rec = *row.record;
        rec.rxFreq = f;
        if (!SameBand(bandValue(rec.txFreq), int(f)))
            rec.txFreq = f;
        return RowChange::Edited;
    }

    if (col == chcol::Tx) {
        if (wasEmpty || f == 0)
            return RowChange::None;  // an empty row takes no Tx; a transmit frequency cannot be removed
        ChannelRecord &rec = *row.record;
        rec.txFreq = f;
        if (!SameBand(int(f), bandValue(rec.rxFreq)))
            rec.rxFreq = f;
        return RowChange::Edited;
    }
    return RowChange::None;
}

std::optional<ToneCode> committedTone(const ChannelRow &row, const QString &typed)
{
    if (row.isEmpty())
        return std::nullopt;
    QString text = typed;
    if (!NormalizeToneText(text))
        return std::nullopt;
    // An emptied tone field means no tone.
    return text.isEmpty() ? kNoTone : TextToToneCode(text);
}

bool applyListChoice(ChannelRow &row, int col, int index)
{
    if (row.isEmpty() || index < 0 || index >= listTextsForColumn(col).size())
        return false;
    ChannelRecord &r = *row.record;
    switch (col) {
    case chcol::Type: r.channelType = index; break;
    case chcol::Power: r.power = index == 1 ? chan::kPowerHigh : 0; break;
    case chcol::Bandwidth: r.bandwidth = index; break;
    case chcol::Scan: r.scanAdd = index == 0; break;
    default: return false;
    }
    return true;
}

bool applyAlias(ChannelRow &row, const QString &alias)
{
    if (row.isEmpty())
        return false;
    row.alias = alias;
    return true;
}
