/*
 * Describes the Option region as FieldSpec constants at fixed addresses from 0x2280 to 0x22AA.
 * Each gives a label, an address and width, its choices or number range, factory values and the
 * range its stored value is checked against. Some bytes are shared: a raw field covers the whole
 * byte, and bitsOf cuts the flags and short lists out of it, so a byte can be reset whole and then
 * set part by part. In each text array, the index is the stored value.
 */
#pragma once

#include "image/region_info.h"

#include <QtGlobal>

#include <array>

// Option tab of the Basic page: squelch, saver, lamp, lock, dual watch, TOT and Vox.
namespace options {

// Shared by Sql and Vox sense, which store 0 to 9 and show the same digit.
inline constexpr std::array<const char *, 10> kDigitTexts{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
inline constexpr std::array<const char *, 7> kSaverTexts{QT_TRANSLATE_NOOP("Field", "Off"), "1:1", "1:2", "1:3", "1:4", "1:5", "1:6"};
inline constexpr std::array<const char *, 5> kBrightnessTexts{"1", "2", "3", "4", "5"};
inline constexpr std::array<const char *, 5> kApoTexts{QT_TRANSLATE_NOOP("Field", "Off"), QT_TRANSLATE_NOOP("Field", "10M"),
                                                      QT_TRANSLATE_NOOP("Field", "30M"), QT_TRANSLATE_NOOP("Field", "1H"),
                                                      QT_TRANSLATE_NOOP("Field", "2H")};
inline constexpr std::array<const char *, 4> kSteTexts{QT_TRANSLATE_NOOP("Field", "Frequency"), QT_TRANSLATE_NOOP("Field", "120 degree"),
                                                      QT_TRANSLATE_NOOP("Field", "180 degree"), QT_TRANSLATE_NOOP("Field", "240 degree")};
inline constexpr std::array<const char *, 3> kKeyLockTexts{QT_TRANSLATE_NOOP("Field", "Disable"), QT_TRANSLATE_NOOP("Field", "Manual"),
                                                          QT_TRANSLATE_NOOP("Field", "Auto")};
inline constexpr std::array<const char *, 3> kLampModeTexts{QT_TRANSLATE_NOOP("Field", "Off"), QT_TRANSLATE_NOOP("Field", "On"),
                                                           QT_TRANSLATE_NOOP("Field", "Timer")};
inline constexpr std::array<const char *, 3> kPowerOnTypeTexts{QT_TRANSLATE_NOOP("Field", "Off"), QT_TRANSLATE_NOOP("Field", "Voltage"),
                                                              QT_TRANSLATE_NOOP("Field", "Prompt")};
inline constexpr std::array<const char *, 2> kOffOnTexts{QT_TRANSLATE_NOOP("Field", "Off"), QT_TRANSLATE_NOOP("Field", "On")};
inline constexpr std::array<const char *, 2> kDualTxTexts{QT_TRANSLATE_NOOP("Field", "Select"), QT_TRANSLATE_NOOP("Field", "Recent rx")};
inline constexpr std::array<const char *, 2> kDualModeTexts{QT_TRANSLATE_NOOP("Field", "Close"), QT_TRANSLATE_NOOP("Field", "Open")};
inline constexpr std::array<const char *, 2> kLanguageTexts{QT_TRANSLATE_NOOP("Field", "English"), QT_TRANSLATE_NOOP("Field", "Chinese")};
// The only TOT values the check accepts: 0 (shown "Off"), then every 30 s up to 600.
inline constexpr std::array<uint16_t, 21> kTotSeconds{0,   30,  60,  90,  120, 150, 180, 210, 240, 270, 300,
                                                      330, 360, 390, 420, 450, 480, 510, 540, 570, 600};

// Checked to 0 to 9, the indexes of kDigitTexts.
inline constexpr FieldSpec sql = checkRange(listField("Sql", {0x2280, 1}, kDigitTexts, 5, 5), 0, 9);
inline constexpr FieldSpec batterySaver = checkRange(listField("Battery saver", {0x2281, 1}, kSaverTexts, 4, 4), 0, 6);
// Checked against 10 to 60 with step 5.
inline constexpr FieldSpec saverDelay = checkRange(numberField("Saver delay(s)", {0x2282, 1}, 10, 60, 5, 10, 10), 10, 60, 5);
inline constexpr FieldSpec lampTime = checkRange(numberField("Lamp time(s)", {0x2283, 1}, 5, 60, 1, 5, 5), 5, 60);
inline constexpr FieldSpec lampBrightness = checkRange(listField("Lamp brightness", {0x2284, 1}, kBrightnessTexts, 2, 2), 0, 4);
inline constexpr FieldSpec autoLockTime = checkRange(numberField("Auto lock time(s)", {0x2285, 1}, 5, 60, 1, 10, 10), 5, 60);
// Locked keys, one bit each (set: locked): PTT, SK1, SK2, SK3, TK; then P1, P2, P3, P4, Keypad,
// Knobs. The page rewrites both bytes whole, so the bits above the keys are written 0.
inline constexpr FieldSpec lockListKeys = rawField("Lock list keys", {0x2286, 1}, 0);
inline constexpr FieldSpec lockListPanel = rawField("Lock list panel keys", {0x2287, 1}, 0);

// A one-bit flag at shift in the byte at addr. The factory values set these bits only through the
// whole bytes lockListKeys and lockListPanel.
constexpr FieldSpec lockBit(const char *label, uint16_t addr, uint8_t shift)
{
    return noFactory(bitsOf(flagField(label, {addr, 1}, 0), shift, 1));
}
inline constexpr FieldSpec lockPtt = lockBit(QT_TRANSLATE_NOOP("Field", "PTT"), 0x2286, 0);
inline constexpr FieldSpec lockSk1 = lockBit(QT_TRANSLATE_NOOP("Field", "SK1"), 0x2286, 1);
inline constexpr FieldSpec lockSk2 = lockBit(QT_TRANSLATE_NOOP("Field", "SK2"), 0x2286, 2);
inline constexpr FieldSpec lockSk3 = lockBit(QT_TRANSLATE_NOOP("Field", "SK3"), 0x2286, 3);
inline constexpr FieldSpec lockTk = lockBit(QT_TRANSLATE_NOOP("Field", "TK"), 0x2286, 4);
// Bits 5 to 7 of 0x2286, above TK: three bits holding 0 to 7, which the page writes as 0.
inline constexpr FieldSpec lockKeysSpare = noFactory(bitsOf(numberField("Lock list spare bits", {0x2286, 1}, 0, 7, 1, 0, 0), 5, 3));
inline constexpr FieldSpec lockP1 = lockBit(QT_TRANSLATE_NOOP("Field", "P1"), 0x2287, 0);
inline constexpr FieldSpec lockP2 = lockBit(QT_TRANSLATE_NOOP("Field", "P2"), 0x2287, 1);
inline constexpr FieldSpec lockP3 = lockBit(QT_TRANSLATE_NOOP("Field", "P3"), 0x2287, 2);
inline constexpr FieldSpec lockP4 = lockBit(QT_TRANSLATE_NOOP("Field", "P4"), 0x2287, 3);
inline constexpr FieldSpec lockKeypad = lockBit(QT_TRANSLATE_NOOP("Field", "Keypad"), 0x2287, 4);
inline constexpr FieldSpec lockKnobs = lockBit(QT_TRANSLATE_NOOP("Field", "Knobs"), 0x2287, 5);
// Bits 6 and 7 of 0x2287, above Knobs, holding 0 to 3.
inline constexpr FieldSpec lockPanelSpare = noFactory(bitsOf(numberField("Lock list spare bits", {0x2287, 1}, 0, 3, 1, 0, 0), 6, 2));
inline constexpr FieldSpec apo = checkRange(listField("APO", {0x2288, 1}, kApoTexts, 0, 0), 0, 4);
// Milliseconds / 10.
inline constexpr FieldSpec dualTime = checkRange(numberField("Daul time (ms)", {0x2289, 1}, 100, 2550, 10, 100, 10, 10), 10, 255);

// Bits of 0x228C: STE in bits 0 and 1, key lock in bits 2 and 3, lamp mode in bits 4 and 5.
inline constexpr FieldSpec lockLampFlags = rawField("Lock and lamp flags", {0x228C, 1}, 0);
inline constexpr FieldSpec ste = bitsOf(listField("STE", {0x228C, 1}, kSteTexts, 3, 3), 0, 2);
// Two bits can hold 0 to 3, but the list has three entries.
inline constexpr FieldSpec keyLock = checkNoThree(bitsOf(listField("Key lock", {0x228C, 1}, kKeyLockTexts, 0, 0), 2, 2));
inline constexpr FieldSpec lampMode = checkNoThree(bitsOf(listField("Lamp mode", {0x228C, 1}, kLampModeTexts, 2, 2), 4, 2));

// Bits of 0x228D: power-on type in bits 0 and 1, FM monitor in bit 4, ANI in bit 5, dual tx
// channel in bit 6, dual mode in bit 7. Bits 2 and 3 have no field.
inline constexpr FieldSpec powerOnFlags = rawField("Power-on flags", {0x228D, 1}, 0);
inline constexpr FieldSpec powerOnType = checkNoThree(bitsOf(listField("Power-on type", {0x228D, 1}, kPowerOnTypeTexts, 0, 0), 0, 2));
inline constexpr FieldSpec fmMonitor = bitsOf(listField("FM monitor", {0x228D, 1}, kOffOnTexts, 0, 0), 4, 1);
inline constexpr FieldSpec ani = bitsOf(listField("ANI", {0x228D, 1}, kOffOnTexts, 0, 0), 5, 1);
inline constexpr FieldSpec dualTxChannel = bitsOf(listField("Daul tx ch", {0x228D, 1}, kDualTxTexts, 0, 0), 6, 1);
inline constexpr FieldSpec dualMode = bitsOf(listField("Daul mode", {0x228D, 1}, kDualModeTexts, 1, 1), 7, 1);

inline constexpr FieldSpec language = checkRange(listField("Language", {0x228F, 1}, kLanguageTexts, 0, 0), 0, 1);
// 16 bytes, filled with 0xFF by the factory values.
inline constexpr FieldSpec powerOnText = textField("Power-on text", {0x2290, 16});
// Two bytes, 0 to 600 s in steps of 30, with 0 shown as "Off". The stored value must also be in
// kTotSeconds, so 45 fails even though it is in range.
inline constexpr FieldSpec tot = checkOneOf(clamped(withSpecial(numberField("TOT(s)", {0x22A0, 2}, 0, 600, 30, 0, 0), 0,
                                                                QT_TRANSLATE_NOOP("Field", "Off"))),
                                            kTotSeconds);
// 0 is shown as "Off"; 1 to 15 are seconds.
inline constexpr FieldSpec totPreAlert = checkRange(
    clamped(withSpecial(numberField("TOT pre-alert(s)", {0x22A2, 1}, 0, 15, 1, 0, 0), 0, QT_TRANSLATE_NOOP("Field", "Off"))), 0, 15);
inline constexpr FieldSpec totRekey = checkRange(clamped(numberField("TOT rekey(s)", {0x22A3, 1}, 0, 60, 1, 0, 0)), 0, 60);
inline constexpr FieldSpec totReset = checkRange(clamped(numberField("TOT reset(s)", {0x22A4, 1}, 0, 30, 1, 0, 0)), 0, 30);
inline constexpr FieldSpec vox = checkRange(listField("Vox", {0x22A8, 1}, kOffOnTexts, 0, 0), 0, 1);
inline constexpr FieldSpec voxSense = checkRange(listField("Vox sense", {0x22A9, 1}, kDigitTexts, 5, 5), 0, 9);
// Tenths of a second.
inline constexpr FieldSpec voxDelay = checkRange(clamped(tenthsField("Vox delay(s)", {0x22AA, 1}, 1, 255, 10, 10)), 1, 255);

} // namespace options

extern const RegionInfo optionRegion;
