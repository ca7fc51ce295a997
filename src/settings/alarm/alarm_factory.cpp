/*
 * Writes the factory defaults for the alarm settings: both alarm blocks, then the work-alone,
 * auto-contact and rewind-alarm groups, each switched off by its enable byte being 0 but with its
 * timings preset.
 */
#include "settings/alarm/alarm_layout.h"

namespace {

// Both alarms off; the timings are the pages' defaults, ready for when an alarm is switched on.
void writeAlarmBlock(ImageBytes &image, int block)
{
    using alarms::inBlock;
    setU8(image, inBlock(alarms::type, block), 0);            // "None"
    setU8(image, inBlock(alarms::mode, block), 0);            // "Eme alarm"
    setU16(image, inBlock(alarms::revertChannel, block), 0);  // "Current"
    setU8(image, inBlock(alarms::impoliteRetries, block), 15);
    setU8(image, inBlock(alarms::politeRetries, block), 5);
    setU8(image, inBlock(alarms::emeCallTimes, block), 5);
    setU8(image, inBlock(alarms::hotMicDuration, block), 10);
    setU8(image, inBlock(alarms::rxDuration, block), 10);
    setU8(image, inBlock(alarms::flags, block), 0);
    // Only the analog block has the ID and emergency-alarm duration and count fields, so the
    // digital block leaves those bytes unwritten.
    if (block == alarms::kAnalog) {
        setU8(image, inBlock(alarms::idType, block), alarms::kIdNone);
        setU8(image, inBlock(alarms::idCode, block), 0);
        setU8(image, inBlock(alarms::emeAlarmDuration, block), 10);
        setU8(image, inBlock(alarms::emeAlarmTimes, block), 1);
    }
}

} // namespace

void writeAlarmFactoryValues(ImageBytes &image)
{
    writeAlarmBlock(image, alarms::kDigital);
    writeAlarmBlock(image, alarms::kAnalog);

    // Work-alone is switched off, with its alone and pre-alert times preset.
    setU8(image, workAlone::enabled, 0);
    setU8(image, workAlone::aloneTime, 10);
    setU8(image, workAlone::preAlertTime, 10);

    // Auto-contact is switched off, with its transmit and query intervals preset.
    setU8(image, autoContact::enabled, 0);
    setU8(image, autoContact::txInterval, 25);
    setU8(image, autoContact::queryInterval, 1);

    // Rewind alarm is switched off, with its delays, pre-alert and both angles preset.
    setU8(image, rewindAlarm::enabled, 0);
    setU8(image, rewindAlarm::enterDelay, 10);
    setU8(image, rewindAlarm::preAlert, 5);
    setU8(image, rewindAlarm::exitDelay, 10);
    setU8(image, rewindAlarm::rewindAngle, 30);
    setU8(image, rewindAlarm::recoveryAngle, 60);
}
