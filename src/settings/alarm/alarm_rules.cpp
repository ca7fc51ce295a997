/*
 * Implements the alarm page rules as functions that rewrite an AlarmControls snapshot, plus
 * converters between stored revert channels or ID codes and list entries. Each broader rule sets
 * its own states and then calls the narrower rules, so a type change also refreshes the
 * mode-dependent and call-times states. The English build bundles these into an AlarmPageRules
 * table, and alarmPageRules returns the table of the current variant.
 */
#include "settings/alarm/alarm_rules.h"

#include "channels/channel_record.h"
#include "settings/alarm/alarm_layout.h"
#include "signalling/dtmf/dtmf_layout.h"
#include "signalling/five_tone/five_tone_layout.h"
#include "variants/variant.h"

#include <QCoreApplication>

#include <algorithm>

namespace alarms {

// For example, type Normal (2), mode Alarm call (1) and the box checked enable the edits, while
// mode Eme alarm (0) disables them because it does not call.
void digitalCallTimesRule(AlarmControls &c) { c.callTimesOn = typeOn(c) && callMode(c) && c.autoCall; }

void digitalModeRule(AlarmControls &c)
{
    // Alarm call both calls and sounds the alarm, so it enables auto call and retries together.
    // Eme alarm enables only retries, and Eme call only auto call.
    c.autoCallOn = typeOn(c) && callMode(c);
    c.retriesOn = typeOn(c) && alarmMode(c);
    digitalCallTimesRule(c);
}

void digitalTypeRule(AlarmControls &c)
{
    c.modeOn = typeOn(c);
    c.revertOn = typeOn(c);
    digitalModeRule(c);
}

void analogLocalAlarmRule(AlarmControls &c)
{
    // When the local alarm is off, the box is unchecked as well as disabled, so a stale check is
    // not kept.
    const bool localOn = typeOn(c) && alarmMode(c) && c.idType == kIdNone;
    if (!localOn)
        c.localAlarm = false;
    c.localAlarmOn = localOn;
    c.emeAlarmOn = localOn;
}

void analogIdRule(AlarmControls &c)
{
    const bool on = typeOn(c) && c.idType != kIdNone;
    c.idCodeOn = on;
    // Unlike the digital page, analog retries follow the ID type, not the mode.
    c.retriesOn = on;
    analogLocalAlarmRule(c);
}

void analogCallTimesRule(AlarmControls &c) { c.callTimesOn = typeOn(c) && callMode(c) && c.autoCall; }

void analogAutoCallRule(AlarmControls &c)
{
    // An alarm call without an ID always calls.
    if (c.mode == kModeAlarmCall && c.idType == kIdNone) {
        c.autoCall = true;
        c.autoCallOn = false;
    } else {
        c.autoCallOn = typeOn(c) && callMode(c);
    }
    analogCallTimesRule(c);
}

void analogModeRules(AlarmControls &c)
{
    analogAutoCallRule(c);
    analogLocalAlarmRule(c);
}

void analogTypeRule(AlarmControls &c)
{
    analogIdRule(c);
    analogModeRules(c);
    // This runs after the mode rules. Here the box's enabled state depends only on the type: only
    // Normal (2) enables it, while emeAlarmOn keeps the value the mode rules set.
    c.idTypeOn = typeOn(c);
    c.modeOn = typeOn(c);
    c.revertOn = typeOn(c);
    c.localAlarmOn = c.type == kTypeNormal;
    // A loaded Eme call without an ID, a pair the page refuses as a choice, becomes Eme alarm, and
    // the mode rules rerun for the new mode.
    if (c.idType == kIdNone && c.mode == kModeEmeCall) {
        c.mode = kModeEmeAlarm;
        analogModeRules(c);
    }
}

// Both refusal checks match the same pair, Eme call with ID type None, each seen from the side
// that is changing.
bool analogRefusesMode(int newMode, int idType) { return newMode == kModeEmeCall && idType == kIdNone; }

bool analogRefusesIdType(int newIdType, int mode) { return newIdType == kIdNone && mode == kModeEmeCall; }

std::vector<int> revertChannelChoices(const ImageBytes &image, int block)
{
    std::vector<int> choices;
    // Each channel in use is kept when its kind matches the block. For example, if analog channels
    // 3 and 7 and digital channel 5 are in use, the analog block gets {3, 7}.
    for (int n = 1; n <= chan::kChannelCount; ++n) {
        if (!isChannelInUse(image, n, EmptyMarker::FFOrZero))
            continue;
        const bool analog = chan::isAnalogFirst(chan::getBits(channelRecord(image, n), chan::channelType));
        if (analog == (block == kAnalog))
            choices.push_back(n);
    }
    return choices;
}

int revertChannelEntry(const std::vector<int> &choices, uint16_t value)
{
    // With choices {3, 7}, value 7 gives entry 2, value 5 gives -1, and a value that is not a
    // channel number gives 0 ("Current").
    if (!isChannelNumber(value))
        return 0;
    const auto it = std::find(choices.begin(), choices.end(), int(value));
    return it == choices.end() ? -1 : 1 + int(it - choices.begin());
}

uint16_t revertChannelValue(const std::vector<int> &choices, int entry)
{
    // This is the inverse of revertChannelEntry: entry 2 of {3, 7} stores 7, and entry 0, -1 or
    // one past the end stores 0.
    return entry >= 1 && entry <= int(choices.size()) ? uint16_t(choices[std::size_t(entry - 1)]) : kRevertCurrent;
}

std::vector<IdCodeEntry> idCodeEntries(ConstImageBlocks blocks, int idType)
{
    std::vector<IdCodeEntry> entries;
    // A row is in use when its code has a first digit.
    const auto addRows = [&](const FieldSpec &code, const FieldSpec &alias, int count) {
        for (int i = 0; i < count; ++i)
            if (!readFieldDigits(blocks, code.record(i)).isEmpty())
                entries.push_back({readFieldText(blocks, alias.record(i)), i + 1});
    };
    switch (idType) {
    case kIdNone: entries.push_back({QCoreApplication::translate("Field", "None"), 0}); break;
    case kIdDtmf: addRows(dtmf::codeNumber, dtmf::codeAlias, dtmf::kCodeRowCount); break;
    case kIdFiveTone: addRows(fiveTone::contactCode, fiveTone::contactAlias, fiveTone::kContactCount); break;
    // An ID type outside 0..2 gives an empty list.
    default: break;
    }
    return entries;
}

int idCodeEntry(const std::vector<IdCodeEntry> &entries, uint8_t code)
{
    // Entries are matched by row, not by position. A code with no matching row, such as kNoIdCode
    // or a row that has since been emptied, falls back to entry 0.
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].row == code)
            return int(i);
    return entries.empty() ? -1 : 0;
}

uint8_t idCodeValue(const std::vector<IdCodeEntry> &entries, int entry)
{
    // An empty list leaves no selection (-1), which stores kNoIdCode, the value validateAlarms
    // leaves unchecked.
    return entry >= 0 && entry < int(entries.size()) ? uint8_t(entries[std::size_t(entry)].row) : kNoIdCode;
}

} // namespace alarms

namespace {

const char *const kRevertHead[] = {QT_TRANSLATE_NOOP("Field", "Current")};

// A new ID type: its codes' enabling, and the auto call an alarm call without an ID forces.
void englishIdTypeRule(alarms::AlarmControls &c)
{
    // A new ID type can create or lift the auto call that an alarm call without an ID forces, so
    // the auto-call rule runs after the ID rule.
    alarms::analogIdRule(c);
    alarms::analogAutoCallRule(c);
}

} // namespace

const AlarmPageRules &englishAlarmRules()
{
    // The members follow the order of AlarmPageRules. The final true makes the English build
    // refuse Eme call without an ID. The table is built on the first call.
    static const AlarmPageRules en{
        kRevertHead,       alarms::revertChannelEntry, alarms::revertChannelValue, alarms::idCodeEntries,
        alarms::analogTypeRule, englishIdTypeRule, alarms::analogModeRules, alarms::analogAutoCallRule,
        true,
    };
    return en;
}

const AlarmPageRules &alarmPageRules() { return variant().alarmRules(); }
