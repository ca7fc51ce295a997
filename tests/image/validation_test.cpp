/*
 * Tests the Validate* checkers, each of which takes an image and a defaults image and brings the
 * fields of its settings blocks back to allowed values. The table tests place one field value and
 * its default into zero-filled images, run a checker and compare the field. A kept value stays, a
 * rejected one takes the default's bytes, and a packed byte loses only its bad bits in place.
 * ValidateImage is then checked as a whole: it leaves Default.dat as read, a second run changes
 * nothing, and bytes outside the settings blocks stay as loaded.
 */
#include "image/validation.h"

#include "channels/scan/scan_layout.h"
#include "image/fm_broadcast_layout.h"
#include "image/param_file.h"
#include "image/regions.h"
#include "settings/alarm/alarm_layout.h"
#include "settings/gps/gps_layout.h"
#include "settings/key/key_layout.h"
#include "settings/menu/menu_layout.h"
#include "settings/one_key/one_key_layout.h"
#include "settings/option/option_layout.h"
#include "settings/tone_light/tone_light_layout.h"
#include "signalling/dpmr/dpmr_layout.h"
#include "signalling/dtmf/dtmf_layout.h"
#include "signalling/five_tone/five_tone_layout.h"
#include "signalling/two_tone/two_tone_layout.h"

#include <gtest/gtest.h>

#include <QString>

#include <random>
#include <span>
#include <string>

namespace {

using Checker = void (*)(ImageBytes &, const ImageBytes &);

ImageBytes filledImage(uint8_t v)
{
    ImageBytes b;
    b.fill(v);
    return b;
}

// Writes one byte or a two-byte word according to the field's size. get reads the same way, so a
// case can use either width.
void put(ImageBytes &b, ImageField f, uint16_t v)
{
    if (f.size == 1)
        setU8(b, f, uint8_t(v));
    else
        setU16(b, f, v);
}

uint16_t get(const ImageBytes &b, ImageField f) { return f.size == 1 ? getU8(b, f) : getU16(b, f); }

// Each byte takes the low 8 bits of one generator output, and a fixed seed gives every run the
// same images.
ImageBytes randomImage(std::mt19937 &rng)
{
    ImageBytes b;
    for (auto &x : b)
        x = uint8_t(rng());
    return b;
}

// Lists each differing offset as four hex digits followed by a space. An empty string means the
// images match, and any other result shows where they differ.
std::string changedOffsets(const ImageBytes &before, const ImageBytes &after)
{
    std::string out;
    for (std::size_t i = 0; i < before.size(); ++i)
        if (before[i] != after[i])
            out += QString::asprintf("0x%04zX ", i).toStdString();
    return out;
}

// One field in an otherwise zero image and defaults; expected is the field after the checker.
// For a packed byte the default does not matter: the repair happens in place.
// A field of the image, named by its declaration or by its bytes.
struct Where
{
    // Both constructors are implicit, so a case may name a raw ImageField or a FieldSpec, such as
    // a record picked with record().
    Where(ImageField f) : at(f) {}
    Where(const FieldSpec &f) : at(f.at) {}
    ImageField at;
};

struct FieldCase
{
    const char *what;
    Where field;
    uint16_t value;
    uint16_t defaultValue;
    uint16_t expected;
};

void expectCases(Checker check, std::span<const FieldCase> cases)
{
    for (const FieldCase &c : cases) {
        SCOPED_TRACE(c.what);
        ImageBytes image = filledImage(0);
        ImageBytes defaults = filledImage(0);
        put(image, c.field.at, c.value);
        put(defaults, c.field.at, c.defaultValue);
        check(image, defaults);
        EXPECT_EQ(get(image, c.field.at), c.expected);
    }
}

// sql keeps 9 and replaces 10 with the default 5. A saver delay of 12 fails the step and 9 fails
// the range, and both take the default 30; with a zero default, 9 becomes 0. Packed bytes lose
// only their bad values: lock and lamp flags of 0xFF become 0xC3, clearing bits 2 to 5.
const FieldCase basicCases[] = {
    {"sql 9 kept", options::sql, 9, 5, 9},
    {"sql 10 restored", options::sql, 10, 5, 5},
    {"saver delay 45 kept", options::saverDelay, 45, 30, 45},
    {"saver delay 12 fails the step", options::saverDelay, 12, 30, 30},
    {"saver delay 9 fails the range", options::saverDelay, 9, 30, 30},
    {"without Default.dat even 0 is restored", options::saverDelay, 9, 0, 0},
    {"daul time 9 restored", options::dualTime, 9, 10, 10},
    {"TOT 270 kept", options::tot, 270, 600, 270},
    {"TOT 275 takes the whole default word", options::tot, 275, 600, 600},
    {"vox delay 0 restored", options::voxDelay, 0, 3, 3},
    {"key lock and lamp mode 3 cleared, other bits kept", options::lockLampFlags, 0xFF, 0, 0xC3},
    {"power-on type 3 cleared", options::powerOnFlags, 0xF3, 0, 0xF0},
    {"voice broadcast 3 cleared", toneLight::voiceFlags, 0x83, 0, 0x80},
    {"long key 4 restored", key::longPressTime, 4, 10, 10},
    {"last key function 35 kept", key::functions.record(15), 35, 5, 35},
    {"last key function 36 restored", key::functions.record(15), 36, 5, 5},
    {"menu reset 0 kept", menu::resetTime, 0, 10, 0},
    {"menu reset 4 restored", menu::resetTime, 4, 10, 10},
    {"menu reset 30 kept", menu::resetTime, 30, 10, 30},
};

TEST(ValidateBasic, KeepsRestoresAndRepairs) { expectCases(ValidateBasic, basicCases); }

struct OneKeyCase
{
    const char *what;
    int slot;
    std::array<uint8_t, 4> entry;     // mode, list, call type, message
    std::array<uint8_t, 4> defaults;
    std::array<uint8_t, 4> expected;
};

// The mode decides what the other three bytes may hold. Mode 1 keeps a contact up to 64 and a
// message up to 16. Mode 2 keeps a row up to 16 and forces the message to 0. Mode 0 clears the
// entry. A bad byte takes the default's byte. A bad mode takes the default's mode: if that mode is
// bad too, the other bytes become 0, and otherwise the entry is checked under the new mode.
const OneKeyCase oneKeyCases[] = {
    {"digital message call kept", 4, {1, 64, 2, 16}, {0, 0, 0, 0}, {1, 64, 2, 16}},
    {"digital call without a message kept", 0, {1, 5, 1, 0}, {1, 1, 2, 3}, {1, 5, 1, 0}},
    {"digital message 17 restored", 2, {1, 5, 2, 17}, {1, 1, 2, 3}, {1, 5, 2, 3}},
    {"digital contact 65 restored", 2, {1, 65, 1, 0}, {1, 7, 2, 3}, {1, 7, 1, 0}},
    {"digital call type 5 restored", 2, {1, 5, 5, 0}, {1, 7, 4, 3}, {1, 5, 4, 0}},
    {"analog message forced to 0", 1, {2, 16, 1, 7}, {0, 0, 0, 0}, {2, 16, 1, 0}},
    {"analog row 17 restored", 1, {2, 17, 1, 0}, {2, 3, 0, 0}, {2, 3, 1, 0}},
    {"free slot cleared", 3, {0, 5, 2, 3}, {0, 0, 0, 0}, {0, 0, 0, 0}},
    {"bad mode with a bad default is cleared", 4, {5, 5, 2, 3}, {5, 1, 1, 1}, {5, 0, 0, 0}},
    {"bad mode takes the default's and its checks", 4, {0xFF, 9, 1, 0}, {1, 1, 1, 1}, {1, 9, 1, 0}},
};

TEST(ValidateBasic, OneKeyEntriesFollowTheirMode)
{
    for (const OneKeyCase &c : oneKeyCases) {
        SCOPED_TRACE(c.what);
        ImageBytes image = filledImage(0);
        ImageBytes defaults = filledImage(0);
        const ImageField entry = oneKey::entry.record(c.slot).at;
        // fieldPtr gives the entry's first byte, so the four bytes are copied in the order mode,
        // list, call type, message.
        std::copy(c.entry.begin(), c.entry.end(), fieldPtr(image, entry));
        std::copy(c.defaults.begin(), c.defaults.end(), fieldPtr(defaults, entry));
        ValidateBasic(image, defaults);
        EXPECT_TRUE(std::equal(c.expected.begin(), c.expected.end(), fieldPtr(image, entry)));
    }
}

// For callFlags, 0x31 becomes 0x02: the kill type 3 in bits 4 and 5 is cleared, and the vocoder 1
// in the low two bits becomes 2. 0xA3 becomes 0xA2, and 0xC4 stays as it is.
const FieldCase digitalBasicCases[] = {
    {"group hold 30 kept", dpmr::groupHoldTime, 30, 5, 30},
    {"private hold 31 restored", dpmr::privateHoldTime, 31, 5, 5},
    {"ACK reply delay 0 restored", dpmr::ackReplyDelay, 0, 5, 5},
    {"ACK reply wait 0 kept", dpmr::ackReplyWait, 0, 3, 0},
    {"wake frame 16 restored", dpmr::wakeFrame, 16, 0, 0},
    {"kill type 3 cleared, vocoder 1 becomes 2", dpmr::callFlags, 0x31, 0, 0x02},
    {"vocoder 3 becomes 2, kill type 2 kept", dpmr::callFlags, 0xA3, 0, 0xA2},
    {"vocoder 0 kept", dpmr::callFlags, 0xC4, 0, 0xC4},
    {"data type bit 5 cleared", dpmr::dataFlags, 0xFF, 0, 0xDF},
};

TEST(ValidateDigitalBasic, KeepsRestoresAndRepairs) { expectCases(ValidateDigitalBasic, digitalBasicCases); }

// A remain time of 15 passes while 12 does not. A priority channel keeps the 0xFFFF marker and 256
// but not 0. For beepFlags, 0xC3 loses bits 6 and 7.
const FieldCase scanCases[] = {
    {"scan mode 3 restored", scan::mode, 3, 1, 1},
    {"remain time 15 kept", scan::remainTime, 15, 30, 15},
    {"remain time 12 is not a half second", scan::remainTime, 12, 30, 30},
    {"resume delay 51 restored", scan::resumeDelay, 51, 30, 30},
    {"tx mode 3 cleared, beeps kept", scan::beepFlags, 0xC3, 0, 0x03},
    {"no priority channel kept", scan::priorityChannel, 0xFFFF, 5, 0xFFFF},
    {"priority channel 256 kept", scan::priorityChannel, 256, 5, 256},
    {"priority channel 0 restored", scan::priorityChannel, 0, 5, 5},
    {"special channel 257 restored", scan::specialChannel, 257, 0xFFFF, 0xFFFF},
};

TEST(ValidateScan, KeepsRestoresAndRepairs) { expectCases(ValidateScan, scanCases); }

const FieldCase gpsCases[] = {
    {"zone 25 kept", gps::zone, 25, 21, 25},
    {"zone 26 restored", gps::zone, 26, 21, 21},
    {"zone setting GMT+13:00 kept", gps::zoneSetting, 33, 28, 33},
    {"zone setting 34 restored", gps::zoneSetting, 34, 28, 28},
    {"update time 0 restored", gps::updateTime, 0, 5, 5},
    {"GPS 2 restored", gps::enabled, 2, 1, 1},
};

TEST(ValidateGps, KeepsAndRestores) { expectCases(ValidateGps, gpsCases); }

// pttIdTypeFlags of 0xE7 become 0x24: bits 0, 1, 6 and 7 are cleared, and bits 2 and 5 stay.
const FieldCase dtmfCases[] = {
    {"tx time 75 kept", dtmf::txTime, 75, 50, 75},
    {"tx time 80 restored", dtmf::txTime, 80, 50, 50},
    {"first digit delay 20 kept", dtmf::firstDigitDelay, 20, 9, 20},
    {"first digit 5 restored", dtmf::firstDigit, 5, 2, 2},
    {"group code 9 restored", dtmf::groupCode, 9, 14, 14},
    {"kill type 3 restored", dtmf::killType, 3, 0, 0},
    {"PTT ID types 3 cleared", dtmf::pttIdTypeFlags, 0xE7, 0, 0x24},
};

TEST(ValidateDtmf, KeepsRestoresAndRepairs) { expectCases(ValidateDtmf, dtmfCases); }

// record(3) and record(15) pick the records that the cases call system 4 and the last call.
const FieldSpec lastSystem = twoTone::preCarrierTime.record(3);
const FieldSpec lastCall = twoTone::callFirstTone.record(15);

// Among the tone words, 2879 is rejected while 2880 and 31060 pass. 0 is restored, and kNoTone, an
// empty tone, is kept. A decode format byte of 0x20 passes, but 0x40 alone takes the default.
const FieldCase twoToneCases[] = {
    {"pre-carrier 51 restored in system 4", lastSystem, 51, 5, 5},
    {"tone A 2879 restored", twoTone::toneA, 2879, 3217, 3217},
    {"tone D 31060 kept", twoTone::toneD.record(2), 31060, 3217, 31060},
    {"format B kept in decode 4", twoTone::decodeFormat[3], 0x20, 0x12, 0x20},
    {"format D alone restored", twoTone::decodeFormat[3], 0x40, 0x12, 0x12},
    {"call tone 2880 kept", lastCall, 2880, 6500, 2880},
    {"call tone 0 restored", lastCall, 0, 6500, 6500},
    {"empty call stays empty", lastCall, twoTone::kNoTone, 6500, twoTone::kNoTone},
    {"no second tone kept", twoTone::callSecondTone, twoTone::kNoTone, 6500, twoTone::kNoTone},
    {"call system 0 restored", twoTone::callSystem, 0, 1, 1},
    {"call format 2 restored", twoTone::callFormat, 2, 0, 0},
};

TEST(ValidateTwoTone, KeepsAndRestores) { expectCases(ValidateTwoTone, twoToneCases); }

const FieldCase fiveToneCases[] = {
    {"decode response 4 restored", fiveTone::decodeResponse, 4, 2, 2},
    {"ID type of contact 16 at 3 restored", fiveTone::contactIdType.record(15), 3, 1, 1},
    {"info 16 decode response 4 restored", fiveTone::infoDecodeResponse.record(15), 4, 0, 0},
    {"info 16 function Wake kept", fiveTone::infoFunction.record(15), 3, 0, 3},
    {"info 16 function 4 restored", fiveTone::infoFunction.record(15), 4, 0, 0},
    {"system code 4 decode 4 at 16 kept", fiveTone::systemDecode[3].record(3), 16, 0, 16},
    {"system code 4 decode 4 at 17 restored", fiveTone::systemDecode[3].record(3), 17, 0, 0},
};

TEST(ValidateFiveTone, KeepsAndRestores) { expectCases(ValidateFiveTone, fiveToneCases); }

using alarms::inBlock;
using alarms::kAnalog;

// inBlock moves a field into the kAnalog block. The rewind exit delay is not checked at all, so
// even 255 stays.
const FieldCase alarmCases[] = {
    {"digital type 5 restored", alarms::type, 5, 2, 2},
    {"digital hot mic 30 kept", alarms::hotMicDuration, 30, 10, 30},
    {"digital hot mic 35 fails the step", alarms::hotMicDuration, 35, 10, 10},
    {"digital eme call times 0 kept", alarms::emeCallTimes, 0, 3, 0},
    {"analog eme call times 0 kept", inBlock(alarms::emeCallTimes, kAnalog), 0, 3, 0},
    {"analog polite retries 16 restored", inBlock(alarms::politeRetries, kAnalog), 16, 5, 5},
    {"analog eme alarm times 0 restored", alarms::emeAlarmTimes, 0, 1, 1},
    {"analog Rx duration 130 restored", inBlock(alarms::rxDuration, kAnalog), 130, 10, 10},
    {"work alone time 0 restored", workAlone::aloneTime, 0, 10, 10},
    {"rewind angle 91 restored", rewindAlarm::rewindAngle, 91, 30, 30},
    {"rewind exit delay is not checked", rewindAlarm::exitDelay, 255, 10, 255},
    {"auto contact Tx interval 47 restored", autoContact::txInterval, 47, 25, 25},
};

TEST(ValidateAlarms, KeepsAndRestores) { expectCases(ValidateAlarms, alarmCases); }

struct AlarmIdCase
{
    const char *what;
    uint8_t idType, idCode, defaultType, defaultCode;
    uint8_t expectedType, expectedCode;
};

// The ID code is checked against the ID type. Type 1 allows rows up to 16, and types 1 and 2 also
// keep kNoIdCode. Type 0 clears the code. The unknown type 3 takes the default type 2, and only
// then is its code 9 checked and kept.
const AlarmIdCase alarmIdCases[] = {
    {"DTMF row 16 kept", 1, 16, 0, 3, 1, 16},
    {"DTMF row 17 restored", 1, 17, 0, 3, 1, 3},
    {"DTMF without rows kept", 1, alarms::kNoIdCode, 0, 3, 1, alarms::kNoIdCode},
    {"5 Tone without contacts kept", 2, alarms::kNoIdCode, 0, 3, 2, alarms::kNoIdCode},
    {"no ID type clears the code", 0, 5, 0, 3, 0, 0},
    {"ID type 3 takes the default's, then its code is checked", 3, 9, 2, 3, 2, 9},
};

TEST(ValidateAlarms, AnalogIdCodeFollowsItsType)
{
    const ImageField type = alarms::idType.at;
    const ImageField code = alarms::idCode.at;
    for (const AlarmIdCase &c : alarmIdCases) {
        SCOPED_TRACE(c.what);
        ImageBytes image = filledImage(0);
        ImageBytes defaults = filledImage(0);
        setU8(image, type, c.idType);
        setU8(image, code, c.idCode);
        setU8(defaults, type, c.defaultType);
        setU8(defaults, code, c.defaultCode);
        ValidateAlarms(image, defaults);
        EXPECT_EQ(getU8(image, type), c.expectedType);
        EXPECT_EQ(getU8(image, code), c.expectedCode);
    }
}

// The selection keeps kNone and 1 to 20. Frequencies, in hundredths of a megahertz as the case
// names show, keep 10800 but not 10801 or 6499.
const FieldCase fmCases[] = {
    {"no selection kept", fmBroadcast::selected, fmBroadcast::kNone, 1, fmBroadcast::kNone},
    {"selection 20 kept", fmBroadcast::selected, 20, 1, 20},
    {"selection 0 restored", fmBroadcast::selected, 0, 1, 1},
    {"selection 21 restored", fmBroadcast::selected, 21, 1, 1},
    {"108.00 MHz kept", fmBroadcast::frequency.record(19), 10800, 8800, 10800},
    {"108.01 MHz restored", fmBroadcast::frequency.record(19), 10801, 8800, 8800},
    {"64.99 MHz restored", fmBroadcast::frequency, 6499, 8800, 8800},
    {"switch 2 restored", fmBroadcast::switch2, 2, 0, 0},
};

TEST(ValidateFmList, KeepsAndRestores) { expectCases(ValidateFmList, fmCases); }

TEST(ValidateImage, LeavesDefaultDatUnchanged)
{
    ParamBytes param{};
    ImageBytes image{};
    // Default.dat is validated against itself as defaults, so any byte the checkers changed would
    // appear as a listed offset.
    ASSERT_TRUE(readParamFile(TEST_BIN_DIR "/Default.dat", param, image).ok);
    ImageBytes validated = image;
    ValidateImage(validated, image);
    EXPECT_EQ(changedOffsets(image, validated), "");
}

TEST(ValidateImage, SecondRunChangesNothing)
{
    // With a fixed seed, 20 random pairs of image and defaults are each validated twice. The
    // second run must find nothing left to change.
    std::mt19937 rng(1109);
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        ImageBytes image = randomImage(rng);
        const ImageBytes defaults = randomImage(rng);
        ValidateImage(image, defaults);
        const ImageBytes once = image;
        ValidateImage(image, defaults);
        EXPECT_EQ(changedOffsets(once, image), "");
    }
}

// Channels, names, lists and every byte between the checked blocks stay as loaded.
TEST(ValidateImage, TouchesOnlyTheSettingsBlocks)
{
    // Each span runs, as {addr, size}, from the start of one block to the end of another, with the
    // size as the difference of the two ends. Every byte outside all spans must keep its random
    // starting value after validation against unrelated random defaults.
    const ImageField checked[] = {
        {region::options.addr, uint16_t(region::oneKeyEntries.end() - region::options.addr)},
        region::scan,
        {region::gps.addr, uint16_t(region::rewind.end() - region::gps.addr)},
        {dpmr::privateHoldTime.at.addr, uint16_t(dpmr::dataFlags.at.end() - dpmr::privateHoldTime.at.addr)},
        region::dtmf,
        {region::twoToneSystems.addr, uint16_t(region::twoToneCalls.end() - region::twoToneSystems.addr)},
        {fiveTone::decodeResponse.at.addr, uint16_t(region::fiveToneSystemCodes.end() - fiveTone::decodeResponse.at.addr)},
        region::fmBroadcast,
    };
    std::mt19937 rng(42);
    const ImageBytes before = randomImage(rng);
    ImageBytes image = before;
    ValidateImage(image, randomImage(rng));
    for (std::size_t i = 0; i < image.size(); ++i) {
        bool inChecked = false;
        // A byte counts as checked if it falls inside any of the spans, from addr up to but not
        // including end().
        for (const ImageField &f : checked)
            inChecked = inChecked || (i >= f.addr && i < f.end());
        if (!inChecked) {
            ASSERT_EQ(image[i], before[i]) << QString::asprintf("0x%04zX", i).toStdString();
        }
    }
}

} // namespace
