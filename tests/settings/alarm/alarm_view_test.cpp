/*
 * Tests the alarm settings view against the shared RadioImage. Each test builds an image with
 * alarmImage and opens a fresh view through the fixture's open. It then drives the controls as a
 * user would and compares the page text, or the bytes written back, with what the case expects.
 * The table cases pair the raw 16 bytes of a digital or analog alarm block with the text of the
 * page's controls in order, joined by "|", and with the block after a store. Further tests cover
 * storing on tab change and on OnDestroy, reloading through LoadFromImage, and the refusal between
 * eme call and no ID. The last ones check how typed numbers are brought back into range.
 */
#include "settings/alarm/alarm_view.h"

#include "settings/alarm/alarm_layout.h"
#include "settings/alarm/analog_alarm_dlg.h"
#include "settings/alarm/digital_alarm_dlg.h"
#include "settings/alarm/lone_worker_dlg.h"
#include "shell/field_normaliser.h"
#include "shell/message_box.h"
#include "signalling/dtmf/dtmf_layout.h"
#include "signalling/five_tone/five_tone_layout.h"
#include "support/page_test_image.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace page_test;
using Bytes = std::vector<uint8_t>;

// Each table case picks one of these two blocks by its analog flag, for writing the input and
// reading back the result.
const ImageField kDigitalBlock = region::alarmDigital;
const ImageField kAnalogBlock = region::alarmAnalog;

// Channel 5 analog, 50 and 256 digital; DTMF rows 1 and 3 and 5-tone contact 2 alone in use.
ImageBytes alarmImage()
{
    ImageBytes image = defaultImage();
    // Every channel from 1 to 256 gets its defaults before three are marked in use, so the revert
    // lists can only offer the channels set up below.
    for (int n = 1; n <= 256; ++n)
        SetChannelDefaults(image, n);
    useChannel(image, 5, chan::kTypeAnalog);
    useChannel(image, 50, chan::kTypeDigital);
    // Channel 256 is of the auto digit type, yet the first block case expects it in the digital
    // revert list.
    useChannel(image, 256, chan::kTypeAutoDigit);
    // The field writers take the image together with a parameter buffer, and this one is thrown
    // away.
    ParamBytes param{};
    // Rows 0 and 2 are DTMF rows 1 and 3. They get the same code and the aliases ALPHA and GAMMA,
    // which the analog ID code list shows.
    for (int row : {0, 2}) {
        writeFieldDigits({image, param}, dtmf::codeNumber.record(row), QStringLiteral("123"));
        writeFieldText({image, param}, dtmf::codeAlias.record(row), row == 0 ? QStringLiteral("ALPHA") : QStringLiteral("GAMMA"));
    }
    // Every 5-tone contact code is blanked before contact index 1 is filled, so contact 2 is the
    // only one with a code.
    for (int i = 0; i < fiveTone::kContactCount; ++i)
        writeFieldDigits({image, param}, fiveTone::contactCode.record(i), QString());
    writeFieldDigits({image, param}, fiveTone::contactCode.record(1), QStringLiteral("1A2"));
    writeFieldText({image, param}, fiveTone::contactAlias.record(1), QStringLiteral("BRAVO"));
    return image;
}

class AlarmViewTest : public ::testing::Test
{
protected:
    // Every message box text is recorded and answered with Ok, so a refusal never waits for input
    // and tests can count messages.
    void SetUp() override
    {
        setMessageResponder([this](const QString &, const QString &text, QMessageBox::StandardButtons) {
            messages << text;
            return QMessageBox::Ok;
        });
    }
    void TearDown() override
    {
        // The view is destroyed while the responder is still set, so anything it reports while
        // closing still lands in messages and not in a real box.
        view.reset();
        setMessageResponder(nullptr);
    }

    // RadioImage must hold the image before the view is built, because OnInitialUpdate loads the
    // pages from it. Each call replaces the previous view, and showing it makes the visibility
    // checks meaningful.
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

    std::unique_ptr<CAlarmView> view;
    QStringList messages;
};

// A user's choice in a list: the list changes, then reports it.
void choose(QComboBox *list, int index)
{
    // setCurrentIndex alone does not emit activated, which Qt sends only for user choices, so the
    // signal is emitted by hand to reach the view's handlers.
    list->setCurrentIndex(index);
    emit list->activated(index);
}

// A FocusOut sent to the spin box, as tabbing away would send, is what makes the view bring typed
// text back onto its field in TypedNumbersComeBackOntoTheirFields.
void leave(CSpinEdit *spin)
{
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(spin, &out);
}

// A case is a block's raw bytes, the text its page shows and the bytes a store writes. For
// example, in the first case the digital bytes 23 and 05 show as hot mic 30 and Rx 10 and are
// stored as 1E and 0A. The revert bytes 00 01 read little-endian as channel 256.
struct BlockCase
{
    const char *what;
    bool analog;
    const char *bytes;    // the 16 bytes of the block
    const char *shown;    // what the page shows, its controls in order, "|" between them
    const char *stored;   // the block after a store
};

// Digital: type, mode, revert, impolite, polite, auto eme call, call times, hot mic, Rx.
// Analog: type, ID type, ID code, impolite, polite, mode, revert, local, eme alarm duration and
// times, auto eme call, call times, hot mic, Rx. A5/5A stand in the bytes no page edits.
constexpr BlockCase blockCases[] = {
    {"digital: channel 256, unlimited polite retries, raw retries kept, durations on the step", false,
     "02 01 00 01 00 0F A5 5A 00 23 05 A5 5A A5 5A A6",
     "Normal|Alarm call|256|0|Unlimited|1|0|30|10",
     "02 01 00 01 00 0F A5 5A 00 1E 0A A5 5A A5 5A A6"},
    {"digital: values outside the lists take the defaults, no channel is Current", false,
     "07 09 FF FF 03 14 A5 5A 03 78 0A A5 5A A5 5A 59",
     "None|Eme call|Current|3|20|0|3|120|10",
     "00 02 00 00 03 14 A5 5A 03 78 0A A5 5A A5 5A 59"},
    {"digital: channel 5 is analog, 50 is not offered as 5", false,
     "02 00 05 00 01 01 A5 5A 01 0A 0A A5 5A A5 5A 00", "Normal|Eme alarm|Current|1|1|0|1|10|10",
     "02 00 00 00 01 01 A5 5A 01 0A 0A A5 5A A5 5A 00"},
    {"digital: channel 300", false, "02 00 2C 01 01 01 A5 5A 01 0A 0A A5 5A A5 5A 00",
     "Normal|Eme alarm|Current|1|1|0|1|10|10", "02 00 00 00 01 01 A5 5A 01 0A 0A A5 5A A5 5A 00"},
    {"digital: channel 50", false, "02 00 32 00 01 01 A5 5A 01 0A 0A A5 5A A5 5A 00",
     "Normal|Eme alarm|50|1|1|0|1|10|10", "02 00 32 00 01 01 A5 5A 01 0A 0A A5 5A A5 5A 00"},
    {"analog: DTMF row 3, channel 5, a local alarm the eme call clears", true,
     "02 02 05 00 04 0F 01 03 07 14 1E A5 00 FF 5A A5",
     "Normal|DTMF|GAMMA|4|Unlimited|Eme call|5|0|0|Unlimited|0|7|20|30",
     "02 02 05 00 04 0F 01 03 07 14 1E A5 00 FF 5A A4"},
    {"analog: a DTMF row no longer there shows the first row", true,
     "02 01 00 00 04 05 01 02 07 14 1E A5 0A 01 5A 00",
     "Normal|DTMF|ALPHA|4|5|Alarm call|Current|0|10|1|0|7|20|30",
     "02 01 00 00 04 05 01 01 07 14 1E A5 0A 01 5A 00"},
    {"analog: 5-tone contact 2, channel 50 is digital", true,
     "02 01 32 00 04 05 02 02 07 14 1E A5 0A 01 5A 00",
     "Normal|5 Tone|BRAVO|4|5|Alarm call|Current|0|10|1|0|7|20|30",
     "02 01 00 00 04 05 02 02 07 14 1E A5 0A 01 5A 00"},
    {"analog: an ID type outside the list has no codes; an eme call without ID turns eme alarm", true,
     "03 02 00 00 01 01 03 02 01 0A 0A A5 0A 01 5A 03",
     "Secret|None||1|1|Eme alarm|Current|0|10|1|1|1|10|10",
     "03 00 00 00 01 01 00 FF 01 0A 0A A5 0A 01 5A 02"},
    {"analog: alarm call without ID calls, the local alarm stays", true,
     "02 01 00 00 01 01 00 00 05 0A 0A A5 0A 01 5A 01",
     "Normal|None|None|1|1|Alarm call|Current|1|10|1|1|5|10|10",
     "02 01 00 00 01 01 00 00 05 0A 0A A5 0A 01 5A 03"},
};

// A combo gives its current text and a check box gives "1" or "0". Any other control is taken to
// be a CSpinEdit, and its edit text is read.
QString shownText(QWidget *w)
{
    if (auto *list = qobject_cast<QComboBox *>(w))
        return list->currentText();
    if (auto *box = qobject_cast<QCheckBox *>(w))
        return box->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    return static_cast<CSpinEdit *>(w)->edit()->text();
}

// The order of the controls here must match the order of the "|" fields in BlockCase::shown: 14 on
// the analog page and 9 on the digital page.
QString shownBy(const AlarmWidgets &w, bool analogPage)
{
    QList<QWidget *> controls;
    if (analogPage)
        controls = {w.type,   w.idType,     w.idCode,           w.impolite,      w.polite,   w.mode,      w.revert,
                    w.localAlarm, w.emeAlarmDuration, w.emeAlarmTimes, w.autoCall, w.callTimes, w.hotMic, w.rxDuration};
    else
        controls = {w.type, w.mode, w.revert, w.impolite, w.polite, w.autoCall, w.callTimes, w.hotMic, w.rxDuration};
    QStringList texts;
    for (QWidget *c : controls)
        texts << shownText(c);
    return texts.join(u'|');
}

// Each case starts from a fresh image and view, so no case sees another's edits.
TEST_F(AlarmViewTest, BlocksLoadAndStoreAsThePagesShowThem)
{
    for (const BlockCase &c : blockCases) {
        SCOPED_TRACE(c.what);
        ImageBytes image = alarmImage();
        const ImageField block = c.analog ? kAnalogBlock : kDigitalBlock;
        putBytes(image, block.addr, c.bytes);
        open(image);
        // The analog tab is made current before the store, because a store reaches only the
        // current tab's page, as the next test asserts.
        if (c.analog)
            view->tabs()->setCurrentIndex(1);
        EXPECT_EQ(shownBy(c.analog ? analog() : digital(), c.analog).toStdString(), c.shown);
        view->SaveToImage();
        // For example, revert bytes 2C 01 are channel 300, which is not in use; the page shows
        // Current, and the store writes 00 00.
        EXPECT_EQ(bytesAt(RadioImage, block), hexBytes(c.stored));
    }
}

// Checks the tab titles and that the work alone page stays hidden. The 24 bytes at 0x23A0 must be
// unchanged by SaveToImage and come back normalised only after OnDestroy. In that result the byte
// 10 that the rewind page shows as exit delay 16 stays 10, while the FF bytes around it are
// written as values.
TEST_F(AlarmViewTest, TwoTabsAndThreePagesThatStoreOnlyWhenTheViewCloses)
{
    ImageBytes image = alarmImage();
    putBytes(image, region::workAlone.addr, "FF FF FF A5 5A A5 5A A5 01 2F 00 5A A5 5A A5 5A FF FF FF 10 FF FF A5 5A");
    open(image);
    ASSERT_EQ(view->tabs()->count(), 2);
    EXPECT_EQ(view->tabs()->tabText(0), QStringLiteral("Digit alarm"));
    EXPECT_EQ(view->tabs()->tabText(1), QStringLiteral("Analog alarm"));
    EXPECT_FALSE(view->workAlonePage()->isVisible());
    EXPECT_EQ(view->workAlonePage()->aloneTimeSpin()->edit()->text(), QStringLiteral("255"));
    EXPECT_EQ(view->rewindPage()->exitDelaySpin()->edit()->text(), QStringLiteral("16"));

    view->SaveToImage();
    EXPECT_EQ(bytesAt(RadioImage, {0x23A0, 0x18}), bytesAt(image, {0x23A0, 0x18})) << "a store reaches the current tab only";
    view->OnDestroy();
    EXPECT_EQ(bytesAt(RadioImage, {0x23A0, 0x18}),
              hexBytes("00 FF FF A5 5A A5 5A A5 01 2D 01 5A A5 5A A5 5A 00 0A 05 10 1E 3C A5 5A"));
}

struct LoneWorkerCase
{
    const char *what;
    ImageField at;
    const char *bytes;
    const char *stored;
};

// Worked numbers: an auto contact interval of 46 (70) comes back as 19 (25) with its next byte 0B
// turned to 01, and a rewind angle of 5B (91) comes back as 1E (30).
constexpr LoneWorkerCase loneWorkerCases[] = {
    {"work alone times go back as they were", region::workAlone, "01 00 07", "01 00 07"},
    {"work alone out of its list", region::workAlone, "02 0A 0A", "00 0A 0A"},
    {"auto contact interval past the range", region::autoContact, "00 46 0B", "00 19 01"},
    {"rewind exit delay unlimited, angle past 90", region::rewind, "01 3C 3B FF 5B 00", "01 3C 3B FF 1E 00"},
};

// The view is opened and closed without touching a control, so any change in the bytes comes only
// from the hidden pages normalising on close.
TEST_F(AlarmViewTest, HiddenPagesNormaliseAsEachSays)
{
    for (const LoneWorkerCase &c : loneWorkerCases) {
        SCOPED_TRACE(c.what);
        ImageBytes image = alarmImage();
        putBytes(image, c.at.addr, c.bytes);
        open(image);
        view->OnDestroy();
        EXPECT_EQ(bytesAt(RadioImage, c.at), hexBytes(c.stored));
    }
}

TEST_F(AlarmViewTest, EveryPageTakesTheReloadedImageBeforeTheViewCloses)
{
    ImageBytes first = alarmImage();
    putBytes(first, kDigitalBlock.addr, "02 01 00 01 04 0F A5 5A 09 1E 0A A5 5A A5 5A A6");
    putBytes(first, region::workAlone.addr, "01 07 08");
    // The second file as a closed view leaves it, so that nothing but stale values could change it.
    ImageBytes second = alarmImage();
    putBytes(second, kDigitalBlock.addr, "03 02 32 00 02 03 A5 5A 04 28 3C A5 5A A5 5A 04");
    putBytes(second, kAnalogBlock.addr, "02 01 05 00 04 05 02 02 07 14 1E A5 0A 01 5A 00");
    putBytes(second, region::workAlone.addr, "00 0C 0D");
    putBytes(second, region::rewind.addr, "01 0B 06 07 08 09");
    open(second);
    view->OnDestroy();
    second = RadioImage;

    open(first);
    RadioImage = second;   // File > Open
    view->LoadFromImage();
    view->OnDestroy();
    // diff gives an empty string when the two images match byte for byte.
    EXPECT_EQ(diff(RadioImage, second), "");
}

// Choosing type 3 and then leaving the digital tab writes it to the image. Leaving the analog tab
// in turn writes 4, and the digital page, reloaded on return, still shows 3.
TEST_F(AlarmViewTest, LeavingATabStoresItsPageFirst)
{
    open(alarmImage());
    choose(digital().type, 3);
    view->tabs()->setCurrentIndex(1);
    EXPECT_EQ(readField(RadioImage, alarms::type), 3);
    choose(analog().type, 4);
    view->tabs()->setCurrentIndex(0);
    EXPECT_EQ(readField(RadioImage, alarms::analogType), 4);
    EXPECT_EQ(digital().type->currentIndex(), 3);
}

// The block loads with ID type None and mode Alarm call, so asking for Eme call is refused with
// one message and the mode goes back. After a DTMF ID is chosen, Eme call is accepted, and going
// back to None is then refused with the second message while the ID and code stay as they were.
TEST_F(AlarmViewTest, EmeCallAndNoIdRefuseEachOther)
{
    ImageBytes image = alarmImage();
    // Alarm call without an ID: nothing has had the focus yet.
    putBytes(image, kAnalogBlock.addr, "02 01 00 00 01 01 00 00 05 0A 0A A5 0A 01 5A 00");
    open(image);
    view->tabs()->setCurrentIndex(1);

    choose(analog().mode, alarms::kModeEmeCall);
    EXPECT_EQ(messages, QStringList{QStringLiteral("Can not select the item")});
    EXPECT_EQ(analog().mode->currentIndex(), alarms::kModeAlarmCall) << "back to the loaded mode";

    choose(analog().idType, alarms::kIdDtmf);
    EXPECT_EQ(analog().idCode->currentText(), QStringLiteral("ALPHA"));
    EXPECT_TRUE(analog().idCode->isEnabled());
    choose(analog().mode, alarms::kModeEmeCall);
    EXPECT_EQ(analog().mode->currentIndex(), alarms::kModeEmeCall);
    choose(analog().idType, alarms::kIdNone);
    EXPECT_EQ(messages.size(), 2);
    EXPECT_EQ(analog().idType->currentIndex(), alarms::kIdDtmf);
    EXPECT_EQ(analog().idCode->currentText(), QStringLiteral("ALPHA"));

    // Switching the ID type refills the code list: DTMF offers ALPHA first, and 5 Tone offers
    // BRAVO, the only contact with a code.
    choose(analog().idType, alarms::kIdFiveTone);
    EXPECT_EQ(analog().idCode->currentText(), QStringLiteral("BRAVO"));

    // Another file: a refusal returns to its choices, never to the previous file's.
    ImageBytes other = alarmImage();
    putBytes(other, kAnalogBlock.addr, "02 00 00 00 01 01 00 00 05 0A 0A A5 0A 01 5A 00");
    RadioImage = other;
    // The reloaded block has mode Eme alarm, so the third refusal has to land on that mode and not
    // on the Alarm call of the file loaded before.
    view->LoadFromImage();
    choose(analog().mode, alarms::kModeEmeCall);
    EXPECT_EQ(messages.size(), 3);
    EXPECT_EQ(analog().mode->currentIndex(), alarms::kModeEmeAlarm);
}

struct TypedCase
{
    const char *what;
    // A pointer to a member of AlarmWidgets lets one table reach a spin box on either page.
    CSpinEdit *AlarmWidgets::*spin;
    bool analog;
    const char *typed;
    // The arrow click comes after the focus leaves, so it starts from the normalised value. For
    // example, polite typed as 15 is Unlimited, and one step up wraps to 1.
    int delta;            // then one click of the arrows (0: none)
    const char *shown;
};

const TypedCase typedCases[] = {
    {"polite 15 is unlimited", &AlarmWidgets::polite, false, "15", 0, "Unlimited"},
    {"polite 20 is out of range", &AlarmWidgets::polite, false, "20", 0, "5"},
    {"polite up from unlimited wraps", &AlarmWidgets::polite, false, "15", 1, "1"},
    {"hot mic onto the step", &AlarmWidgets::hotMic, false, "35", 0, "30"},
    {"hot mic below the range", &AlarmWidgets::hotMic, false, "5", 0, "10"},
    {"hot mic up from 120 wraps by 10", &AlarmWidgets::hotMic, false, "120", 10, "10"},
    {"eme call times cleared", &AlarmWidgets::callTimes, false, "", 0, "0"},
    {"eme alarm times 255 is unlimited", &AlarmWidgets::emeAlarmTimes, true, "255", 0, "Unlimited"},
    {"eme alarm duration 0 is out of range", &AlarmWidgets::emeAlarmDuration, true, "0", 0, "10"},
};

// Both blocks are loaded with the same bytes, and the analog spin boxes are edited without making
// their tab current.
TEST_F(AlarmViewTest, TypedNumbersComeBackOntoTheirFields)
{
    ImageBytes image = alarmImage();
    putBytes(image, kDigitalBlock.addr, "02 01 00 00 01 01 00 00 05 0A 0A A5 0A 01 5A 02");
    putBytes(image, kAnalogBlock.addr, "02 01 00 00 01 01 00 00 05 0A 0A A5 0A 01 5A 02");
    open(image);
    for (const TypedCase &c : typedCases) {
        SCOPED_TRACE(c.what);
        CSpinEdit *spin = (c.analog ? analog() : digital()).*c.spin;
        // The text is set directly, bypassing key events, so that out-of-range or empty input
        // reaches the spin box unfiltered.
        spin->edit()->setText(QString::fromLatin1(c.typed));
        leave(spin);
        if (c.delta)
            emit spin->DeltaPos(c.delta);
        EXPECT_EQ(spin->edit()->text().toStdString(), c.shown);
    }
}

TEST_F(AlarmViewTest, AStoreCommitsTheEditBeingTypedAndKeepsTheOthersAsLoaded)
{
    ImageBytes image = alarmImage();
    putBytes(image, kDigitalBlock.addr, "02 01 00 00 00 05 A5 5A 05 0A 0A A5 5A A5 5A 02");
    open(image);
    // The window must be active for setFocus to put the focus on polite, so the store runs with
    // that edit still focused, as it would after Ctrl+S.
    ASSERT_TRUE(activate(view.get()));
    digital().polite->setFocus();
    digital().polite->edit()->setText(QStringLiteral("20"));
    view->SaveToImage();   // Ctrl+S: the focus stays where it is
    // The typed 20 is out of range, and both the edit and the stored byte end up as 5, the loaded
    // value.
    EXPECT_EQ(digital().polite->edit()->text(), QStringLiteral("5"));
    EXPECT_EQ(readField(RadioImage, alarms::politeRetries), 5);
    EXPECT_EQ(readField(RadioImage, alarms::impoliteRetries), 0) << "a value nobody edited goes back as it was";
}

} // namespace
