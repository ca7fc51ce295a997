/*
 * Builds the lines that File > Print outputs for the channel list. BuildPrintLines walks channels
 * 1 to chan::kChannelCount, and for each one that isChannelInUse reports in use with the FFOnly
 * marker, appendChannel decodes its record and appends a fixed block of labelled fields. Each
 * printed line comes from line(), which puts every field's translated label and value before a
 * kPrintFieldEnd. Coded fields go through small translatable tables, and a code outside its table
 * prints the table's first entry. Only the image is read, and no state is kept between calls.
 */
#include "channels/channel_list/channel_print_lines.h"

#include "channels/channel_record.h"
#include "channels/channel_list/channel_rows.h"
#include "image/encodings.h"
#include "shell/print_layout.h"
#include "signalling/dpmr/dpmr_layout.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// The QT_TRANSLATE_NOOP tables only mark texts for extraction; the lookup in the "ChannelPrint"
// context happens here, each time a line is built.
QString printText(const char *text) { return QCoreApplication::translate("ChannelPrint", text); }

// The print spells type 1 out ("Digital"); the grid shows "Digit".
const char *const kTypeTexts[] = {QT_TRANSLATE_NOOP("ChannelPrint", "Analog"), QT_TRANSLATE_NOOP("ChannelPrint", "Digital"),
                                  QT_TRANSLATE_NOOP("ChannelPrint", "Auto(Digit)"),
                                  QT_TRANSLATE_NOOP("ChannelPrint", "Auto(Ana)")};
const char *const kSignalTypeTexts[] = {QT_TRANSLATE_NOOP("ChannelPrint", "None"), QT_TRANSLATE_NOOP("ChannelPrint", "DTMF"),
                                        QT_TRANSLATE_NOOP("ChannelPrint", "2 Tone"),
                                        QT_TRANSLATE_NOOP("ChannelPrint", "5 Tone")};
// The analog busy lock's "Carrier" (transmit inhibited on a busy channel) is not the word of the
// digital one's in every language: its texts carry their own disambiguation.
struct AnalogBusyText
{
    // Passed as the translation source together with comment, so each entry has its own
    // translation.
    const char *source;
    const char *comment;
};
const AnalogBusyText kAnalogBusyTexts[] = {QT_TRANSLATE_NOOP3("ChannelPrint", "Off", "analog busy lock"),
                                           QT_TRANSLATE_NOOP3("ChannelPrint", "Carrier", "analog busy lock"),
                                           QT_TRANSLATE_NOOP3("ChannelPrint", "CTC/DCS", "analog busy lock")};
const char *const kDigitalBusyTexts[] = {QT_TRANSLATE_NOOP("ChannelPrint", "Off"), QT_TRANSLATE_NOOP("ChannelPrint", "Carrier"),
                                         QT_TRANSLATE_NOOP("ChannelPrint", "Color code")};
const char *const kPttIdTexts[] = {QT_TRANSLATE_NOOP("ChannelPrint", "None"), QT_TRANSLATE_NOOP("ChannelPrint", "PTT ID 1"),
                                   QT_TRANSLATE_NOOP("ChannelPrint", "PTT ID 2"), QT_TRANSLATE_NOOP("ChannelPrint", "PTT ID 3"),
                                   QT_TRANSLATE_NOOP("ChannelPrint", "PTT ID 4"), QT_TRANSLATE_NOOP("ChannelPrint", "5 Tone")};

// A list's text by code; codes beyond the list read as its first entry, as the channel editor
// shows them.
template <std::size_t N>
QString textOf(const char *const (&list)[N], int code)
{
    // Out-of-range codes fall back to entry 0. For example, code 7 or -1 in the four-entry type
    // list prints "Analog".
    return printText(list[code >= 0 && code < int(N) ? code : 0]);
}

QString noneText() { return printText(QT_TRANSLATE_NOOP("ChannelPrint", "None")); }
// The bare "Off" has no disambiguation, so it shares the translation of the digital busy list's
// "Off", not the analog one's.
QString onOff(bool on) { return on ? printText(QT_TRANSLATE_NOOP("ChannelPrint", "On")) : printText("Off"); }
// 0 and 0xFF mean none for the group list and the signal system.
QString numberOrNone(int v) { return v == 0 || v == 0xFF ? noneText() : QString::number(v); }
QString colorCode(int v)
{
    // Any value other than kColorCodeAuto prints as a plain decimal number.
    return v == chan::kColorCodeAuto ? printText(QT_TRANSLATE_NOOP("ChannelPrint", "Auto")) : QString::number(v);
}

QString contactName(const ImageBytes &image, int contact)
{
    // Contact numbers are 1-based, so contact 1 reads name record 0. A contact of 0 or above
    // contacts::kCount prints "None".
    if (contact < 1 || contact > contacts::kCount)
        return noneText();
    return DecodeNameField(image, contacts::name.record(contact - 1).at);
}

// The busy lock of the settings the channel uses first: analog types show the analog lock,
// digital types the digital one.
QString busyText(const ChannelRecord &r)
{
    // Types that isAnalogFirst rejects print the digital lock, with the same first-entry fallback.
    if (!chan::isAnalogFirst(r.channelType))
        return textOf(kDigitalBusyTexts, r.digitalBusyLock);
    const int code = r.analogBusyLock;
    // The same fallback as textOf, written out by hand because these entries are structs.
    const AnalogBusyText &t = kAnalogBusyTexts[code >= 0 && code < int(std::size(kAnalogBusyTexts)) ? code : 0];
    return QCoreApplication::translate("ChannelPrint", t.source, t.comment);
}

QString line(std::initializer_list<std::pair<const char *, QString>> fields)
{
    // Each field, including the last one on a line, ends with kPrintFieldEnd.
    QString out;
    for (const auto &[label, value] : fields)
        out += printText(label) + value + kPrintFieldEnd;
    return out;
}

void appendChannel(QStringList &lines, const ImageBytes &image, int n)
{
    // The raw record bytes give the two frequencies through frequencyFieldText; every other field
    // comes from the decoded record.
    const uint8_t *rec = channelRecord(image, n);
    const ChannelRecord r = decodeChannelRecord(rec);
    // QStringList::value gives an empty string for an index outside the list, so an unknown
    // bandwidth code prints empty, unlike the textOf fields.
    const QStringList bandwidths = bandwidthTexts();
    const QStringList powers = powerTexts();
    const QStringList scans = scanTexts();

    // The "Analog" and "Digit" labels print with no value.
    lines << line({{QT_TRANSLATE_NOOP("ChannelPrint", "Ch No: "), QString::number(n)},
                  {QT_TRANSLATE_NOOP("ChannelPrint", "Analog: "), {}},
                  {QT_TRANSLATE_NOOP("ChannelPrint", "Digit: "), {}}});
    lines << line({{QT_TRANSLATE_NOOP("ChannelPrint", "Rx Freq (MHz): "), frequencyFieldText(rec + chan::rxFreq.addr)},
                  {QT_TRANSLATE_NOOP("ChannelPrint", "Rx Tone: "), ToneCodeToText(r.rxTone)},
                  {QT_TRANSLATE_NOOP("ChannelPrint", "Key: "),
                   r.encryptKey == 0 ? noneText() : QString::number(r.encryptKey)}});
    lines << line({{QT_TRANSLATE_NOOP("ChannelPrint", "Tx Freq (MHz): "), frequencyFieldText(rec + chan::txFreq.addr)},
                  {QT_TRANSLATE_NOOP("ChannelPrint", "Tx Tone: "), ToneCodeToText(r.txTone)},
                  {QT_TRANSLATE_NOOP("ChannelPrint", "Contact: "), contactName(image, r.contact)}});
    lines << line({{QT_TRANSLATE_NOOP("ChannelPrint", "Alias: "), readChannelAlias(image, n)},
                  {QT_TRANSLATE_NOOP("ChannelPrint", "Bandwidth: "), bandwidths.value(r.bandwidth)},
                  {QT_TRANSLATE_NOOP("ChannelPrint", "Rx group list: "), numberOrNone(r.rxGroupList)}});
    lines << line({{QT_TRANSLATE_NOOP("ChannelPrint", "Channel type: "), textOf(kTypeTexts, r.channelType)},
                  {QT_TRANSLATE_NOOP("ChannelPrint", "Signal type: "), textOf(kSignalTypeTexts, r.signalType)},
                  {QT_TRANSLATE_NOOP("ChannelPrint", "Rx color: "), colorCode(r.rxColorCode)}});
    // The power list's index 1 is its second entry, used when highPower() is true.
    lines << line({{QT_TRANSLATE_NOOP("ChannelPrint", "Power: "), powers.value(r.highPower() ? 1 : 0)},
                  {QT_TRANSLATE_NOOP("ChannelPrint", "Signal system: "), numberOrNone(r.signalSystem)},
                  {QT_TRANSLATE_NOOP("ChannelPrint", "Tx color: "), colorCode(r.txColorCode)}});
    lines << line({{QT_TRANSLATE_NOOP("ChannelPrint", "Busy: "), busyText(r)},
                  {QT_TRANSLATE_NOOP("ChannelPrint", "PTTID: "), textOf(kPttIdTexts, r.pttId)}});
    // A set scanAdd picks index 0 of the scan texts, the reverse of the flag's truth value.
    lines << line({{QT_TRANSLATE_NOOP("ChannelPrint", "Scan : "), scans.value(r.scanAdd ? 0 : 1)}});
    lines << line({{QT_TRANSLATE_NOOP("ChannelPrint", "Reverse : "), onOff(r.reverse)}});
    lines << line({{QT_TRANSLATE_NOOP("ChannelPrint", "Talk around : "), onOff(r.talkAround)}});
    const char *display =
        r.displayMode ? QT_TRANSLATE_NOOP("ChannelPrint", "Ch name") : QT_TRANSLATE_NOOP("ChannelPrint", "Ch num");
    lines << line({{QT_TRANSLATE_NOOP("ChannelPrint", "Display type : "), printText(display)}});
    // The blank line closes the block, which makes twelve lines per channel, matching
    // kPrintLinesPerChannel.
    lines << QString();
}

} // namespace

QStringList BuildPrintLines(const ImageBytes &image)
{
    QStringList lines;
    for (int n = 1; n <= chan::kChannelCount; ++n) {
        // Uses FFOnly, while readChannelRow uses FFOrZero, so a channel that the grid shows empty
        // because of a zero marker is still printed.
        if (isChannelInUse(image, n, EmptyMarker::FFOnly))
            appendChannel(lines, image, n);
    }
    return lines;
}
