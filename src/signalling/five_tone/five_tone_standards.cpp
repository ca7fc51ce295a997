/*
 * Holds the stock tone tables and moves standard records between the radio's active copy in the
 * image and the program-side block. The remaining functions are rules the page's editors apply:
 * keeping the letters apart, refusing code digits and refilling emptied contact fields.
 */
#include "signalling/five_tone/five_tone_standards.h"

#include "signalling/five_tone/five_tone_layout.h"

#include <algorithm>

namespace fiveTone {

// Row s holds stock standard s's tones for digits 0..F, in tenths of a hertz, with 0 where that
// digit has no tone.
const std::array<StandardTones, 15> kStockTones{{
    {24000, 10600, 11600, 12700, 14000, 15300, 16700, 18300, 20000, 22000, 28000, 8100, 9700, 8850, 26000, 6800},    // ZVEI1
    {24000, 10600, 11600, 12700, 14000, 15300, 16700, 18300, 20000, 22000, 8850, 8100, 7400, 6800, 9700, 26000},     // ZVEI2
    {22000, 9700, 10600, 11600, 12700, 14000, 15300, 16700, 18300, 20000, 8850, 0, 0, 0, 24000, 0},                  // ZVEI3
    {24000, 10600, 11600, 12700, 14000, 15300, 16700, 18300, 20000, 22000, 9700, 8100, 28000, 8850, 26000, 6800},    // PZVEI
    {22000, 9700, 10600, 11600, 12700, 14000, 15300, 16700, 18300, 20000, 8250, 7400, 26000, 8850, 24000, 6800},     // DZVEI
    {22000, 9700, 10600, 11600, 12700, 14000, 15300, 16700, 18300, 20000, 8250, 8860, 26000, 8560, 24000, 0},        // PDZVEI
    {19810, 11240, 11970, 12750, 13580, 14460, 15400, 16400, 17470, 18600, 24000, 9300, 22470, 9910, 21100, 10550},  // CCIR1
    {19810, 11240, 11970, 12750, 13580, 14460, 15400, 16400, 17470, 18600, 24000, 9300, 22470, 9910, 21100, 10550},  // CCIR2
    {19810, 11240, 11970, 12750, 13580, 14460, 15400, 16400, 17470, 18600, 10500, 9300, 24000, 9910, 21100, 0},      // PCCIR
    {19810, 11240, 11970, 12750, 13580, 14460, 15400, 16400, 17470, 18600, 10550, 9300, 24000, 9910, 21100, 22470},  // EEA
    {9798, 9031, 8325, 7674, 7074, 6520, 6010, 5540, 5107, 4708, 0, 0, 0, 0, 10629, 0},                              // EURO SIGNAL
    {16330, 6310, 6970, 7700, 8520, 9410, 10400, 12090, 13360, 14770, 19950, 5710, 22050, 24370, 18050, 26940},      // NATEL
    {4000, 6970, 7700, 8520, 9410, 12090, 13360, 14770, 16330, 18000, 19000, 20000, 21000, 22000, 23000, 0},         // CCITT
    {6000, 7410, 8820, 10230, 11640, 13050, 14460, 15870, 17280, 18690, 21510, 24330, 20100, 22920, 4590, 10910},    // EIA
    {6375, 7875, 9375, 10875, 12375, 13875, 15375, 16875, 18375, 19875, 0, 0, 0, 0, 4875, 0},                        // MODAT
}};

namespace {

// Tones begin 8 bytes into a record (0x108 against 0x100), so copying kHeaderSize bytes leaves a
// record's tones untouched.
constexpr int kHeaderSize = 8;   // number, width, group, repeat, delimiter and three bytes no page writes
constexpr int kLetterCount = 6;

uint8_t *record(ParamBytes &param, int s) { return fieldPtr(param, fiveToneParam::standard.record(s).at); }
const uint8_t *record(const ParamBytes &param, int s) { return fieldPtr(param, fiveToneParam::standard.record(s).at); }

} // namespace

// A number past the last standard falls back to 0. Only kUserStandard takes its tones from the
// radio. For a stock standard just the header is copied, so width and letters update while the
// tones stay as WriteFiveToneStandards wrote them.
int loadActiveStandard(const ImageBytes &image, ParamBytes &param)
{
    int s = getU8(image, standardNumber.at);
    if (s >= kStandardCount)
        s = 0;
    const int copied = s == kUserStandard ? kStandardStride : kHeaderSize;
    std::copy_n(fieldPtr(image, activeStandard.at), copied, record(param, s));
    // The record's number is its standard's, also where the radio's copy named none: the store
    // gives the copy that number, and a second save must find the record as the first left it.
    *record(param, s) = uint8_t(s);
    return s;
}

void storeActiveStandard(ImageBytes &image, const ParamBytes &param, int s)
{
    std::copy_n(record(param, s), kStandardStride, fieldPtr(image, activeStandard.at));
    // The number says which standard the radio's copy is when the image is next loaded, whatever a
    // file left in the record.
    setU8(image, standardNumber.at, uint8_t(s));
}

// A first of -1 leaves everything unchanged. A second or third equal to the first moves to the
// lowest letter that none of the three holds. For example, 0, 0, 0 becomes 0, 1, 2, because the
// second has moved before the third looks.
DigitLetters KeepDigitsDistinct(DigitLetters letters)
{
    const auto freeLetter = [&letters] {
        for (int p = 0; p < kLetterCount; ++p)
            if (p != letters.first && p != letters.second && p != letters.third)
                return p;
        return -1;
    };
    if (letters.first < 0)
        return letters;
    if (letters.second == letters.first)
        letters.second = freeLetter();
    if (letters.third == letters.first)
        letters.third = freeLetter();
    return letters;
}

// Refuses a null character, anything other than an upper-case hex digit, a digit whose tone is
// off, and the repeat digit. For example, "E" with repeatDigit 14 is refused.
bool codeDigitRefused(QChar c, const std::array<bool, 16> &toned, int repeatDigit)
{
    const int digit = c.isNull() ? -1 : QStringLiteral("0123456789ABCDEF").indexOf(c);
    return digit < 0 || !toned[std::size_t(digit)] || digit == repeatDigit;
}

QString checkContactAlias(const QString &text, const QString &previous, int n)
{
    if (!text.isEmpty())
        return text;
    return previous.isEmpty() ? QString::asprintf("5T-%02d", n + 1) : previous;
}

// Only contact 1 (n = 0) may not be left empty: it keeps its previous code, or "12345" if that was
// empty too.
QString checkContactCode(const QString &text, const QString &previous, int n)
{
    if (!text.isEmpty() || n != 0)
        return text;
    return previous.isEmpty() ? QStringLiteral("12345") : previous;
}

} // namespace fiveTone

// Digit k of stock standard s lands at 0x108 + 40s + 2k, so s = 1, k = 10 writes 8850 at 0x144.
// Records past the table's 15 rows are not touched.
void WriteFiveToneStandards(ParamBytes &param)
{
    for (int s = 0; s < int(fiveTone::kStockTones.size()); ++s)
        for (int k = 0; k < 16; ++k)
            setU16(param, fiveToneParam::tone.moved(fiveTone::kStandardStride * s).record(k).at,
                   fiveTone::kStockTones[std::size_t(s)][std::size_t(k)]);
}
