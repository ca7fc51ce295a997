/*
 * Converts the 2-tone call list between image bytes and TwoToneCall rows, builds the decode format
 * lists, and applies cell edits as functions that take a row and return the changed one. Stored
 * system bytes pass through the variant's firstSystemByte, and among the commits only a First edit
 * can start or clear a row.
 */
#include "signalling/two_tone/two_tone_calls.h"

#include "image/encodings.h"
#include "signalling/two_tone/two_tone_layout.h"
#include "variants/variant.h"

#include <QCoreApplication>

namespace twoTone {

namespace {

constexpr uint8_t kDoubleByte = 0;
constexpr uint8_t kSingleByte = 1;
constexpr int kNoneFormat = 0;
// An empty call keeps this system byte whatever a system is stored as.
constexpr uint8_t kEmptySystemByte = 1;

// "None" is shown translated; the formats themselves are letters.
QString formatName(int i)
{
    const char *name = TwoToneFormatNames[std::size_t(i)];
    return i == kNoneFormat ? QCoreApplication::translate("Field", name) : QString::fromLatin1(name);
}

} // namespace

uint8_t FormatCodeFromName(const QString &name)
{
    // Names are compared with formatName, so a translated "None" is matched; a name not in the
    // list gives 0, the code of "None".
    for (std::size_t i = 0; i < TwoToneFormatNames.size(); ++i)
        if (name == formatName(int(i)))
            return uint8_t(TwoToneFormatCodes[i]);
    return 0;
}

QString FormatNameFromCode(uint8_t code)
{
    for (std::size_t i = 0; i < TwoToneFormatCodes.size(); ++i)
        if (TwoToneFormatCodes[i] == code)
            return formatName(int(i));
    // A code missing from the table shows as "None", so FormatCodeFromName turns it back into 0.
    return formatName(kNoneFormat);
}

QStringList formatListEntries(int d, const std::array<QString, 4> &chosen)
{
    const QString none = formatName(kNoneFormat);
    QStringList entries;
    // Decode 0 starts at index 1, so it never lists "None".
    for (int i = d == 0 ? 1 : 0; i < int(TwoToneFormatNames.size()); ++i)
        entries << formatName(i);
    // Names chosen in other decodes are removed, but "None" and empty choices are not. Example: d
    // = 1 with chosen {"A-B", "", "A-C", "None"} gives "None" plus the thirteen formats other than
    // A-B and A-C.
    for (int e = 0; e < kDecodeCount; ++e)
        if (e != d && !chosen[std::size_t(e)].isEmpty() && chosen[std::size_t(e)] != none)
            entries.removeAll(chosen[std::size_t(e)]);
    return entries;
}

TwoToneCalls readCalls(const ImageBytes &image)
{
    const auto tone = [](uint16_t w) { return w == 0xFFFF ? uint16_t(0) : w; };
    TwoToneCalls calls;
    for (int i = 0; i < kCallCount; ++i) {
        TwoToneCall &call = calls[std::size_t(i)];
        call.first = tone(readField(image, callFirstTone.record(i)));
        // An empty row keeps its defaults (second 0, double, system 1, no alias), and its other
        // bytes are not read.
        if (call.empty())
            continue;
        call.second = tone(readField(image, callSecondTone.record(i)));
        call.single = readField(image, callFormat.record(i)) == kSingleByte;
        call.system = callSystemOfByte(uint8_t(readField(image, callSystem.record(i))));
        call.alias = readFieldText(image, callAlias.record(i));
    }
    return calls;
}

void writeCalls(ImageBytes &image, const TwoToneCalls &calls)
{
    for (int i = 0; i < kCallCount; ++i) {
        const TwoToneCall &call = calls[std::size_t(i)];
        // The record and alias are blanked to 0xFF first, so an empty row keeps 0xFF tones and a
        // call keeps nothing of its earlier bytes.
        fillField(image, callRecord.record(i).at, 0xFF);
        fillField(image, callAlias.record(i).at, 0xFF);
        if (call.empty()) {
            writeField(image, callFormat.record(i), kDoubleByte);
            writeField(image, callSystem.record(i), kEmptySystemByte);
            continue;
        }
        writeField(image, callFirstTone.record(i), call.first);
        writeField(image, callSecondTone.record(i), call.second == 0 ? kNoTone : call.second);
        writeField(image, callFormat.record(i), call.single ? kSingleByte : kDoubleByte);
        writeField(image, callSystem.record(i), callSystemByte(call.system));
        writeFieldText(image, callAlias.record(i), call.alias);
    }
}

// With a firstSystemByte of 1, system 3 is byte 3; with 0 it would be byte 2. callSystemOfByte
// reverses this for any byte.
uint8_t callSystemByte(int system) { return uint8_t(system - 1 + variant().twoToneRules().firstSystemByte); }

int callSystemOfByte(uint8_t b) { return b + 1 - variant().twoToneRules().firstSystemByte; }

QString toneText(uint16_t tone) { return tone == 0 ? QString() : formatScaledDecimal(tone, 1); }

uint16_t typedTone(const QString &text)
{
    const ScaledNumber n = parseScaledDecimal(text, 1);
    // Text that does not parse becomes kToneMax before clamping, and negatives become 0.
    int tone = n.ok() ? int(n.value) : kToneMax;
    if (tone < 0)
        tone = 0;
    ClampToneFreq(tone);
    return uint16_t(tone);
}

QString formatText(const TwoToneCall &call)
{
    if (call.empty())
        return {};
    return call.single ? QCoreApplication::translate("Field", "Single") : QCoreApplication::translate("Field", "Double");
}

bool UsesSecondTone(const TwoToneCall &call) { return call.empty() || !call.single; }

TwoToneCall commitCallTone(TwoToneCall call, int r, int col, const QString &text)
{
    const uint16_t tone = typedTone(text);
    if (col == kFirstCol) {
        // A First tone of 0 empties the row and discards all its other values.
        if (tone == 0)
            return {};
        // Row 7, for example, gets the alias "2T-07".
        if (call.empty()) {
            // A new call: both tones as typed, in system 1, with an alias of its row.
            call = {tone, tone, false, 1, QString::asprintf("2T-%02d", r)};
        } else {
            call.first = tone;
        }
    } else if (col == kSecondCol && !call.empty()) {
        call.second = tone;
    }
    return call;
}

TwoToneCall commitCallFormat(TwoToneCall call, bool single)
{
    if (!call.empty())
        call.single = single;
    return call;
}

TwoToneCall commitCallSystem(TwoToneCall call, int system)
{
    if (!call.empty())
        call.system = system;
    return call;
}

TwoToneCall commitCallAlias(TwoToneCall call, const QString &text)
{
    if (!call.empty())
        call.alias = text;
    return call;
}

bool callCellEditable(const TwoToneCall &call, int col)
{
    // The only closed cell is the Second cell of a non-empty single-tone call, and only while
    // secondToneOfSingleEditable is false.
    return !(col == kSecondCol && call.single && !call.empty()) || variant().twoToneRules().secondToneOfSingleEditable;
}

} // namespace twoTone
