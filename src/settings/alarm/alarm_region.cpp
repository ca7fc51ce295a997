/*
 * Describes the alarm and lone-worker regions of the image: their byte extents, the fields they
 * hold and the section they are validated in. Only the alarm region adds hooks. validateAlarms
 * chooses how the analog ID code is checked from the stored ID type, and repairRevertChannels runs
 * when channels are stored to clear revert channels that name a channel that is gone.
 */
#include "settings/alarm/alarm_layout.h"

#include "channels/channel_record.h"
#include "image/regions.h"

namespace {

using namespace alarms;

// The analog alarm's ID code names a row of the list its ID type chooses; without an ID type it
// is 0. kNoIdCode: the page found no DTMF row or 5-tone contact to offer.
void validateAlarms(ImageBytes &image, const ImageBytes &defaults)
{
    // For example, DTMF (1) with code 3 is checked against 0..16, while DTMF with kNoIdCode is
    // left as stored. "None", or a type outside 0..2, sends the code through idCodeNone instead.
    const uint16_t type = readField(image, idType);
    if (type == kIdDtmf || type == kIdFiveTone) {
        if (readField(image, idCode) != kNoIdCode)
            validateField(image, defaults, idCodeChecked);
    } else {
        validateField(image, defaults, idCodeNone);
    }
}

void repairRevertChannels(ImageBytes &image, const DeriveContext &)
{
    // The context is unused. Each block's revert channel is cleared by its byte position.
    clearDanglingChannelRef(image, revertChannel.at);
    clearDanglingChannelRef(image, analogRevertChannel.at);
}

// autoEmeCall and localEmeAlarm have no entries of their own: they are bits of the bytes listed as
// flags and analogFlags (0x238F and 0x239F). idCodeChecked is left out because validateAlarms
// applies it.
constexpr const FieldSpec *kAlarmFields[] = {
    &type,           &mode,           &revertChannel,  &impoliteRetries,       &politeRetries,
    &emeCallTimes,   &hotMicDuration, &rxDuration,     &flags,                 &analogType,
    &idType,         &idCode,         &analogMode,     &analogRevertChannel,   &analogImpoliteRetries,
    &analogPoliteRetries, &analogEmeCallTimes, &analogHotMicDuration, &analogRxDuration, &emeAlarmDuration,
    &emeAlarmTimes,  &analogFlags,
};
constexpr ImageField kAlarmExtent[] = {region::alarmDigital, region::alarmAnalog};

constexpr const FieldSpec *kLoneWorkerFields[] = {
    &workAlone::enabled,   &workAlone::aloneTime,    &workAlone::preAlertTime,   &rewindAlarm::enabled,
    &rewindAlarm::enterDelay, &rewindAlarm::preAlert, &rewindAlarm::exitDelay,   &rewindAlarm::rewindAngle,
    &rewindAlarm::recoveryAngle, &autoContact::enabled, &autoContact::txInterval, &autoContact::queryInterval,
};
constexpr ImageField kLoneWorkerExtent[] = {region::workAlone, region::autoContact, region::rewind};

} // namespace

const RegionInfo alarmRegion{
    .name = "Alarm",
    .extent = kAlarmExtent,
    .fields = kAlarmFields,
    .section = ValidationSection::Alarms,
    .validate = validateAlarms,
    .deriveOnChannelStore = repairRevertChannels,
};

// The lone-worker region has only its field list, with no validate or derive hook.
const RegionInfo loneWorkerRegion{
    .name = "Work alone, auto contact and rewind",
    .extent = kLoneWorkerExtent,
    .fields = kLoneWorkerFields,
    .section = ValidationSection::Alarms,
};
