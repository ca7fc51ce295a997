#pragma once

#include "image/image.h"

#include <QChar>
#include <QString>

#include <array>
#include <cstdint>

// The 5-tone standards and the rules of the 5-tone page as plain functions. The sixteen standard
// records live in the program-side block; the radio holds a copy of the one in use.
namespace fiveTone {

inline constexpr std::array<const char *, 16> FiveToneStandardNames{
    "ZVEI1", "ZVEI2", "ZVEI3", "PZVEI", "DZVEI", "PDZVEI", "CCIR1", "CCIR2", "PCCIR", "EEA", "EURO SIGNAL", "NATEL", "CCITT",
    "EIA", "MODAT", QT_TRANSLATE_NOOP("Field", "USER DEFINDE")};
// The shortest tone length each standard's Width arrows go down to, in milliseconds.
inline constexpr std::array<int, 16> FiveToneMinWidth{70, 70, 70, 70, 70, 70, 100, 70, 100, 40, 100, 70, 70, 33, 40, 70};
// The standard whose tones the user sets; every other one has the stock tones below.
constexpr int kUserStandard = 15;

// The tones of digits 0..F of standards 0..14, in tenths of a hertz; 0: the digit has no tone.
using StandardTones = std::array<uint16_t, 16>;
extern const std::array<StandardTones, 15> kStockTones;

// The standard in use as the radio's copy names it (above 15: the first). Its header (and, for
// the user's standard, its tones too) goes into its record, so that a stock standard keeps its own
// tones; the record's number is the standard's own.
int loadActiveStandard(const ImageBytes &image, ParamBytes &param);
// Standard s's record becomes the radio's copy, its number s whatever the record held.
void storeActiveStandard(ImageBytes &image, const ParamBytes &param, int s);

// The Group, Repeat and Delimiter letters as positions in "ABCDEF" (-1: "None" or no selection).
// The letter just chosen (first) stays; a list that has it moves to the first letter none of the
// three uses, found again for the third after the second moved.
struct DigitLetters
{
    int first;
    int second;
    int third;
    bool operator==(const DigitLetters &) const = default;
};
DigitLetters KeepDigitsDistinct(DigitLetters letters);

// The key filter of the contact codes and information IDs, on an upper-cased character: a hex
// digit, not one whose tone is empty on the page (toned[digit] false) and not the Repeat digit
// (repeatDigit 10..15, or -1).
bool codeDigitRefused(QChar c, const std::array<bool, 16> &toned, int repeatDigit);

// A contact's alias is never left empty: the text it had before, else "5T-%02d" of contact n + 1.
QString checkContactAlias(const QString &text, const QString &previous, int n);
// The first contact's code is never left empty: the code it had before, else "12345".
QString checkContactCode(const QString &text, const QString &previous, int n);

} // namespace fiveTone

// The stock tones into the records of standards 0..14; nothing else changes. Runs whenever a
// parameter file has been read, whatever its program-side block held.
void WriteFiveToneStandards(ParamBytes &param);
