/*
 * Reads and writes the 32-byte channel and VFO records of an image, and turns tone words to and
 * from the text the tone fields show and accept. decodeChannelRecord and encodeChannelRecord carry
 * every named field between a record and a ChannelRecord; readChannel, writeChannel, readVfo and
 * writeVfo apply them at an image offset. Tone text goes through NormalizeToneText before
 * TextToToneCode stores it, and ToneCodeToText gives it back, so a field shows what it stores.
 * writeChannelDefaults fills every byte of an empty record, and the other record writers here
 * build on that layout, writing only the named fields over it.
 */
#include "channels/channel_record.h"

#include "channels/channel_rules.h"
#include "image/band_table.h"

#include <QCoreApplication>

#include <cstring>

namespace {

// The CTCSS tones in 0.1 Hz, in the order BuildToneTable lists them after "None": this entry k is
// tone list entry k+1.
constexpr int kCtcssTones[kCtcssToneCount] = {
    630,  670,  693,  719,  744,  770,  797,  825,  854,  885,  915,  948,  974,  1000, 1035, 1072, 1109,
    1148, 1188, 1230, 1273, 1318, 1365, 1413, 1462, 1514, 1567, 1598, 1622, 1655, 1679, 1713, 1738, 1773,
    1799, 1835, 1862, 1899, 1928, 1966, 1995, 2035, 2065, 2107, 2181, 2257, 2291, 2336, 2418, 2503, 2541,
};

// The DCS codes as the decimal value of their three digits; BuildToneTable lists this table twice,
// normal then inverted.
constexpr int kDcsCodes[kDcsCodeCount] = {
    17,  23,  25,  26,  31,  32,  36,  43,  47,  50,  51,  53,  54,  65,  71,  72,  73,  74,
    114, 115, 116, 122, 125, 131, 132, 134, 143, 145, 152, 155, 156, 162, 165, 172, 174, 205,
    212, 223, 225, 226, 243, 244, 245, 246, 251, 252, 255, 261, 263, 265, 266, 271, 274, 306,
    311, 315, 325, 331, 332, 343, 346, 351, 356, 364, 365, 371, 411, 412, 413, 423, 431, 432,
    445, 446, 452, 454, 455, 462, 464, 465, 466, 503, 506, 516, 523, 526, 532, 546, 565, 606,
    612, 624, 627, 631, 632, 645, 654, 662, 664, 703, 712, 723, 731, 732, 734, 743, 754,
};

// Shown translated; a text is found again among the translated names.
const char *const kSquelchModeNames[kSquelchModeCount] = {
    QT_TRANSLATE_NOOP("ChannelForm", "Carrier"),         QT_TRANSLATE_NOOP("ChannelForm", "Tone"),
    QT_TRANSLATE_NOOP("ChannelForm", "Signal"),          QT_TRANSLATE_NOOP("ChannelForm", "Signal and Tone"),
    QT_TRANSLATE_NOOP("ChannelForm", "Signal or Tone"),
};

// CTCSS texts outside 60.0..280.0 Hz and DCS numbers outside 1..777 are no tone.
constexpr int kMinCtcssTenths = 600;
constexpr int kMaxCtcssTenths = 2800;
// readDcsNumber gives one more than this for a number it could not read in full, so every range
// check against it turns such text into "None".
constexpr int kMaxDcsNumber = 777;

// Three digits whatever the code, so that "D008N" is the one text of code 8.
QString dcsText(int code, QChar polarity)
{
    return QString::asprintf("D%03d", code) + polarity;
}

// True only when both nibbles are 0..9: 0x85 passes, 0x7C fails on its low nibble.
bool isBcdByte(uint8_t b) { return (b >> 4) <= 9 && (b & 0x0F) <= 9; }

// A tone word is shown by its tone or code only when that text is one the tone field keeps as
// it is and that stores back as the same word: a CTCSS tone of 60.0..280.0 Hz or a DCS code of
// 1..777, in valid BCD. Any other word (a nibble above 9, a tone or code out of range) is shown
// by its raw value, so that a load and a store give it back unchanged and it never passes for
// another tone.
bool hasToneText(uint8_t lo, uint8_t hi)
{
    if (!isBcdByte(lo))
        return false;
    if (hi >= 0x80) {
        // DCS: the high byte holds the hundreds digit above a base of 0x80 (normal) or 0xC0
        // (inverted); hi 0x82, lo 0x23 gives 2*100+23 = 223.
        const int code = (hi - (hi >= 0xC0 ? 0xC0 : 0x80)) * 100 + BcdToByte(lo);
        return code >= 1 && code <= kMaxDcsNumber;
    }
    // CTCSS in tenths: hi 0x08, lo 0x85 gives 8*100+85 = 885, that is 88.5 Hz, inside 600..2800.
    const int tenths = BcdToByte(hi) * 100 + BcdToByte(lo);
    return isBcdByte(hi) && tenths >= kMinCtcssTenths && tenths <= kMaxCtcssTenths;
}

// The raw form of a tone word: "0x" and the word as four hexadecimal digits, high byte first.
QString rawToneText(uint8_t lo, uint8_t hi)
{
    // The bytes 50 7C (lo, hi) give "0x7C50".
    return QString::asprintf("0x%04X", (hi << 8) | lo);
}

std::optional<ToneCode> readRawTone(const QString &text)
{
    // Only exactly "0x" or "0X" and four more characters; callers pass upper-cased text or text
    // ToneCodeToText wrote.
    if (text.size() != 6 || text[0] != u'0' || (text[1] != u'x' && text[1] != u'X'))
        return std::nullopt;
    int word = 0;
    for (int i = 2; i < 6; ++i) {
        const int digit = HexCharToValue(text[i]);
        // A value above 15 marks a character that is no hexadecimal digit.
        if (digit > 15)
            return std::nullopt;
        word = word * 16 + digit;
    }
    // "0x7C50" splits back into lo 0x50, hi 0x7C, so any word survives a text round trip.
    return ToneCode{uint8_t(word & 0xFF), uint8_t(word >> 8)};
}

// A DCS number written with its letters in any of the orders users type them. Letters followed
// by nothing read as 0; nothing when the text fits no form.
std::optional<int> readDcsNumber(const QString &text)
{
    // Tried in this order: "DN023" first matches "D", finds no number in "N023" and moves on to
    // "DN". The empty form last reads plain digits, so "23" is code 23.
    static const char *const kForms[] = {"D", "DN", "DI", "ND", "ID", "N", "I", ""};
    for (const char *form : kForms) {
        const QString prefix = QString::fromLatin1(form);
        if (!text.startsWith(prefix))
            continue;
        const QStringView rest = QStringView(text).sliced(prefix.size());
        // "D" or "DN" alone reads as 0, which every caller's range check turns into "None".
        if (rest.isEmpty())
            return 0;
        const ScaledNumber n = parseLeadingInt(rest);
        if (n.status == NumberParse::NoNumber)
            continue;
        // Any status other than Ok or NoNumber becomes 778, above kMaxDcsNumber, so it is out of
        // range.
        return n.status == NumberParse::Ok ? int(n.value) : kMaxDcsNumber + 1;
    }
    return std::nullopt;
}

std::optional<uint32_t> readOffset(const uint8_t *rec)
{
    const uint8_t *f = rec + chan::offset.addr;
    // An offset of four 0xFF bytes reads as no offset rather than as BCD.
    if (f[0] == 0xFF && f[1] == 0xFF && f[2] == 0xFF && f[3] == 0xFF)
        return std::nullopt;
    return DecodeBcdFrequency(f);
}

} // namespace

namespace chan {

// Record-relative fields become image offsets: channel 2's receive tone is at ChannelOffset(2) +
// 8, that is channels.addr + 40.
ImageField channelField(int n, ImageField f) { return {uint16_t(ChannelOffset(n) + f.addr), f.size}; }
ImageField vfoField(int vfo, ImageField f) { return {uint16_t(VfoOffset(vfo) + f.addr), f.size}; }
ImageField aliasField(int n) { return {uint16_t(AliasOffset(n)), uint16_t(kAliasSize)}; }
// A bit field is one byte wide; its byte index is turned into an image offset the same way.
ImageBits channelBits(int n, BitField f) { return {channelField(n, {f.byte, 1}), f.shift, f.width}; }
ImageBits vfoBits(int vfo, BitField f) { return {vfoField(vfo, {f.byte, 1}), f.shift, f.width}; }

} // namespace chan

// ---- In use -------------------------------------------------------------------------------------

bool isRecordInUse(const uint8_t *rec, EmptyMarker marker)
{
    // Only byte 3 of the receive frequency decides; with FFOrZero a 0x00 there also means empty.
    const uint8_t top = rec[chan::rxFreq.addr + 3];
    return top != 0xFF && !(marker == EmptyMarker::FFOrZero && top == 0x00);
}

bool isChannelInUse(const ImageBytes &image, int n, EmptyMarker marker)
{
    return isRecordInUse(channelRecord(image, n), marker);
}

// ---- Tone codes -------------------------------------------------------------------------------

// Compared with typed text, so never translated: each build's table holds its own.
QString toneNoneText() { return QString::fromUtf8(channelListRules().none); }

QString ToneCodeToText(uint8_t lo, uint8_t hi)
{
    // No tone is checked first, so hi 0xFF never reaches the DCS branch.
    if (hi == 0xFF || hi == 0x00)
        return toneNoneText();
    if (!hasToneText(lo, hi))
        return rawToneText(lo, hi);
    if (hi >= 0x80) {
        const bool inverted = hi >= 0xC0;
        const int code = (hi - (inverted ? 0xC0 : 0x80)) * 100 + BcdToByte(lo);
        return dcsText(code, inverted ? u'I' : u'N');
    }
    // CTCSS: lo 0x85, hi 0x08 gives tenthsToText(885).
    return tenthsToText(BcdToByte(hi) * 100 + BcdToByte(lo));
}

ToneCode TextToToneCode(const QString &text)
{
    if (const std::optional<ToneCode> raw = readRawTone(text))
        return *raw;
    // Any "D" makes the text DCS, with the first character taken as the "D": "D023N" parses 23
    // from "023N", and its "N" picks base 0x80, giving lo 0x23, hi 0x80. "D223I" (no "N") gives lo
    // 0x23, hi 0xC2.
    if (text.contains(u'D')) {
        const QString rest = text.mid(1);
        const ScaledNumber n = parseLeadingInt(rest);
        const int v = n.status == NumberParse::Ok ? int(n.value) : 0;
        const int base = rest.contains(u'N') ? 0x80 : 0xC0;
        return {ByteToBcd(v % 100), uint8_t(v / 100 + base)};
    }
    if (text == toneNoneText())
        return kNoTone;
    // Scaled to tenths: "88.5" gives 885, stored as lo 0x85, hi 0x08. Unreadable text gives 0, so
    // bytes 00 00, which read as no tone.
    const ScaledNumber n = parseScaledDecimal(text, 1);
    const int v = n.status == NumberParse::Ok ? int(n.value) : 0;
    return {ByteToBcd(v % 100), ByteToBcd((v / 100) % 100)};
}

bool NormalizeToneText(QString &text)
{
    if (text.isEmpty())
        return true;
    const QString upper = text.toUpper();
    // A raw word is written back as its ordinary text when it has one: "0x0885" becomes "88.5".
    if (const std::optional<ToneCode> raw = readRawTone(upper)) {
        text = ToneCodeToText(*raw);
        return true;
    }
    // A "D" makes a text a DCS code where it is stored, so a text with one must be a DCS form.
    const bool holdsD = upper.contains(u'D');
    // A decimal point means CTCSS; a text with both "." and "D" fits no form.
    if (upper.contains(u'.')) {
        if (holdsD)
            return false;
        const ScaledNumber n = parseScaledDecimal(upper, 1);
        // Unreadable or out-of-range tones become "None" instead of being refused.
        if (n.status != NumberParse::Ok || n.value < kMinCtcssTenths || n.value > kMaxCtcssTenths)
            text = toneNoneText();
        else
            text = tenthsToText(int(n.value));   // what is stored: "82." and "88.50" as their tone
        return true;
    }
    // Without a point the text is read as a DCS number, so plain "23" becomes "D023N".
    const std::optional<int> v = readDcsNumber(upper);
    // Refused only when a "D" is present but no form matched; other unreadable text becomes
    // "None".
    if (!v && holdsD)
        return false;
    if (!v || *v < 1 || *v > kMaxDcsNumber)
        text = toneNoneText();
    else
        text = dcsText(*v, upper.contains(u'I') ? u'I' : u'N');
    return true;
}

// Low byte first, high byte at the next address, for both tone fields.
ToneCode readTone(const uint8_t *rec, ImageField f) { return {rec[f.addr], rec[f.addr + 1]}; }

void writeTone(uint8_t *rec, ImageField f, ToneCode t)
{
    rec[f.addr] = t.lo;
    rec[f.addr + 1] = t.hi;
}

// 1 + 51 + 107 + 107 = 266 names; index 0 is "None", and normal and inverted DCS lists of the same
// code sit 107 apart.
void BuildToneTable(QStringList &names)
{
    names.clear();
    names.reserve(kToneTableSize);
    names.append(toneNoneText());
    for (int tone : kCtcssTones)
        names.append(tenthsToText(tone));
    for (int code : kDcsCodes)
        names.append(dcsText(code, u'N'));
    for (int code : kDcsCodes)
        names.append(dcsText(code, u'I'));
}

// Each table holds kCtcssToneCount or kDcsCodeCount entries; callers must stay within them.
const int *ctcssTones() { return kCtcssTones; }
const int *dcsCodes() { return kDcsCodes; }

// ---- Squelch modes ------------------------------------------------------------------------------

int SquelchModeIndex(const QString &text)
{
    // Matched against the translated names, as the page shows them; text that matches none gives
    // 0, "Carrier".
    for (int i = 0; i < kSquelchModeCount; ++i) {
        if (text == SquelchModeName(i))
            return i;
    }
    return 0;
}

QString SquelchModeName(int index)
{
    // An index outside 0..4 (a stored 5..7) shows as mode 0.
    if (index < 0 || index >= kSquelchModeCount)
        index = 0;
    return QCoreApplication::translate("ChannelForm", kSquelchModeNames[index]);
}

// ---- The decoded record -------------------------------------------------------------------------

ChannelRecord decodeChannelRecord(const uint8_t *rec)
{
    using namespace chan;
    // Every field is read raw; readers apply fallbacks such as validContact or squelchModeIndex
    // themselves.
    ChannelRecord r;
    r.rxFreq = ReadBcdFrequency(rec + rxFreq.addr);
    r.txFreq = ReadBcdFrequency(rec + txFreq.addr);
    r.rxTone = readTone(rec, rxTone);
    r.txTone = readTone(rec, txTone);
    r.offset = readOffset(rec);
    r.channelType = getBits(rec, channelType);
    r.scanAdd = getBits(rec, scanAdd);
    r.displayMode = getBits(rec, displayMode);
    r.power = getBits(rec, power);
    r.bandwidth = getBits(rec, bandwidth);
    r.talkAround = getBits(rec, talkAround);
    r.reverse = getBits(rec, reverse);
    r.offsetDirection = getBits(rec, offsetDirection);
    r.signalType = getBits(rec, signalType);
    r.squelchMode = getBits(rec, squelchMode);
    r.analogBusyLock = getBits(rec, analogBusyLock);
    r.digitalBusyLock = getBits(rec, digitalBusyLock);
    r.contact = rec[contact.addr];
    r.encryptKey = rec[encryptKey.addr];
    r.rxGroupList = rec[rxGroupList.addr];
    r.step = rec[step.addr];
    r.vfoScanRange = rec[vfoScanRange.addr];
    r.pttId = rec[pttId.addr];
    r.signalSystem = rec[signalSystem.addr];
    r.rxColorCode = rec[rxColorCode.addr];
    r.txColorCode = rec[txColorCode.addr];
    return r;
}

bool encodeChannelRecord(uint8_t *rec, const ChannelRecord &r)
{
    using namespace chan;
    // Each write runs before "&& ok", so a failed receive frequency does not stop the transmit one
    // from being written.
    bool ok = WriteBcdFrequency(rec + rxFreq.addr, r.rxFreq);
    ok = WriteBcdFrequency(rec + txFreq.addr, r.txFreq) && ok;
    // Comparing the decoded offset keeps unchanged bytes, even ones that are no BCD, exactly as
    // loaded.
    if (readOffset(rec) != r.offset)
        ok = WriteBcdFrequency(rec + offset.addr, r.offset) && ok;
    writeTone(rec, rxTone, r.rxTone);
    writeTone(rec, txTone, r.txTone);
    setBits(rec, channelType, r.channelType);
    setBits(rec, scanAdd, r.scanAdd);
    setBits(rec, displayMode, r.displayMode);
    setBits(rec, power, r.power);
    setBits(rec, bandwidth, r.bandwidth);
    setBits(rec, talkAround, r.talkAround);
    setBits(rec, reverse, r.reverse);
    setBits(rec, offsetDirection, r.offsetDirection);
    setBits(rec, signalType, r.signalType);
    setBits(rec, squelchMode, r.squelchMode);
    setBits(rec, analogBusyLock, r.analogBusyLock);
    setBits(rec, digitalBusyLock, r.digitalBusyLock);
    // Byte fields keep only the low 8 bits of their int.
    rec[contact.addr] = uint8_t(r.contact);
    rec[encryptKey.addr] = uint8_t(r.encryptKey);
    rec[rxGroupList.addr] = uint8_t(r.rxGroupList);
    rec[step.addr] = uint8_t(r.step);
    rec[vfoScanRange.addr] = uint8_t(r.vfoScanRange);
    rec[pttId.addr] = uint8_t(r.pttId);
    rec[signalSystem.addr] = uint8_t(r.signalSystem);
    rec[rxColorCode.addr] = uint8_t(r.rxColorCode);
    rec[txColorCode.addr] = uint8_t(r.txColorCode);
    return ok;
}

ChannelRecord readChannel(const ImageBytes &image, int n) { return decodeChannelRecord(channelRecord(image, n)); }
bool writeChannel(ImageBytes &image, int n, const ChannelRecord &r) { return encodeChannelRecord(channelRecord(image, n), r); }
ChannelRecord readVfo(const ImageBytes &image, int vfo) { return decodeChannelRecord(vfoRecord(image, vfo)); }
bool writeVfo(ImageBytes &image, int vfo, const ChannelRecord &r) { return encodeChannelRecord(vfoRecord(image, vfo), r); }

// ---- Alias ----------------------------------------------------------------------------------------

QString readChannelAlias(const ImageBytes &image, int n) { return DecodeNameField(image, chan::aliasField(n)); }

void writeChannelAlias(ImageBytes &image, int n, const QString &alias)
{
    EncodeNameField(image, chan::aliasField(n), alias);
}

// Channel 5 gets "CH 5".
QString newChannelAlias(int n) { return QStringLiteral("CH %1").arg(n); }

// ---- Empty channels ---------------------------------------------------------------------------

namespace {

void writeChannelDefaults(uint8_t *rec)
{
    using namespace chan;
    // All 0xFF first: the receive frequency then marks the record empty and the spare bytes read
    // 0xFF.
    std::memset(rec, 0xFF, kRecordSize);
    rec[flags16.addr] = 0x51;  // Digital, scan add, channel number, power 1
    rec[flags17.addr] = 0;
    rec[flags18.addr] = 0;
    rec[flags19.addr] = 0;
    rec[signalSystem.addr] = 0;
    rec[step.addr] = kDefaultStep;
    rec[vfoScanRange.addr] = 0;
    rec[contact.addr] = 1;
    rec[encryptKey.addr] = 0;
    rec[rxGroupList.addr] = 1;
    rec[rxColorCode.addr] = kColorCodeAuto;
    rec[txColorCode.addr] = kColorCodeAuto;
    // The offset of 60000 in 10 Hz units, 0.6 MHz, in packed BCD.
    EncodeBcdFrequency(rec + offset.addr, kDefaultOffset);
}

} // namespace

void SetChannelDefaults(ImageBytes &image, int n)
{
    writeChannelDefaults(channelRecord(image, n));
    // The alias is cleared to 0xFF along with the record.
    fillField(image, chan::aliasField(n), 0xFF);
}

ChannelRecord channelDefaultsRecord()
{
    // A stack buffer, so no image is touched; each call gives the same record.
    uint8_t rec[chan::kRecordSize];
    writeChannelDefaults(rec);
    return decodeChannelRecord(rec);
}

bool bringChannelToLife(ImageBytes &image, int n, EmptyMarker marker)
{
    // A channel in use is left as it is and false returned.
    if (isChannelInUse(image, n, marker))
        return false;
    SetChannelDefaults(image, n);
    return true;
}

// ---- Factory values ---------------------------------------------------------------------------

namespace {

struct FactoryChannel
{
    uint32_t freq;       // receive = transmit
    int type;
    ToneCode tone;       // receive and transmit
    int bandwidth;
    int power;
    const char *alias;
};

// A few simplex channels across the 400-470 MHz band, one of each channel type and tone kind.
constexpr FactoryChannel kFactoryChannels[] = {
    {40002500, chan::kTypeAnalog, kNoTone, 0, chan::kPowerHigh, "CH 1"},
    {41002500, chan::kTypeAnalog, {0x70, 0x06}, 0, chan::kPowerHigh, "CH 2"},    // 67.0
    {42002500, chan::kTypeAnalog, {0x23, 0x80}, 0, chan::kPowerHigh, "CH 3"},    // D023N
    {43002500, chan::kTypeDigital, kNoTone, 2, chan::kPowerHigh, "CH 4"},
    {44002500, chan::kTypeDigital, kNoTone, 2, chan::kPowerHigh, "CH 5"},
    {45002500, chan::kTypeAutoDigit, kNoTone, 2, chan::kPowerHigh, "CH 6"},
    {46002500, chan::kTypeAutoAna, {0x85, 0x08}, 2, chan::kPowerHigh, "CH 7"},   // 88.5
    {46997500, chan::kTypeAnalog, kNoTone, 2, 0, "CH 8"},
};

} // namespace

void writeChannelFactoryValues(ImageBytes &image)
{
    // Every channel starts empty before the factory channels are written over the first ones.
    for (int n = 1; n <= chan::kChannelCount; ++n)
        SetChannelDefaults(image, n);
    // Both VFOs start as a new channel would, simplex on the lowest frequency of the first band.
    for (int vfo = 0; vfo < 2; ++vfo) {
        // Defaults first, then a read, change and write, so every field the loop leaves alone
        // keeps its default.
        writeChannelDefaults(vfoRecord(image, vfo));
        ChannelRecord r = readVfo(image, vfo);
        r.rxFreq = uint32_t(g_nBandMin[0]);
        r.txFreq = uint32_t(g_nBandMin[0]);
        r.offset = 0;
        r.power = 0;   // "Low", as the page stores it
        r.pttId = 0;
        writeVfo(image, vfo, r);
    }
    // Factory channels take channels 1 upward in table order, eight in all.
    int n = 1;
    for (const FactoryChannel &f : kFactoryChannels) {
        // Read from the defaults just written, so fields such as contact 1 and scan add stay at
        // their new-channel values.
        ChannelRecord r = readChannel(image, n);
        r.rxFreq = f.freq;
        r.txFreq = f.freq;
        r.offset = 0;
        r.rxTone = f.tone;
        r.txTone = f.tone;
        r.channelType = f.type;
        r.bandwidth = f.bandwidth;
        r.power = f.power;
        r.pttId = 0;
        writeChannel(image, n, r);
        writeChannelAlias(image, n, QString::fromLatin1(f.alias));
        ++n;
    }
}

void clearDanglingChannelRef(ImageBytes &image, ImageField field)
{
    const int v = getU16(image, field);
    // With FFOrZero a receive byte 3 of 0x00 also counts as empty; values outside 1..256, 0xFFFF
    // among them, are left as they are.
    if (isChannelNumber(v) && !isChannelInUse(image, v, EmptyMarker::FFOrZero))
        setU16(image, field, kNoChannelRef);
}
