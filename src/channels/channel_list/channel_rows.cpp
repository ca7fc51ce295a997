#include "channels/channel_list/channel_rows.h"

#include "channels/channel_record.h"
#include "image/band_table.h"
#include "image/encodings.h"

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
const char *const kNewAlias = QT_TRANSLATE_NOOP("ChannelList", "CH %1");

template <std::size_t N>
QStringList texts(const char *const (&list)[N])
{
    QStringList out;
    out.reserve(int(N));
    for (const char *t : list)
        out << listText(t);
    return out;
}

// A list's text by stored code; codes beyond the list read as its first entry.
template <std::size_t N>
QString textOf(const char *const (&list)[N], int code)
{
    return listText(list[code >= 0 && code < int(N) ? code : 0]);
}

// A frequency cell's value in 10 Hz; 0 for an empty or unreadable cell.
int cellFrequency(const QString &text) { return int(textToFrequency(text).value_or(0)); }

// Writes a frequency cell into its 4 bytes as packed BCD. A value that 8 digits cannot hold leaves
// the bytes as they were.
void storeFrequency(uint8_t *field, std::optional<uint32_t> value)
{
    if (value)
        EncodeBcdFrequency(field, *value);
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

QString channelNumberText(int n) { return FormatChannelNumber(n); }

bool isEmptyRow(const ChannelRow &row) { return row[chcol::Rx].isEmpty(); }

bool isDigitType(const QString &typeText)
{
    return typeText.compare(listText(kTypeTexts[chan::kTypeDigital]), Qt::CaseInsensitive) == 0;
}

// ---- Image <-> rows ---------------------------------------------------------------------------

ChannelRow readChannelRow(const ImageBytes &image, int n)
{
    ChannelRow row;
    if (!isChannelInUse(image, n, EmptyMarker::FFOrZero))
        return row;
    const uint8_t *rec = channelRecord(image, n);
    row[chcol::Rx] = frequencyToText(DecodeBcdFrequency(rec + chan::rxFreq.addr));
    // A transmit frequency marked absent shows empty rather than as the number its bytes decode to.
    row[chcol::Tx] = frequencyFieldText(rec + chan::txFreq.addr);
    row[chcol::RxTone] = ToneCodeToText(readTone(rec, chan::rxTone));
    row[chcol::TxTone] = ToneCodeToText(readTone(rec, chan::txTone));
    row[chcol::Power] = textOf(kPowerTexts, chan::getBits(rec, chan::power) == chan::kPowerHigh ? 1 : 0);
    row[chcol::Bandwidth] = textOf(kBandwidthTexts, chan::getBits(rec, chan::bandwidth));
    row[chcol::Scan] = textOf(kScanTexts, chan::getBits(rec, chan::scanAdd) ? 0 : 1);
    row[chcol::Type] = textOf(kTypeTexts, chan::getBits(rec, chan::channelType));
    row[chcol::Alias] = readChannelAlias(image, n);
    return row;
}

void writeChannelRow(ImageBytes &image, int n, const ChannelRow &row)
{
    if (isEmptyRow(row)) {
        SetChannelDefaults(image, n);
        return;
    }
    bringChannelToLife(image, n);
    uint8_t *rec = channelRecord(image, n);

    const std::optional<uint32_t> rx = textToFrequency(row[chcol::Rx]);
    storeFrequency(rec + chan::rxFreq.addr, rx);
    std::optional<uint32_t> tx;
    if (row[chcol::Tx].isEmpty()) {
        // An empty transmit cell is stored as the absent marker, whatever the bytes held before
        // (a byte 3 of 0x00 also shows empty); like any empty frequency text it reads as 0 for
        // the shift and offset below.
        SetFrequencyAbsent(rec + chan::txFreq.addr);
        tx = 0;
    } else {
        tx = textToFrequency(row[chcol::Tx]);
        storeFrequency(rec + chan::txFreq.addr, tx);
    }

    const QString none = toneNoneText();
    writeTone(rec, chan::rxTone, TextToToneCode(row[chcol::RxTone]));
    writeTone(rec, chan::txTone, TextToToneCode(row[chcol::TxTone]));
    const bool rxTonePresent = row[chcol::RxTone] != none;
    const bool anyTone = rxTonePresent || row[chcol::TxTone] != none;

    // The radio cannot open a squelch on a tone or signal the channel does not have.
    const int squelch = chan::getBits(rec, chan::squelchMode);
    const int signal = chan::getBits(rec, chan::signalType);
    if ((squelch == 1 && !anyTone) || (squelch == 2 && signal == 0) || (squelch == 3 && (signal == 0 || !anyTone)))
        chan::setBits(rec, chan::squelchMode, 0);
    if (chan::getBits(rec, chan::analogBusyLock) == 2 && !rxTonePresent)
        chan::setBits(rec, chan::analogBusyLock, 0);

    chan::setBits(rec, chan::power, row[chcol::Power] == listText(kPowerTexts[1]) ? chan::kPowerHigh : 0);
    chan::setBits(rec, chan::bandwidth, std::max(0, exactListIndex(bandwidthTexts(), row[chcol::Bandwidth])));
    if (row[chcol::Scan] == listText(kScanTexts[0]))
        chan::setBits(rec, chan::scanAdd, 1);
    else if (row[chcol::Scan] == listText(kScanTexts[1]))
        chan::setBits(rec, chan::scanAdd, 0);
    chan::setBits(rec, chan::channelType, std::max(0, exactListIndex(channelTypeTexts(), row[chcol::Type])));

    // Shift and offset follow the two frequencies.
    if (rx && tx) {
        const int64_t d = int64_t(*rx) - int64_t(*tx);
        chan::setBits(rec, chan::offsetDirection, d < 0 ? 1 : d > 0 ? 2 : 0);
        storeFrequency(rec + chan::offset.addr, uint32_t(std::llabs(d)));
    }

    writeChannelAlias(image, n, row[chcol::Alias]);
}

bool loadBandLimitsForChannelList(const ImageBytes &image)
{
    int low[bandlimits::kBandCount];
    int high[bandlimits::kBandCount];
    std::copy(std::begin(g_nBandLow), std::end(g_nBandLow), low);
    std::copy(std::begin(g_nBandHigh), std::end(g_nBandHigh), high);
    readBandRanges(image);
    return !std::equal(std::begin(low), std::end(low), std::begin(g_nBandLow))
        || !std::equal(std::begin(high), std::end(high), std::begin(g_nBandHigh));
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
    if (isEmptyRow(row))
        col = chcol::Rx;
    if (isDigitShadedColumn(col) && (row[chcol::Type].isEmpty() || isDigitType(row[chcol::Type])))
        return -1;
    return col;
}

int exactListIndex(const QStringList &list, const QString &text) { return int(list.indexOf(text)); }

std::optional<QString> normaliseTypedFrequency(const QString &typed)
{
    std::optional<uint32_t> f = textToFrequency(typed);
    if (f && *f == 0)
        return QString();
    // A number too large to store lies outside every band as well.
    if (!f || FindBand(int(*f)) < 0) {
        if (const std::optional<int> low = firstBandLow())
            f = uint32_t(*low);
        else if (!f)
            return std::nullopt;
    }
    uint32_t v = *f;
    if (v % 250 != 0 && v % 625 != 0)
        RoundToRaster(v);
    if (v == 0)
        return QString();
    return frequencyToText(v);
}

RowChange commitFrequency(ChannelRow &row, int r, int col, const QString &typed)
{
    const std::optional<QString> normalised = normaliseTypedFrequency(typed);
    if (!normalised)
        return RowChange::None;
    const QString &text = *normalised;
    const int f = cellFrequency(text);
    const bool wasEmpty = isEmptyRow(row);

    if (col == chcol::Rx) {
        if (text.isEmpty()) {
            if (r == 1)
                return RowChange::None;  // channel 1 always exists
            row = ChannelRow{};
            return wasEmpty ? RowChange::None : RowChange::Deleted;
        }
        if (wasEmpty) {
            row[chcol::Rx] = text;
            row[chcol::Tx] = text;
            row[chcol::Type] = listText(kTypeTexts[chan::kTypeDigital]);
            row[chcol::RxTone] = toneNoneText();
            row[chcol::TxTone] = toneNoneText();
            row[chcol::Power] = listText(kPowerTexts[1]);
            row[chcol::Bandwidth] = listText(kBandwidthTexts[0]);
            row[chcol::Scan] = listText(kScanTexts[0]);
            row[chcol::Alias] = listText(kNewAlias).arg(r);
            return RowChange::Created;
        }
        row[chcol::Rx] = text;
        if (!SameBand(cellFrequency(row[chcol::Tx]), f))
            row[chcol::Tx] = text;
        return RowChange::Edited;
    }

    if (col == chcol::Tx) {
        if (wasEmpty) {
            row[chcol::Tx].clear();
            return RowChange::None;
        }
        if (text.isEmpty())
            return RowChange::None;  // a transmit frequency cannot be removed
        row[chcol::Tx] = text;
        if (!SameBand(f, cellFrequency(row[chcol::Rx])))
            row[chcol::Rx] = text;
        return RowChange::Edited;
    }
    return RowChange::None;
}

QString committedToneText(const ChannelRow &row, const QString &typed)
{
    if (isEmptyRow(row))
        return {};
    QString text = typed;
    NormalizeToneText(text);
    return text;
}

QString committedCellText(const ChannelRow &row, const QString &text) { return isEmptyRow(row) ? QString() : text; }
