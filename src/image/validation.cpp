#include "image/validation.h"

#include "channels/channel_record.h"
#include "channels/scan/scan_layout.h"
#include "image/fm_broadcast_layout.h"
#include "image/image_bits.h"
#include "settings/alarm/alarm_layout.h"
#include "settings/gps/gps_layout.h"
#include "settings/key/key_layout.h"
#include "settings/one_key/one_key_layout.h"
#include "settings/option/option_layout.h"
#include "settings/tone_light/tone_light_layout.h"
#include "signalling/dpmr/dpmr_layout.h"
#include "signalling/dtmf/dtmf_layout.h"
#include "signalling/five_tone/five_tone_layout.h"
#include "signalling/two_tone/two_tone_layout.h"

#include <algorithm>
#include <array>

namespace {

uint16_t fieldValue(const ImageBytes &image, ImageField f)
{
    return f.size == 1 ? getU8(image, f) : getU16(image, f);
}

void restore(ImageBytes &image, const ImageBytes &defaults, ImageField f)
{
    std::copy_n(fieldPtr(defaults, f), f.size, fieldPtr(image, f));
}

// One row of a checker's table: a field and the rule it must pass.
struct Check
{
    enum Kind : uint8_t { Range, ByteList, WordList, NoThree, Force };
    Kind kind = Range;
    ImageField field{};
    ImageBits bits{};
    uint16_t min = 0;
    uint16_t max = 0;
    uint16_t step = 0;      // Range: a multiple of step, tested after the range
    bool hasMarker = false; // Range: marker passes as well (a "none" the pages write)
    uint16_t marker = 0;
    uint8_t forced = 0;     // Force: the bits' value
    std::span<const uint8_t> bytes;
    std::span<const uint16_t> words;
    int count = 1;          // the field repeated count times, stride bytes apart
    int stride = 0;

    constexpr Check repeated(int n, int s) const
    {
        Check c = *this;
        c.count = n;
        c.stride = s;
        return c;
    }
    constexpr Check orMarker(uint16_t none) const
    {
        Check c = *this;
        c.hasMarker = true;
        c.marker = none;
        return c;
    }
};

constexpr Check range(ImageField f, uint16_t min, uint16_t max, uint16_t step = 0)
{
    Check c;
    c.kind = Check::Range;
    c.field = f;
    c.min = min;
    c.max = max;
    c.step = step;
    return c;
}

constexpr Check oneOf(ImageField f, std::span<const uint8_t> allowed)
{
    Check c;
    c.kind = Check::ByteList;
    c.field = f;
    c.bytes = allowed;
    return c;
}

constexpr Check oneOf(ImageField f, std::span<const uint16_t> allowed)
{
    Check c;
    c.kind = Check::WordList;
    c.field = f;
    c.words = allowed;
    return c;
}

// A 2-bit list index whose lists have three entries: 3 becomes 0.
constexpr Check noThree(ImageBits b)
{
    Check c;
    c.kind = Check::NoThree;
    c.bits = b;
    return c;
}

constexpr Check force(ImageBits b, uint8_t value)
{
    Check c;
    c.kind = Check::Force;
    c.bits = b;
    c.forced = value;
    return c;
}

void applyOnce(ImageBytes &image, const ImageBytes &defaults, const Check &c, ImageField f, ImageBits b)
{
    switch (c.kind) {
    case Check::Range:
        if (c.hasMarker && fieldValue(image, f) == c.marker)
            return;
        CheckRange(image, defaults, f, c.min, c.max);
        if (c.step != 0 && fieldValue(image, f) % c.step != 0)
            restore(image, defaults, f);
        return;
    case Check::ByteList:
        CheckByteList(image, defaults, f, c.bytes);
        return;
    case Check::WordList:
        CheckWordList(image, defaults, f, c.words);
        return;
    case Check::NoThree:
        if (getBits(image, b) == 3)
            setBits(image, b, 0);
        return;
    case Check::Force:
        setBits(image, b, c.forced);
        return;
    }
}

// Runs a table in order; record moves every field to record i of an array spaced stride apart.
void run(ImageBytes &image, const ImageBytes &defaults, std::span<const Check> table, int record = 0,
         int recordStride = 0)
{
    for (const Check &c : table) {
        for (int i = 0; i < c.count; ++i) {
            const ImageField f = c.field.record(i, c.stride).record(record, recordStride);
            const ImageBits b = c.bits.record(i, c.stride).record(record, recordStride);
            applyOnce(image, defaults, c, f, b);
        }
    }
}

// ---- Basic settings ---------------------------------------------------------------------------

constexpr std::array<uint16_t, 21> kTotSeconds{0,   30,  60,  90,  120, 150, 180, 210, 240, 270, 300,
                                               330, 360, 390, 420, 450, 480, 510, 540, 570, 600};

constexpr std::array<uint8_t, 27> kMenuResetTimes = [] {
    std::array<uint8_t, 27> t{};
    t[0] = 0;
    for (int i = 1; i < 27; ++i)
        t[i] = uint8_t(4 + i);   // 5..30
    return t;
}();

const Check basicChecks[] = {
    range(options::sql, 0, 9),
    range(options::batterySaver, 0, 6),
    range(options::saverDelay, 10, 60, 5),
    range(options::lampTime, 5, 60),
    range(options::lampBrightness, 0, 4),
    range(options::autoLockTime, 5, 60),
    range(options::apo, 0, 4),
    range(options::dualTime, 10, 255),
    noThree(options::keyLock),
    noThree(options::lampMode),
    noThree(options::powerOnType),
    range(options::language, 0, 1),
    oneOf(options::tot, kTotSeconds),
    range(options::totPreAlert, 0, 15),
    range(options::totRekey, 0, 60),
    range(options::totReset, 0, 30),
    range(options::vox, 0, 1),
    range(options::voxSense, 0, 9),
    range(options::voxDelay, 1, 255),
    noThree(toneLight::voiceBroadcast),
    range(key::longPressTime, 5, 25),
    range(key::functions.byte(0), 0, 35).repeated(key::kFunctionSlots, 1),
    oneOf(menu::resetTime, kMenuResetTimes),
};

// Message 0 is what the One Key page stores for a call that sends no message.
const Check digitalOneKeyChecks[] = {
    range(oneKey::list, 0, 64),
    range(oneKey::callType, 0, 4),
    range(oneKey::message, 0, 16),
};

const Check analogOneKeyChecks[] = {
    range(oneKey::list, 0, 16),
    range(oneKey::callType, 0, 4),
    force({oneKey::message, 0, 8}, 0),
};

const Check freeOneKeyChecks[] = {
    force({oneKey::list, 0, 8}, 0),
    force({oneKey::callType, 0, 8}, 0),
    force({oneKey::message, 0, 8}, 0),
};

// ---- Digital basic --------------------------------------------------------------------------

const Check digitalBasicChecks[] = {
    range(dpmr::groupHoldTime, 0, 30),
    range(dpmr::privateHoldTime, 0, 30),
    range(dpmr::ackReplyDelay, 1, 50),
    range(dpmr::ackReplyTimes, 1, 10),
    range(dpmr::ackReplyWait, 0, 10),
    range(dpmr::replyInfoTime, 1, 50),
    noThree(dpmr::killType),
    force(dpmr::dataTypeHighBit, 0),
    range(dpmr::preCarrierTime, 0, 50),
    range(dpmr::wakeFrame, 0, 15),
};

// ---- Scan, GPS --------------------------------------------------------------------------------

// The remain time moves in half seconds on the radio, though the page takes any tenth.
const Check scanChecks[] = {
    range(scan::mode, 0, 2),
    range(scan::remainTime, 5, 100, 5),
    range(scan::resumeDelay, 1, 50),
    noThree(scan::txMode),
    range(scan::priorityChannel, 1, chan::kChannelCount).orMarker(kNoChannelRef),
    range(scan::specialChannel, 1, chan::kChannelCount).orMarker(kNoChannelRef),
};

const Check gpsChecks[] = {
    range(gps::enabled, 0, 1),
    range(gps::zone, 0, gps::kZoneCount - 1),
    range(gps::zoneSetting, 0, gps::kZoneSettingCount - 1),   // up to "GMT+13:00"
    range(gps::speedUnit, 0, 2),
    range(gps::updateTime, 1, 60),
};

// ---- DTMF -----------------------------------------------------------------------------------

constexpr std::array<uint8_t, 3> kDtmfTxTimes{50, 75, 100};
constexpr std::array<uint8_t, 5> kFirstDigitDelays{1, 5, 9, 15, 20};
constexpr std::array<uint8_t, 4> kFirstDigits{0, 2, 10, 20};

const Check dtmfChecks[] = {
    oneOf(dtmf::txTime, kDtmfTxTimes),
    oneOf(dtmf::firstDigitDelay, kFirstDigitDelays),
    oneOf(dtmf::firstDigit, kFirstDigits),
    range(dtmf::holdTime, 0, 10),
    range(dtmf::groupCode, 10, 15),
    range(dtmf::delimiter, 10, 15),
    range(dtmf::decodeResponse, 0, 3),
    range(dtmf::killType, 0, 2),
    noThree(dtmf::pttIdType(3)),
    noThree(dtmf::pttIdType(2)),
    noThree(dtmf::pttIdType(1)),
    noThree(dtmf::pttIdType(0)),
};

// ---- 2-tone ---------------------------------------------------------------------------------

const Check twoToneSystemChecks[] = {
    range(twoTone::preCarrierTime, 0, 50),
    range(twoTone::firstToneDuration, 0, 40),
    range(twoTone::secondToneDuration, 0, 40),
    range(twoTone::longDuration, 5, 100),
    range(twoTone::interval, 0, 20),
    range(twoTone::politeReplyTime, 0, 50),
    range(twoTone::toneA, twoTone::kToneMin, twoTone::kToneMax),
    range(twoTone::toneB, twoTone::kToneMin, twoTone::kToneMax),
    range(twoTone::toneC, twoTone::kToneMin, twoTone::kToneMax),
    range(twoTone::toneD, twoTone::kToneMin, twoTone::kToneMax),
    oneOf(twoTone::decodeFormat, twoTone::TwoToneFormatCodes).repeated(twoTone::kDecodeCount, 1),
};

// An empty call and a single-tone call hold kNoTone words, as the page writes them.
const Check twoToneCallChecks[] = {
    range(twoTone::callFirstTone, twoTone::kToneMin, twoTone::kToneMax).orMarker(twoTone::kNoTone),
    range(twoTone::callSecondTone, twoTone::kToneMin, twoTone::kToneMax).orMarker(twoTone::kNoTone),
    range(twoTone::callFormat, 0, 1),
    range(twoTone::callSystem, 1, twoTone::kSystemCount),
};

// ---- 5-tone ---------------------------------------------------------------------------------

const Check fiveToneChecks[] = {
    range(fiveTone::decodeResponse, 0, 3),
    range(fiveTone::contactIdType, 0, 2).repeated(fiveTone::kContactCount, 1),
    range(fiveTone::infoDecodeResponse, 0, 3).repeated(fiveTone::kInfoCount, fiveTone::kInfoStride),
    range(fiveTone::infoFunction, 0, 4).repeated(fiveTone::kInfoCount, fiveTone::kInfoStride),
};

const Check fiveToneSystemCodeChecks[] = {
    range(fiveTone::systemDecode, 0, 16).repeated(fiveTone::kSystemDecodeCount, 1),
};

// ---- Alarms ---------------------------------------------------------------------------------

using alarms::inBlock;
using alarms::kAnalog;

// The alarm pages store eme call times 0 for an empty or out-of-range entry.
const Check digitalAlarmChecks[] = {
    range(alarms::type, 0, 4),
    range(alarms::mode, 0, 2),
    range(alarms::emeCallTimes, 0, 255),
    range(alarms::hotMicDuration, 10, 120, 10),
    range(alarms::rxDuration, 10, 120, 10),
    range(alarms::impoliteRetries, 1, 15),
    range(alarms::politeRetries, 1, 15),
};

const Check analogAlarmChecks[] = {
    range(inBlock(alarms::type, kAnalog), 0, 4),
    range(inBlock(alarms::idType, kAnalog), 0, 2),
};

const Check analogAlarmTimingChecks[] = {
    range(inBlock(alarms::mode, kAnalog), 0, 2),
    range(inBlock(alarms::emeCallTimes, kAnalog), 0, 255),
    range(inBlock(alarms::hotMicDuration, kAnalog), 10, 120, 10),
    range(inBlock(alarms::rxDuration, kAnalog), 10, 120, 10),
    range(inBlock(alarms::impoliteRetries, kAnalog), 1, 15),
    range(inBlock(alarms::politeRetries, kAnalog), 1, 15),
    range(inBlock(alarms::emeAlarmDuration, kAnalog), 1, 255),
    range(inBlock(alarms::emeAlarmTimes, kAnalog), 1, 255),
};

const Check loneWorkerChecks[] = {
    range(workAlone::enabled, 0, 1),
    range(workAlone::aloneTime, 1, 255),
    range(rewindAlarm::enabled, 0, 1),
    range(rewindAlarm::enterDelay, 1, 60),
    range(rewindAlarm::preAlert, 0, 59),
    range(rewindAlarm::rewindAngle, 0, 90),
    range(rewindAlarm::recoveryAngle, 0, 90),
    range(autoContact::enabled, 0, 1),
    range(autoContact::txInterval, 10, 60, 5),
    range(autoContact::queryInterval, 1, 10),
};

// ---- FM broadcast list ----------------------------------------------------------------------

constexpr std::array<uint8_t, 21> kFmSelections = [] {
    std::array<uint8_t, 21> t{};
    for (int i = 0; i < 20; ++i)
        t[i] = uint8_t(i + 1);
    t[20] = fmBroadcast::kNone;
    return t;
}();

const Check fmChecks[] = {
    range(fmBroadcast::switch1, 0, 1),
    oneOf(fmBroadcast::selected, kFmSelections),
    range(fmBroadcast::switch2, 0, 1),
    range(fmBroadcast::frequency, 6500, 10800).repeated(fmBroadcast::kEntryCount, 2),
};

} // namespace

void CheckRange(ImageBytes &image, const ImageBytes &defaults, ImageField field, uint16_t min, uint16_t max)
{
    const uint16_t v = fieldValue(image, field);
    if (v < min || v > max)
        restore(image, defaults, field);
}

void CheckByteList(ImageBytes &image, const ImageBytes &defaults, ImageField field, std::span<const uint8_t> allowed)
{
    const uint16_t v = fieldValue(image, field);
    if (std::find(allowed.begin(), allowed.end(), v) == allowed.end())
        restore(image, defaults, field);
}

void CheckWordList(ImageBytes &image, const ImageBytes &defaults, ImageField field, std::span<const uint16_t> allowed)
{
    const uint16_t v = fieldValue(image, field);
    if (std::find(allowed.begin(), allowed.end(), v) == allowed.end())
        restore(image, defaults, field);
}

void ValidateBasic(ImageBytes &image, const ImageBytes &defaults)
{
    run(image, defaults, basicChecks);
    for (int i = 0; i < oneKey::kEntryCount; ++i) {
        const ImageField mode = oneKey::mode.record(i, oneKey::kEntryStride);
        CheckRange(image, defaults, mode, 0, 2);
        switch (getU8(image, mode)) {
        case oneKey::kDigital:
            run(image, defaults, digitalOneKeyChecks, i, oneKey::kEntryStride);
            break;
        case oneKey::kAnalog:
            run(image, defaults, analogOneKeyChecks, i, oneKey::kEntryStride);
            break;
        default:
            run(image, defaults, freeOneKeyChecks, i, oneKey::kEntryStride);
            break;
        }
    }
}

void ValidateDigitalBasic(ImageBytes &image, const ImageBytes &defaults)
{
    run(image, defaults, digitalBasicChecks);
    // The radio knows two vocoders, 0 and 2; the others are taken for the second.
    if (getBits(image, dpmr::vocoder) != dpmr::kAmbe)
        setBits(image, dpmr::vocoder, dpmr::kAselp);
}

void ValidateScan(ImageBytes &image, const ImageBytes &defaults) { run(image, defaults, scanChecks); }

void ValidateGps(ImageBytes &image, const ImageBytes &defaults) { run(image, defaults, gpsChecks); }

void ValidateDtmf(ImageBytes &image, const ImageBytes &defaults) { run(image, defaults, dtmfChecks); }

void ValidateTwoTone(ImageBytes &image, const ImageBytes &defaults)
{
    for (int s = 0; s < twoTone::kSystemCount; ++s)
        run(image, defaults, twoToneSystemChecks, s, twoTone::kSystemStride);
    for (int r = 0; r < twoTone::kCallCount; ++r)
        run(image, defaults, twoToneCallChecks, r, twoTone::kCallStride);
}

void ValidateFiveTone(ImageBytes &image, const ImageBytes &defaults)
{
    run(image, defaults, fiveToneChecks);
    for (int g = 0; g < fiveTone::kSystemCodeCount; ++g)
        run(image, defaults, fiveToneSystemCodeChecks, g, fiveTone::kSystemCodeStride);
}

void ValidateAlarms(ImageBytes &image, const ImageBytes &defaults)
{
    run(image, defaults, digitalAlarmChecks);

    run(image, defaults, analogAlarmChecks);
    const ImageField idCode = inBlock(alarms::idCode, kAnalog);
    const uint8_t idType = getU8(image, inBlock(alarms::idType, kAnalog));
    if (idType == alarms::kIdDtmf || idType == alarms::kIdFiveTone) {
        // kNoIdCode: the page found no DTMF row or 5-tone contact to offer.
        if (getU8(image, idCode) != alarms::kNoIdCode)
            CheckRange(image, defaults, idCode, 0, 16);
    } else {
        setU8(image, idCode, 0);
    }
    run(image, defaults, analogAlarmTimingChecks);

    run(image, defaults, loneWorkerChecks);
}

void ValidateFmList(ImageBytes &image, const ImageBytes &defaults) { run(image, defaults, fmChecks); }

void ValidateImage(ImageBytes &image, const ImageBytes &defaults)
{
    ValidateBasic(image, defaults);
    ValidateDigitalBasic(image, defaults);
    ValidateScan(image, defaults);
    ValidateGps(image, defaults);
    ValidateDtmf(image, defaults);
    ValidateTwoTone(image, defaults);
    ValidateFiveTone(image, defaults);
    ValidateAlarms(image, defaults);
    ValidateFmList(image, defaults);
}
