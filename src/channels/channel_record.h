#pragma once

#include "image/encodings.h"
#include "image/image.h"
#include "image/image_bits.h"
#include "image/regions.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

// The 32-byte channel record (also the layout of the two VFO records), the 16-byte channel
// alias, tone codes and the channel references of other regions.

namespace chan {

constexpr int kRecordSize = 32;
constexpr int kChannelCount = region::kChannelCount;   // channels are numbered 1..256
constexpr int kAliasSize = 16;

// Byte fields, relative to the start of a record.
constexpr ImageField rxFreq{0, 4};        // BcdFrequency; FF FF FF FF: channel not in use
constexpr ImageField txFreq{4, 4};        // BcdFrequency; FF FF FF FF: none
constexpr ImageField rxTone{8, 2};        // ToneCode
constexpr ImageField txTone{10, 2};       // ToneCode
constexpr ImageField offset{12, 4};       // BCD, 10 Hz: |rx - tx| in a channel, the entered offset in a VFO
constexpr ImageField flags16{16, 1};
constexpr ImageField flags17{17, 1};
constexpr ImageField flags18{18, 1};
constexpr ImageField flags19{19, 1};
constexpr ImageField contact{20, 1};      // 0 none, 1..64 contact k+1; other values read as none
constexpr ImageField encryptKey{21, 1};   // 0 none, 1..16 key slot
constexpr ImageField rxGroupList{22, 1};  // 0 none, 1..16
constexpr ImageField spare23{23, 1};      // no reader
constexpr ImageField step{24, 1};         // VFO only: index into the step list
constexpr ImageField vfoScanRange{25, 1}; // VFO only: 0 1MHz, 1 2MHz, 2 5MHz, 3 Whole
constexpr ImageField pttId{26, 1};        // 0 None, 1..4 PTT ID n, 5 5 Tone
constexpr ImageField spare27{27, 1};
constexpr ImageField signalSystem{28, 1}; // 0 none, 1..n decode system of the signal type
constexpr ImageField spare29{29, 1};
constexpr ImageField rxColorCode{30, 1};  // 0..63, 255 Auto
constexpr ImageField txColorCode{31, 1};

// Bit fields; bits not named here are kept as loaded.
struct BitField
{
    uint8_t byte;
    uint8_t shift;
    uint8_t width;
    constexpr uint8_t mask() const { return uint8_t(((1u << width) - 1u) << shift); }
};
constexpr BitField channelType{16, 0, 2};     // 0 Analog, 1 Digital, 2 Auto(Digit), 3 Auto(Ana)
constexpr BitField scanAdd{16, 4, 1};
constexpr BitField displayMode{16, 5, 1};     // 0 channel number, 1 channel name
constexpr BitField power{16, 6, 2};           // 3 High, anything else Low
constexpr BitField bandwidth{17, 0, 2};       // 0 Wide, 1 Middle, 2 Narrow, 3 S-narrow
constexpr BitField talkAround{17, 3, 1};
constexpr BitField reverse{17, 4, 1};
constexpr BitField offsetDirection{17, 6, 2}; // 0 Off, 1 +, 2 -
constexpr BitField signalType{18, 0, 2};      // 0 None, 1 DTMF, 2 2 Tone, 3 5 Tone
constexpr BitField squelchMode{18, 4, 3};     // index into SquelchModeNames; 5..7 read as 0
constexpr BitField analogBusyLock{19, 0, 2};  // 0 Off, 1 Carrier, 2 CTC/DCS
constexpr BitField digitalBusyLock{19, 2, 2}; // 0 Off, 1 Carrier, 2 Color code

constexpr int kPowerHigh = 3;
constexpr int kPowerNone = 1;                 // written for an empty channel
constexpr uint8_t kColorCodeAuto = 0xFF;
constexpr uint32_t kDefaultOffset = 60000;    // 0.6 MHz: the offset of a new channel and a new VFO
constexpr int kDefaultStep = 3;               // 12.5 kHz: index into the VFO's step list
constexpr uint8_t kContactNone = 0;
constexpr int kMaxContact = 64;

// Channel type kinds: analog-first types take the analog settings, digital-first the digital ones.
constexpr int kTypeAnalog = 0;
constexpr int kTypeDigital = 1;
constexpr int kTypeAutoDigit = 2;
constexpr int kTypeAutoAna = 3;
constexpr bool isAnalogFirst(int type) { return type == kTypeAnalog || type == kTypeAutoAna; }
constexpr bool hasAnalogSettings(int type) { return type != kTypeDigital; }
constexpr bool hasDigitalSettings(int type) { return type != kTypeAnalog; }

constexpr uint8_t getBits(const uint8_t *rec, BitField f) { return uint8_t((rec[f.byte] & f.mask()) >> f.shift); }
constexpr void setBits(uint8_t *rec, BitField f, int v)
{
    rec[f.byte] = uint8_t((rec[f.byte] & ~f.mask()) | ((unsigned(v) << f.shift) & f.mask()));
}

// A field of channel n (1..256), of a VFO record (0 = A, 1 = B), or the alias of channel n.
ImageField channelField(int n, ImageField f);
ImageField vfoField(int vfo, ImageField f);
ImageField aliasField(int n);
// A bit field of channel n or of a VFO record, for the image accessors getBits/setBits.
ImageBits channelBits(int n, BitField f);
ImageBits vfoBits(int vfo, BitField f);

} // namespace chan

// Image offset of channel n (1..256).
constexpr int ChannelOffset(int n) { return region::channels.addr + chan::kRecordSize * (n - 1); }
constexpr int AliasOffset(int n) { return region::channelAliases.addr + chan::kAliasSize * (n - 1); }
constexpr int VfoOffset(int vfo) { return region::vfo.addr + chan::kRecordSize * vfo; }

inline uint8_t *channelRecord(ImageBytes &image, int n) { return image.data() + ChannelOffset(n); }
inline const uint8_t *channelRecord(const ImageBytes &image, int n) { return image.data() + ChannelOffset(n); }
inline uint8_t *vfoRecord(ImageBytes &image, int vfo) { return image.data() + VfoOffset(vfo); }
inline const uint8_t *vfoRecord(const ImageBytes &image, int vfo) { return image.data() + VfoOffset(vfo); }

// ---- In use -------------------------------------------------------------------------------------

// Most readers take a receive byte 3 of 0xFF as "not in use"; the channel list and the
// reference repair also take 0x00.
enum class EmptyMarker { FFOnly, FFOrZero };
bool isRecordInUse(const uint8_t *rec, EmptyMarker marker = EmptyMarker::FFOnly);
bool isChannelInUse(const ImageBytes &image, int n, EmptyMarker marker = EmptyMarker::FFOnly);
// Calls f with the record of every channel in use: the channels a reference repair looks at. An
// empty channel keeps the record a new channel gets, whatever it names.
template <class F>
void forEachChannelInUse(ImageBytes &image, F f)
{
    for (int n = 1; n <= chan::kChannelCount; ++n)
        if (isChannelInUse(image, n, EmptyMarker::FFOrZero))
            f(channelRecord(image, n));
}
// Calls f with the record of every channel in use and with both VFO records: every record whose
// contact, key and receive group list a reference repair keeps naming what exists. A VFO always
// shows and stores those fields, whatever its receive frequency.
template <class F>
void forEachChannelAndVfo(ImageBytes &image, F f)
{
    forEachChannelInUse(image, f);
    for (int vfo = 0; vfo < 2; ++vfo)
        f(vfoRecord(image, vfo));
}

// ---- Tone codes -------------------------------------------------------------------------------

struct ToneCode
{
    uint8_t lo = 0xFF;
    uint8_t hi = 0xFF;
    friend bool operator==(const ToneCode &, const ToneCode &) = default;
};
constexpr ToneCode kNoTone{0xFF, 0xFF};
// A high byte of 0x00 or 0xFF: no tone ("None"); writers write FF FF for it.
constexpr bool isNoTone(ToneCode t) { return t.hi == 0x00 || t.hi == 0xFF; }

// The text of "no tone" in the tone lists.
QString toneNoneText();

// "None" for a high byte of 0x00 or 0xFF; "D023N"/"D023I" for a DCS code of 1..777; "88.5" for a
// CTCSS tone of 60.0..280.0 Hz; any other word by its raw value, "0x7C50" for the bytes 50 7C.
// TextToToneCode gives every word but the no-tone ones back from its text.
QString ToneCodeToText(uint8_t lo, uint8_t hi);
inline QString ToneCodeToText(ToneCode t) { return ToneCodeToText(t.lo, t.hi); }
ToneCode TextToToneCode(const QString &text);
// Brings typed tone text into "None", "D023N"/"D023I", a CTCSS text of 60.0..280.0 Hz or the raw
// form of a word that has no other text: the text of the word TextToToneCode stores for it, so a
// field shows what it stores ("125.025" becomes 125.0). Every text ToneCodeToText gives stays as
// it is; an empty text stays empty. False, with the text left as it was, for a text that holds a
// "D" but is no DCS form ("95.0d"): the field takes its previous tone back.
bool NormalizeToneText(QString &text);

ToneCode readTone(const uint8_t *rec, ImageField f);   // f: chan::rxTone or chan::txTone
void writeTone(uint8_t *rec, ImageField f, ToneCode t);

// The 266 names of the tone lists: "None", 51 CTCSS tones, 107 DCS codes normal, then inverted.
constexpr int kToneTableSize = 266;
constexpr int kCtcssToneCount = 51;
constexpr int kDcsCodeCount = 107;
void BuildToneTable(QStringList &names);
// The CTCSS tones in 0.1 Hz and the DCS codes (as the decimal value of their three digits).
const int *ctcssTones();
const int *dcsCodes();

// ---- Squelch modes ------------------------------------------------------------------------------

constexpr int kSquelchModeCount = 5;
int SquelchModeIndex(const QString &text);
QString SquelchModeName(int index);

// ---- The decoded record -------------------------------------------------------------------------

// Every named field as stored (raw values, no reader fallbacks). Encoding writes over an existing
// record so the kept bits and the spare bytes stay as they were.
struct ChannelRecord
{
    std::optional<uint32_t> rxFreq;   // nothing: byte 3 is 0xFF
    std::optional<uint32_t> txFreq;
    ToneCode rxTone = kNoTone;
    ToneCode txTone = kNoTone;
    std::optional<uint32_t> offset;
    int channelType = 0;
    bool scanAdd = false;
    int displayMode = 0;
    int power = 0;
    int bandwidth = 0;
    bool talkAround = false;
    bool reverse = false;
    int offsetDirection = 0;
    int signalType = 0;
    int squelchMode = 0;
    int analogBusyLock = 0;
    int digitalBusyLock = 0;
    int contact = 0;
    int encryptKey = 0;
    int rxGroupList = 0;
    int step = 0;
    int vfoScanRange = 0;
    int pttId = 0;
    int signalSystem = 0;
    int rxColorCode = 0;
    int txColorCode = 0;

    bool highPower() const { return power == chan::kPowerHigh; }
    // Contact 1..64, else 0 (none).
    int validContact() const { return contact >= 1 && contact <= chan::kMaxContact ? contact : 0; }
    int squelchModeIndex() const { return squelchMode < kSquelchModeCount ? squelchMode : 0; }

    friend bool operator==(const ChannelRecord &, const ChannelRecord &) = default;
};

ChannelRecord decodeChannelRecord(const uint8_t *rec);
// False when a frequency has more than 8 digits; that frequency's bytes are then left as they were.
// The offset is written only when it differs from what its bytes hold: most editors leave it
// alone, and bytes that are no packed BCD must not change under a record nobody edited.
bool encodeChannelRecord(uint8_t *rec, const ChannelRecord &r);

ChannelRecord readChannel(const ImageBytes &image, int n);
bool writeChannel(ImageBytes &image, int n, const ChannelRecord &r);
ChannelRecord readVfo(const ImageBytes &image, int vfo);
bool writeVfo(ImageBytes &image, int vfo, const ChannelRecord &r);

// ---- Alias ----------------------------------------------------------------------------------------

QString readChannelAlias(const ImageBytes &image, int n);
void writeChannelAlias(ImageBytes &image, int n, const QString &alias);
// The alias channel n gets when it comes to life: "CH n", never translated (the radio shows it).
QString newChannelAlias(int n);

// ---- Empty channels ---------------------------------------------------------------------------

// Writes the record and alias of a channel not in use.
void SetChannelDefaults(ImageBytes &image, int n);
// The record SetChannelDefaults writes, decoded: where a new channel starts from.
ChannelRecord channelDefaultsRecord();

// Before a receive frequency is stored into a channel that was not in use (by default receive
// byte 3 0xFF or 0x00), the channel starts from SetChannelDefaults rather than from stale bytes.
// Returns whether it did.
bool bringChannelToLife(ImageBytes &image, int n, EmptyMarker marker = EmptyMarker::FFOrZero);

// ---- Channel references ------------------------------------------------------------------------

// A u16 naming channel 1..256; 0xFFFF is none.
constexpr uint16_t kNoChannelRef = 0xFFFF;
constexpr bool isChannelNumber(int n) { return n >= 1 && n <= chan::kChannelCount; }

// A reference (u16 at field) to a channel no longer in use becomes "none"; other values are the
// owner's business.
void clearDanglingChannelRef(ImageBytes &image, ImageField field);

// ---- Factory values ---------------------------------------------------------------------------

// The channels and aliases of Default.dat and Factory.dat: a few channels in the 400-470 MHz band,
// the rest empty.
void writeChannelFactoryValues(ImageBytes &image);
