#include "settings/alarm/alarm_view.h"

#include "settings/alarm/alarm_layout.h"
#include "settings/alarm/analog_alarm_dlg.h"
#include "settings/alarm/digital_alarm_dlg.h"
#include "shell/message_box.h"
#include "signalling/dtmf/dtmf_layout.h"
#include "signalling/five_tone/five_tone_layout.h"
#include "support/page_test_image.h"
#include "variants/variant.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace page_test;
using namespace alarms;

// The controls a rule left enabled, as letters: m mode, r revert, a auto eme call, R retries,
// c call times, i ID type, d ID code, l local eme alarm, e eme alarm duration and times.
std::string enabledOf(const AlarmControls &c)
{
    std::string s;
    const std::pair<bool, char> flags[] = {{c.modeOn, 'm'},    {c.revertOn, 'r'},  {c.autoCallOn, 'a'},
                                           {c.retriesOn, 'R'},   {c.callTimesOn, 'c'}, {c.idTypeOn, 'i'},
                                           {c.idCodeOn, 'd'},    {c.localAlarmOn, 'l'}, {c.emeAlarmOn, 'e'}};
    for (auto [on, letter] : flags)
        if (on)
            s += letter;
    return s;
}

// The analog page's type rule (end of every load, a type change): it only enables and disables;
// no mode is changed, no box ticked or cleared.
TEST(AnalogAlarmRulesZh, TypeRuleOnlyEnables)
{
    struct Case
    {
        int type, mode, idType;
        bool autoCall;
        const char *enabled;
    };
    const Case cases[] = {
        {kTypeNone, kModeEmeCall, kIdNone, true, ""},
        {1, kModeAlarmCall, kIdDtmf, true, ""},
        {kTypeNormal, kModeEmeCall, kIdNone, false, "mrail"},
        {kTypeNormal, kModeAlarmCall, kIdNone, false, "mraile"},
        {kTypeNormal, kModeEmeAlarm, kIdNone, true, "mrile"},
        {3, kModeEmeAlarm, kIdDtmf, true, "mrRid"},
        {4, kModeEmeCall, kIdFiveTone, true, "mraRcid"},
        {4, kModeAlarmCall, kIdNone, true, "mraci" "e"},
    };
    const AlarmPageRules &rules = variant().alarmRules();
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << "/" << c.mode << "/" << c.idType << "/" << c.autoCall);
        for (bool local : {false, true}) {
            AlarmControls controls;
            controls.type = c.type;
            controls.mode = c.mode;
            controls.idType = c.idType;
            controls.autoCall = c.autoCall;
            controls.localAlarm = local;
            rules.analogTypeRule(controls);
            EXPECT_EQ(enabledOf(controls), c.enabled);
            EXPECT_EQ(controls.mode, c.mode);
            EXPECT_EQ(controls.autoCall, c.autoCall);
            EXPECT_EQ(controls.localAlarm, local);
        }
    }
}

// Channel 5 analog, 50 digital, 256 Auto(Digit); DTMF rows 1 and 3, 5-tone information IDs 2 and 5
// alone in use.
ImageBytes alarmImage()
{
    ImageBytes image = defaultImage();
    for (int n = 1; n <= 256; ++n)
        SetChannelDefaults(image, n);
    useChannel(image, 5, chan::kTypeAnalog);
    useChannel(image, 50, chan::kTypeDigital);
    useChannel(image, 256, chan::kTypeAutoDigit);
    ParamBytes param{};
    for (int row = 0; row < dtmf::kCodeRowCount; ++row)
        writeFieldDigits({image, param}, dtmf::codeNumber.record(row), row == 0 || row == 2 ? QStringLiteral("123") : QString());
    for (int i = 0; i < fiveTone::kInfoCount; ++i)
        writeFieldDigits({image, param}, fiveTone::infoId.record(i), i == 1 || i == 4 ? QStringLiteral("1A") : QString());
    return image;
}

class AlarmPageZhTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setMessageResponder([this](const QString &, const QString &text, QMessageBox::StandardButtons) {
            messages << text;
            return QMessageBox::Ok;
        });
    }
    void TearDown() override
    {
        view.reset();
        setMessageResponder(nullptr);
    }
    void open(const ImageBytes &image)
    {
        RadioImage = image;
        view = std::make_unique<CAlarmView>();
        view->resize(500, 600);
        view->show();
        view->OnInitialUpdate();
    }
    const AlarmWidgets &digital() const { return view->digitalPage()->widgets(); }
    const AlarmWidgets &analog() const { return view->analogPage()->widgets(); }

    static QStringList entries(const QComboBox *list)
    {
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->itemText(i);
        return items;
    }

    std::unique_ptr<CAlarmView> view;
    QStringList messages;
};

void choose(QComboBox *list, int index)
{
    list->setCurrentIndex(index);
    emit list->activated(index);
}

// "无" is no revert channel (0xFFFF), "当前频道" the channel the radio is on (0); the channels go up
// to 256.
TEST_F(AlarmPageZhTest, RevertListHasNoneAndCurrent)
{
    struct Case
    {
        const char *what;
        bool analog;
        uint16_t stored;
        const char *shown;
        uint16_t storedBack;
    };
    const Case cases[] = {
        {"current", false, 0, "当前频道", 0},
        {"none", false, 0xFFFF, "无", 0xFFFF},
        {"a listed channel", false, 50, "50", 50},
        {"channel 256", false, 256, "256", 256},
        {"past the channels", false, 300, "无", 0xFFFF},
        {"a channel of the other kind", false, 5, "无", 0xFFFF},
        {"analog: a listed channel", true, 5, "5", 5},
        {"analog: current", true, 0, "当前频道", 0},
        {"analog: a channel of the other kind", true, 50, "无", 0xFFFF},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ImageBytes image = alarmImage();
        const FieldSpec &revert = c.analog ? analogRevertChannel : revertChannel;
        writeField(image, revert, c.stored);
        open(image);
        if (c.analog)
            view->tabs()->setCurrentIndex(1);
        QComboBox *list = (c.analog ? analog() : digital()).revert;
        EXPECT_EQ(entries(list), c.analog ? QStringList({"无", "当前频道", "5"}) : QStringList({"无", "当前频道", "50", "256"}));
        EXPECT_EQ(list->currentText(), QString::fromUtf8(c.shown));
        view->SaveToImage();
        EXPECT_EQ(readField(RadioImage, revert), c.storedBack);
    }
}

// The ID code list offers row numbers: "无", then the DTMF codes or the 5-tone information IDs in
// use; a stored code without its row shows "无".
TEST_F(AlarmPageZhTest, IdCodeListOffersRowNumbers)
{
    struct Case
    {
        const char *what;
        uint8_t idType, idCode;
        QStringList entries;
        const char *shown;
        uint8_t storedBack;
    };
    const Case cases[] = {
        {"DTMF row 3", kIdDtmf, 3, {"无", "1", "3"}, "3", 3},
        {"DTMF row 2 is not in use", kIdDtmf, 2, {"无", "1", "3"}, "无", 0},
        {"5-tone ID 5", kIdFiveTone, 5, {"无", "2", "5"}, "5", 5},
        {"no ID", kIdNone, 0, {"无"}, "无", 0},
        {"an ID type outside the list", 7, 3, {"无"}, "无", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ImageBytes image = alarmImage();
        putBytes(image, region::alarmAnalog.addr, "02 00 00 00 01 01 00 00 05 0A 0A A5 0A 01 5A 00");
        writeField(image, idType, c.idType);
        writeField(image, idCode, c.idCode);
        open(image);
        view->tabs()->setCurrentIndex(1);
        EXPECT_EQ(entries(analog().idCode), c.entries);
        EXPECT_EQ(analog().idCode->currentText(), QString::fromUtf8(c.shown));
        view->SaveToImage();
        EXPECT_EQ(readField(RadioImage, idCode), c.storedBack);
    }
}

// Any mode goes with any ID type: nothing is refused, nothing is changed at a load, and each new ID
// type refills the code list.
TEST_F(AlarmPageZhTest, EmeCallWithoutIdIsKeptAsChosen)
{
    ImageBytes image = alarmImage();
    // Normal, eme call, no ID, local eme alarm and auto eme call off.
    putBytes(image, region::alarmAnalog.addr, "02 02 00 00 01 01 00 00 05 0A 0A A5 0A 01 5A 00");
    open(image);
    view->tabs()->setCurrentIndex(1);
    EXPECT_EQ(analog().mode->currentIndex(), kModeEmeCall) << "the load changes no mode";
    view->SaveToImage();
    EXPECT_EQ(readField(RadioImage, analogMode), kModeEmeCall);

    choose(analog().mode, kModeEmeAlarm);
    choose(analog().mode, kModeEmeCall);
    choose(analog().idType, kIdDtmf);
    EXPECT_EQ(entries(analog().idCode), QStringList({"无", "1", "3"}));
    analog().idCode->setCurrentIndex(2);
    choose(analog().idType, kIdNone);
    EXPECT_EQ(entries(analog().idCode), QStringList({"无"}));
    choose(analog().idType, kIdFiveTone);
    EXPECT_EQ(entries(analog().idCode), QStringList({"无", "2", "5"}));
    choose(analog().idType, kIdNone);
    EXPECT_EQ(messages, QStringList()) << "no choice is refused";
    EXPECT_EQ(analog().mode->currentIndex(), kModeEmeCall);
    EXPECT_TRUE(analog().autoCall->isEnabled());
    EXPECT_FALSE(analog().autoCall->isChecked()) << "no rule ticks it";

    view->SaveToImage();
    EXPECT_EQ(bytesAt(RadioImage, {0x2390, 8}), hexBytes("02 02 00 00 01 01 00 00"));
}

} // namespace
