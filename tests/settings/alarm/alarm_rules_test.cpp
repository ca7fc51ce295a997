#include "settings/alarm/alarm_rules.h"

#include "settings/alarm/alarm_layout.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace alarms;

// The controls a rule left enabled, as letters: m mode, r revert, a auto eme call, R retries,
// c call times, i ID type, d ID code, l local eme alarm, e eme alarm duration and times.
std::string enabledOf(const AlarmControls &c, bool analog)
{
    std::string s;
    const std::pair<bool, char> flags[] = {{c.modeOn, 'm'},  {c.revertOn, 'r'},     {c.autoCallOn, 'a'},
                                           {c.retriesOn, 'R'}, {c.callTimesOn, 'c'}, {c.idTypeOn, 'i'},
                                           {c.idCodeOn, 'd'},  {c.localAlarmOn, 'l'}, {c.emeAlarmOn, 'e'}};
    for (auto [on, letter] : flags)
        if (on && (analog || std::string("mraRc").find(letter) != std::string::npos))
            s += letter;
    return s;
}

struct DigitalCase
{
    int type, mode;
    bool autoCall;
    const char *enabled;
};

constexpr DigitalCase digitalCases[] = {
    {kTypeNone, kModeEmeCall, true, ""},
    {1, kModeAlarmCall, true, ""},            // "Only whistle" has nothing to set
    {kTypeNormal, kModeEmeAlarm, true, "mrR"},
    {kTypeNormal, kModeAlarmCall, false, "mraR"},
    {kTypeNormal, kModeAlarmCall, true, "mraRc"},
    {3, kModeEmeCall, true, "mrac"},
    {4, kModeEmeCall, false, "mra"},
};

TEST(DigitalAlarmRules, TypeModeAndAutoCallDecideWhatIsEnabled)
{
    for (const DigitalCase &c : digitalCases) {
        SCOPED_TRACE(testing::Message() << c.type << "/" << c.mode << "/" << c.autoCall);
        AlarmControls controls;
        controls.type = c.type;
        controls.mode = c.mode;
        controls.autoCall = c.autoCall;
        digitalTypeRule(controls);
        EXPECT_EQ(enabledOf(controls, false), c.enabled);
        EXPECT_EQ(controls.mode, c.mode) << "the digital page never moves the mode";
        EXPECT_EQ(controls.autoCall, c.autoCall);
    }
}

struct AnalogCase
{
    int type, mode, idType;
    bool autoCall, localAlarm;
    const char *enabled;
    int modeAfter;
    bool autoCallAfter, localAlarmAfter;
};

constexpr AnalogCase analogCases[] = {
    // Nothing on: the local alarm is cleared; "Local eme alarm" follows the type alone.
    {kTypeNone, kModeEmeAlarm, kIdNone, false, true, "", kModeEmeAlarm, false, false},
    // An eme call without an ID becomes an eme alarm, and the local alarm rules decide again (the
    // box was cleared on the way).
    {kTypeNormal, kModeEmeCall, kIdNone, false, true, "mrile", kModeEmeAlarm, false, false},
    {3, kModeEmeCall, kIdNone, true, true, "mrile", kModeEmeAlarm, true, false},
    // An alarm call without an ID always calls automatically.
    {kTypeNormal, kModeAlarmCall, kIdNone, false, false, "mrcile", kModeAlarmCall, true, false},
    // With an ID: ID code and retries, no local alarm (but "Normal" keeps its box enabled).
    {kTypeNormal, kModeAlarmCall, kIdDtmf, false, true, "mraRidl", kModeAlarmCall, false, false},
    {kTypeNormal, kModeEmeCall, kIdFiveTone, true, false, "mraRcidl", kModeEmeCall, true, false},
    {4, kModeEmeAlarm, kIdDtmf, true, false, "mrRid", kModeEmeAlarm, true, false},
    {1, kModeAlarmCall, kIdNone, false, false, "", kModeAlarmCall, true, false},
};

TEST(AnalogAlarmRules, TypeRuleDecidesEnablingAndFixesTheCombination)
{
    for (const AnalogCase &c : analogCases) {
        SCOPED_TRACE(testing::Message() << c.type << "/" << c.mode << "/" << c.idType << "/" << c.autoCall);
        AlarmControls controls;
        controls.type = c.type;
        controls.mode = c.mode;
        controls.idType = c.idType;
        controls.autoCall = c.autoCall;
        controls.localAlarm = c.localAlarm;
        analogTypeRule(controls);
        EXPECT_EQ(enabledOf(controls, true), c.enabled);
        EXPECT_EQ(controls.mode, c.modeAfter);
        EXPECT_EQ(controls.autoCall, c.autoCallAfter);
        EXPECT_EQ(controls.localAlarm, c.localAlarmAfter);
    }
}

TEST(AnalogAlarmRules, EmeCallNeedsAnId)
{
    EXPECT_TRUE(analogRefusesMode(kModeEmeCall, kIdNone));
    EXPECT_FALSE(analogRefusesMode(kModeEmeCall, kIdDtmf));
    EXPECT_FALSE(analogRefusesMode(kModeAlarmCall, kIdNone));
    EXPECT_TRUE(analogRefusesIdType(kIdNone, kModeEmeCall));
    EXPECT_FALSE(analogRefusesIdType(kIdNone, kModeAlarmCall));
    EXPECT_FALSE(analogRefusesIdType(kIdFiveTone, kModeEmeCall));
}

} // namespace
