#include "variants/zh/page_rules_zh.h"

#include "channels/channel_record.h"
#include "settings/alarm/alarm_layout.h"
#include "settings/alarm/alarm_rules.h"
#include "settings/key/key_functions.h"
#include "settings/option/lock_list.h"
#include "signalling/dtmf/dtmf_layout.h"
#include "signalling/five_tone/five_tone_layout.h"

#include <algorithm>
#include <cstdint>

namespace {

// ---- Key page -------------------------------------------------------------------------------------

// Codes 0-26; the radios' codes from 27 on have no name in this build.
const char *const kKeyFunctionNames[] = {
    "无",       "VFO键",   "背光灯",   "监听键",   "噪声信道临时删除", "功率级别调整", "静噪级别调整",
    "呼叫记录", "键盘锁",  "紧急报警", "紧急报警开启", "中继键",  "联系列表",     "区域切换",
    "加密",     "扫描键",  "声控",     "脱网",     "一键呼叫1",  "一键呼叫2",    "一键呼叫3",
    "一键呼叫4", "一键呼叫5", "短消息",  "频道类型", "倒频",      "待机界面",
};
static_assert(std::size(kKeyFunctionNames) == 27);

// The same sixteen functions in every list, whatever the company.
constexpr uint8_t kKeyChoiceCodes[] = {0, 1, 2, 3, 5, 9, 11, 12, 14, 15, 16, 17, 23, 24, 25, 26};

bool offersEveryChoice(uint8_t, int) { return true; }
// The company index is a number here, not a set of bits.
bool offersPanelRows(int companyIndex) { return companyIndex == 2; }

// ---- Option page ----------------------------------------------------------------------------------

bool offersLockBox(const LockBox &box, int companyIndex)
{
    switch (companyIndex) {
    case 1: return !box.neverShown && !box.panelKey;
    case 2: return !box.neverShown;
    default: return true;
    }
}

// ---- Alarm pages ----------------------------------------------------------------------------------

using alarms::AlarmControls;
using alarms::alarmMode;
using alarms::callMode;
using alarms::typeOn;

// The revert list starts with "None" (no revert channel) and "Current".
const char *const kRevertHead[] = {"无", "当前频道"};
constexpr int kRevertNoneEntry = 0;
constexpr int kRevertCurrentEntry = 1;
constexpr int kRevertFirstChannel = 2;
constexpr uint16_t kRevertNone = 0xFFFF;

int revertEntry(const std::vector<int> &choices, uint16_t value)
{
    if (value == alarms::kRevertCurrent)
        return kRevertCurrentEntry;
    if (!isChannelNumber(value))
        return kRevertNoneEntry;
    const auto it = std::find(choices.begin(), choices.end(), int(value));
    return it == choices.end() ? -1 : kRevertFirstChannel + int(it - choices.begin());
}

uint16_t revertValue(const std::vector<int> &choices, int entry)
{
    if (entry == kRevertCurrentEntry)
        return alarms::kRevertCurrent;
    if (entry >= kRevertFirstChannel && entry - kRevertFirstChannel < int(choices.size()))
        return uint16_t(choices[std::size_t(entry - kRevertFirstChannel)]);
    return kRevertNone;
}

// "None" first, then the numbers of the rows the ID type can call: the DTMF codes in use, or the
// 5-tone information IDs in use.
std::vector<alarms::IdCodeEntry> idCodeEntries(ConstImageBlocks blocks, int idType)
{
    std::vector<alarms::IdCodeEntry> entries{{QStringLiteral("无"), 0}};
    const auto addRows = [&](const FieldSpec &code, int count) {
        for (int i = 0; i < count; ++i)
            if (!readFieldDigits(blocks, code.record(i)).isEmpty())
                entries.push_back({QString::number(i + 1), i + 1});
    };
    if (idType == alarms::kIdDtmf)
        addRows(dtmf::codeNumber, dtmf::kCodeRowCount);
    else if (idType == alarms::kIdFiveTone)
        addRows(fiveTone::infoId, fiveTone::kInfoCount);
    return entries;
}

// The local alarm's settings; the "Local eme alarm" box itself is left as it is.
void localAlarmRule(AlarmControls &c) { c.emeAlarmOn = typeOn(c) && alarmMode(c) && c.idType == alarms::kIdNone; }

void idRule(AlarmControls &c)
{
    const bool on = typeOn(c) && c.idType != alarms::kIdNone;
    c.idCodeOn = on;
    c.retriesOn = on;
    localAlarmRule(c);
}

void modeRules(AlarmControls &c)
{
    c.autoCallOn = typeOn(c) && callMode(c);
    alarms::analogCallTimesRule(c);
    localAlarmRule(c);
}

void typeRule(AlarmControls &c)
{
    idRule(c);
    modeRules(c);
    c.idTypeOn = typeOn(c);
    c.modeOn = typeOn(c);
    c.revertOn = typeOn(c);
    c.localAlarmOn = c.type == alarms::kTypeNormal;
}

} // namespace

namespace zhpages {

const KeyRules &keyRules()
{
    static const KeyRules zh{kKeyFunctionNames, kKeyChoiceCodes, offersEveryChoice, offersPanelRows};
    return zh;
}

const OptionRules &optionRules()
{
    static const OptionRules zh{offersLockBox, 3};
    return zh;
}

const AlarmPageRules &alarmRules()
{
    // Any mode goes with any alarm ID: nothing is refused, and the mode rules run on every choice.
    static const AlarmPageRules zh{kRevertHead, revertEntry, revertValue, idCodeEntries, typeRule,
                                   idRule,      modeRules,   alarms::analogCallTimesRule, false};
    return zh;
}

} // namespace zhpages
