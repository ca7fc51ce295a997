#pragma once

#include "image/image.h"

#include <QChar>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

// The fixed encodings of the image (packed BCD frequencies, digit strings, name fields) and the
// number conversions every page uses. All functions are stateless.
//
// Units: frequencies are unsigned integers in 10 Hz (14502500 is 145.025 MHz); tones of the
// 2-tone and 5-tone pages and most times are integers in tenths.

// ---- BCD ------------------------------------------------------------------------------------

uint8_t ByteToBcd(int v);         // meant for 0..99; kept to 8 bits
uint8_t BcdToByte(uint8_t b);     // 0xFF gives 165

// A BcdFrequency: 4 bytes, 8 packed BCD digits, least significant byte first.
constexpr int kBcdFrequencySize = 4;
constexpr uint32_t kMaxBcdFrequency = 99999999;        // 8 digits: 999.99999 MHz
constexpr uint32_t kAbsentFrequencyDecoded = 166666665; // what FF FF FF FF decodes to

// Writes value into field[0..3]. A value of more than 8 digits is refused: the field is left
// untouched and the result is false.
bool EncodeBcdFrequency(uint8_t *field, uint32_t value);
// Decodes without looking at the absent marker (FF FF FF FF gives kAbsentFrequencyDecoded).
uint32_t DecodeBcdFrequency(const uint8_t *field);

// Writers mark an absent frequency with FF FF FF FF; readers test byte 3 alone.
void SetFrequencyAbsent(uint8_t *field);
bool IsFrequencyAbsent(const uint8_t *field);              // byte 3 is 0xFF
// The frequency, or nothing when the field is marked absent.
std::optional<uint32_t> ReadBcdFrequency(const uint8_t *field);
// Stores a frequency, or the absent marker for nothing. False (field untouched) for > 8 digits.
bool WriteBcdFrequency(uint8_t *field, std::optional<uint32_t> value);

template <std::size_t N>
uint32_t DecodeBcdFrequency(const std::array<uint8_t, N> &b, ImageField f) { return DecodeBcdFrequency(fieldPtr(b, f)); }
template <std::size_t N>
bool EncodeBcdFrequency(std::array<uint8_t, N> &b, ImageField f, uint32_t v) { return EncodeBcdFrequency(fieldPtr(b, f), v); }

// ---- Digit strings --------------------------------------------------------------------------

constexpr int kNoDigit = 0xFF;     // ends a digit string

int DtmfCharToCode(QChar c);       // "0".."9","A".."D" 0..13, "*" 14, "#" 15 (E/F read as 14/15)
QChar DtmfCodeToChar(int v);       // NUL for anything above 15
int NumberCharToCode(QChar c);     // "0".."9" 0..9, "*" 10
QChar NumberCodeToChar(int v);     // QChar(0xFF) for anything above 10
int HexCharToValue(QChar c);       // 0..15, kNoDigit for no hex digit
QChar ValueToHexChar(int v);       // upper case; NUL for 16 and above

// ---- Text helpers ---------------------------------------------------------------------------

// Cuts s to n characters, or pads it to n with fill in front (padLeft) or behind.
void FitString(QString &s, QChar fill, int n, bool padLeft);

// A name field: text padded with 0xFF, no terminator, in the build's code page. Encoding never
// splits a double-byte character; bytes that do not decode come back unchanged on the next
// encode. Decoding stops at the first 0xFF, the first 0x00 or the end of the field.
//
// A character is storable in a name when the code page has bytes for it and none of them is 0x00
// or 0xFF (a reader would end the name there: "ÿ" is 0xFF in Windows-1252). Encoding writes
// '?' for any other character.
constexpr int kNameFieldSize = 16;
void EncodeNameField(uint8_t *field, int width, const QString &text);
QString DecodeNameField(const uint8_t *field, int width);

// Whether text is stored unchanged in a name field of width bytes: every character storable and
// all of them within width bytes.
bool fitsNameField(const QString &text, int width);
// Brings an edited text into a name field of width bytes, as a name editor takes input: the
// characters that cannot be stored are dropped; a text still too long then loses the characters
// just before pos (the end of what was typed, pasted or dropped) until it fits, as a maximum
// length cuts an insertion, and whole characters only. pos follows the text. True when text changed.
bool fitNameFieldEdit(QString &text, int &pos, int width);

template <std::size_t N>
void EncodeNameField(std::array<uint8_t, N> &b, ImageField f, const QString &text) { EncodeNameField(fieldPtr(b, f), f.size, text); }
template <std::size_t N>
QString DecodeNameField(const std::array<uint8_t, N> &b, ImageField f) { return DecodeNameField(fieldPtr(b, f), f.size); }

// ---- Exact decimal numbers ------------------------------------------------------------------
//
// Typed numbers become integers by exact decimal arithmetic, never by binary floating point:
// "145.025" is 14502500 in 10 Hz units. The number is read as the C library reads the start of a
// text (blanks, sign, digits, ".", digits, exponent; the rest ignored; nothing readable is 0),
// but locale-independent.

enum class NumberParse {
    Ok,        // value holds the number
    NoNumber,  // nothing readable; value is 0
    Overflow,  // the number does not fit; value is 0
};

struct ScaledNumber
{
    NumberParse status = NumberParse::NoNumber;
    int64_t value = 0;
    bool ok() const { return status != NumberParse::Overflow; }
};

// The number the text begins with, times 10^decimals, truncated toward zero. Overflow when its
// magnitude is above limit.
ScaledNumber parseScaledDecimal(QStringView text, int decimals, int64_t limit = INT32_MAX);
// value / 10^decimals with exactly that many decimals ("%.Nf"), "." as the separator.
QString formatScaledDecimal(int64_t value, int decimals);

// MHz text <-> 10 Hz units. Negative numbers and numbers of more than 8 digits give nothing,
// so the caller puts the field's default in, as for any out-of-range entry.
std::optional<uint32_t> textToFrequency(QStringView text);
QString frequencyToText(uint32_t f);                       // "%3.5f": "145.02500"
// A frequency field as the editors and printing show it: nothing when byte 3 is 0xFF or 0x00.
std::optional<uint32_t> readShownFrequency(const uint8_t *field);
// The text of a shown frequency: empty for none.
QString shownFrequencyText(const std::optional<uint32_t> &f);
// The text of a frequency field, by the same rule.
QString frequencyFieldText(const uint8_t *field);

// Tenths ("%.1f") <-> integers. Nothing for numbers outside the int range.
std::optional<int> textToTenths(QStringView text);
QString tenthsToText(int v);

// The whole number a text begins with (blanks, sign, digits), as scanf's "%d" reads it.
ScaledNumber parseLeadingInt(QStringView text, int64_t limit = INT32_MAX);

// Exact decimal product of a and b, each first rounded to 15 significant digits, converted to
// the nearest double. Callers truncate toward zero.
double DecimalMultiply(double a, double b);

// ---- Frequencies, tones, IDs ----------------------------------------------------------------

// f becomes the nearest 5 kHz or 6.25 kHz raster point at or below it.
void RoundToRaster(uint32_t &f);

// A dPMR ID of 7 digits: at most 9000000 and not one of the ten reserved values.
bool CheckSevenDigitId(const QString &s);

// n characters drawn from alphabet by the system's random source.
QString RandomString(const QString &alphabet, int n);

// Adds one to a 10-digit serial in place (carry stops at a non-digit). False, unchanged, for any
// other length.
bool IncrementDigits(QString &s);

// 2-tone tones (0.1 Hz): 0 stays 0, others are kept within 2880..31060.
void ClampToneFreq(int &t);

// Band limits use 0 and all-ones for "not set".
bool IsUnsetValue(uint32_t v);

// "A12" -> 12, "B12" -> 140, "12" -> 12, unreadable -> 0.
int ParseChannelText(const QString &s);
QString FormatChannelNumber(int n);   // "%03d"

// Goertzel coefficient of a tone (0.1 Hz) at 8 kHz sampling, 14 fraction bits; stored as u16.
int ToneCoefficient(int f);
