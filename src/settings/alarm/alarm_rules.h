#pragma once

#include "image/field_value.h"
#include "settings/alarm/alarm_layout.h"

#include <QString>

#include <span>
#include <vector>

// The rules of the two alarm pages as plain functions: which controls each choice enables, the
// choices the analog page refuses, and the lists built from other regions.
namespace alarms {

// What the rules look at (list indices, -1 for no selection; the two check boxes) and what they
// decide: the enabled state of each control, and the boxes or the mode they set.
struct AlarmControls
{
    int type = 0;
    int mode = 0;
    int idType = 0;          // analog page only
    bool autoCall = false;
    bool localAlarm = false; // analog page only

    bool modeOn = true;
    bool revertOn = true;
    bool autoCallOn = true;
    bool retriesOn = true;     // impolite and polite retries
    bool callTimesOn = true;   // eme call times, hot mic duration, Rx duration
    bool idTypeOn = true;      // analog page only, from here on
    bool idCodeOn = true;
    bool localAlarmOn = true;
    bool emeAlarmOn = true;    // eme alarm duration and times

    friend bool operator==(const AlarmControls &, const AlarmControls &) = default;
};

// From "Normal" on, the alarm has the settings below it; the modes that call, and those that
// sound the alarm. Both builds' rules are made of these.
inline bool typeOn(const AlarmControls &c) { return c.type >= kTypeNormal; }
inline bool callMode(const AlarmControls &c) { return c.mode == kModeAlarmCall || c.mode == kModeEmeCall; }
inline bool alarmMode(const AlarmControls &c) { return c.mode == kModeEmeAlarm || c.mode == kModeAlarmCall; }

// The digital page: the type rule runs on a type change and at the end of every load, the mode
// rule on a mode change, the call-times rule on a click of "Auto eme call".
void digitalTypeRule(AlarmControls &c);
void digitalModeRule(AlarmControls &c);
void digitalCallTimesRule(AlarmControls &c);

// The analog page: the type rule runs on a type change and at the end of every load; an accepted
// ID type change runs the ID rule and the auto-call rule, an accepted mode change the mode rules,
// a click of "Auto eme call" the auto-call rule.
void analogIdRule(AlarmControls &c);
void analogLocalAlarmRule(AlarmControls &c);
void analogAutoCallRule(AlarmControls &c);
void analogCallTimesRule(AlarmControls &c);
void analogModeRules(AlarmControls &c);
void analogTypeRule(AlarmControls &c);

// "Eme call" needs an alarm ID: the analog page refuses a mode or an ID type that would leave the
// one without the other.
bool analogRefusesMode(int newMode, int idType);
bool analogRefusesIdType(int newIdType, int mode);

// The channels a revert channel of the block may name: in use, of the block's kind (digital
// channel types for the digital block, analog ones for the analog block), in channel order.
std::vector<int> revertChannelChoices(const ImageBytes &image, int block);
// The entry of the revert list ("Current", then the choices) a stored value selects: "Current" for
// 0, 0xFFFF and anything above 256; the exact channel's entry; -1 when it is not offered.
int revertChannelEntry(const std::vector<int> &choices, uint16_t value);
// The value an entry stores: 0 for "Current" (and for no selection).
uint16_t revertChannelValue(const std::vector<int> &choices, int entry);

// One entry of the ID code list: its text and the row number it stores.
struct IdCodeEntry
{
    QString text;
    int row;
};

// For ID type "None" the single entry "None" (row 0); for "DTMF" the aliases of the DTMF code rows
// in use, for "5 Tone" those of the 5-tone contacts in use, with their row numbers 1..16; for any
// other value no entry.
std::vector<IdCodeEntry> idCodeEntries(ConstImageBlocks blocks, int idType);
// The entry a stored ID code selects: the entry of its row, else the first (-1 for an empty list).
int idCodeEntry(const std::vector<IdCodeEntry> &entries, uint8_t code);
// What an entry stores: its row, kNoIdCode for no entry.
uint8_t idCodeValue(const std::vector<IdCodeEntry> &entries, int entry);

} // namespace alarms

// What the builds' alarm pages differ in.
struct AlarmPageRules
{
    // The revert list: these entries (translated), then the channels; the entry a stored value
    // selects (-1 for a channel not offered) and the value an entry stores.
    std::span<const char *const> revertHead;
    int (*revertEntry)(const std::vector<int> &choices, uint16_t value);
    uint16_t (*revertValue)(const std::vector<int> &choices, int entry);
    // The analog page's ID code list for an ID type.
    std::vector<alarms::IdCodeEntry> (*idCodeEntries)(ConstImageBlocks blocks, int idType);
    // The analog page's rules: at the end of a load and on a type change; after a new ID type has
    // rebuilt the ID code list; on a mode change; on a click of "Auto eme call".
    void (*analogTypeRule)(alarms::AlarmControls &c);
    void (*analogIdTypeRule)(alarms::AlarmControls &c);
    void (*analogModeRule)(alarms::AlarmControls &c);
    void (*analogAutoCallRule)(alarms::AlarmControls &c);
    // Whether the analog page refuses "Eme call" without an ID (and remembers the mode for it).
    bool refusesEmeCallWithoutId;
};
// The rules of the English build.
const AlarmPageRules &englishAlarmRules();
// The rules of this build (the variant's).
const AlarmPageRules &alarmPageRules();
