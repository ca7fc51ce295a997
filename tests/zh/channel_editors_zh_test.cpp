/*
 * Checks the Chinese channel lists and how the channel editor dialog, the channel grid and the VFO
 * view load and store a channel's signal type, signal system, PTT ID, busy lock and tones. The
 * list builders are called directly with chosen inputs. The editor tests write a record into the
 * shared RadioImage with putChannel, open a CChannelEditDlg or CVfoView on it and read the combo
 * boxes. They then close or save and read the record back to see what was stored. Each fixture
 * test resets the band table and reloads band ranges from a fresh editor image, and TearDown
 * clears g_bDualMode, which the VFO test sets.
 */
#include "channels/channel_edit/channel_edit_dlg.h"

#include "app/app_globals.h"
#include "channels/channel_form/channel_fields_ui.h"
#include "channels/channel_form/channel_form.h"
#include "channels/channel_images.h"
#include "channels/channel_list/channel_rows.h"
#include "channels/vfo/vfo_view.h"
#include "shell/edit_combo.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

using namespace channel_images;

namespace {

// Turns a '|'-separated UTF-8 list into expected entries; SkipEmptyParts makes an empty string
// give an empty list, and "关" gives a one-entry list.
QStringList split(const char *texts) { return QString::fromUtf8(texts).split(u'|', Qt::SkipEmptyParts); }

// Collects every item text of a combo box in index order, so a whole list is compared in one
// EXPECT_EQ.
QStringList entries(const QComboBox *list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->itemText(i);
    return items;
}

} // namespace

// The Chinese lists of the channel editors: DTMF keeps "无" alone, 5-tone offers eight systems, the
// busy list offers "亚音" with a tone on either side, and the PTT IDs are always all six.
TEST(ChannelListsZh, ListsBySignalAndTones)
{
    // The no-tone text and the first entry of the tone table are both "无", so tone edits and the
    // busy list agree on what no tone looks like.
    EXPECT_EQ(toneNoneText(), QStringLiteral("无"));
    QStringList tones;
    BuildToneTable(tones);
    EXPECT_EQ(tones.first(), QStringLiteral("无"));
    // Signal types are indexed 0..3 in this order; the case tables below use these indexes.
    EXPECT_EQ(chform::signalTypeTexts(), split("无|DTMF|两音|五音"));
    EXPECT_EQ(chform::digitalBusyTexts(), split("关|载波|色码"));
    // A fresh form offers only "关" as its system, before any signal type has filled the list.
    EXPECT_EQ(initialChannelForm().signalSystem.entries, split("关"));

    struct SystemCase
    {
        int signalType;
        const char *systems;
    };
    // Type 2 yields four systems and type 3 eight, each after "无"; the out-of-range types -1 and 4
    // fall back to "无" alone, like types 0 and 1.
    const SystemCase systems[] = {
        {0, "无"}, {1, "无"}, {2, "无|1|2|3|4"}, {3, "无|1|2|3|4|5|6|7|8"}, {-1, "无"}, {4, "无"},
    };
    for (const SystemCase &c : systems) {
        SCOPED_TRACE(c.signalType);
        const ListChoice list = FillSignalSystemList(c.signalType);
        EXPECT_EQ(list.entries, split(c.systems));
        // FillSignalSystemList never preselects here; selected stays -1 for every type tried.
        EXPECT_EQ(list.selected, -1);
    }

    struct BusyCase
    {
        const char *rx, *tx;
        int remembered;
        const char *busy;
        int selected;
    };
    // "亚音" is added once either tone is not "无". With both tones "无", a remembered 2 has no entry
    // and falls back to 0, and a remembered -1 also gives 0.
    const BusyCase busy[] = {
        {"无", "无", 2, "关|禁发", 0},
        {"无", "67.0", 2, "关|禁发|亚音", 2},
        {"D023N", "无", 1, "关|禁发|亚音", 1},
        {"88.5", "67.0", -1, "关|禁发|亚音", 0},
    };
    for (const BusyCase &c : busy) {
        SCOPED_TRACE(testing::Message() << c.rx << "/" << c.tx);
        const ListChoice list = FillBusyLockList(QString::fromUtf8(c.rx), QString::fromUtf8(c.tx), c.remembered);
        EXPECT_EQ(list.entries, split(c.busy));
        EXPECT_EQ(list.selected, c.selected);
    }

    // The PTT ID list does not follow the signal.
    ListChoice ptt{split("无|PTT ID 1|PTT ID 2|PTT ID 3|PTT ID 4|五音"), 3};
    // For each signal type 0..3 and system -1, 0 or 1 the list comes back equal, entries and
    // selection 3 alike.
    for (int type : {0, 1, 2, 3})
        for (int system : {-1, 0, 1})
            EXPECT_EQ(UpdatePttIdList(ptt, type, system), ptt);
}

// The channel grid keeps a busy lock by tone as long as either tone is there, as the busy list
// offers it.
TEST(ChannelListsZh, GridStoreKeepsTheBusyLockTheListOffers)
{
    struct Case
    {
        ToneCode rx, tx;
        int busy, stored;
    };
    // writeChannelRow checks the busy lock against the tones it stores: 2 survives with a tone on
    // either side and drops to 0 with none, while 1 is stored as given.
    const Case cases[] = {
        {kNoTone, {0x70, 0x06}, 2, 2},
        {{0x85, 0x08}, kNoTone, 2, 2},
        {kNoTone, kNoTone, 2, 0},
        {kNoTone, kNoTone, 1, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.rx.hi) << "/" << int(c.tx.hi) << "/" << c.busy);
        ImageBytes image = editorImage();
        ChannelRecord r = channelDefaultsRecord();
        r.rxFreq = 14500000;
        r.txFreq = 14500000;
        r.analogBusyLock = c.busy;
        // The record is first written without tones, so the tones reach the image only through the
        // row store below.
        writeChannel(image, 3, r);
        ChannelRow row = readChannelRow(image, 3);
        row.record->rxTone = c.rx;
        row.record->txTone = c.tx;
        writeChannelRow(image, 3, row);
        EXPECT_EQ(readChannel(image, 3).analogBusyLock, c.stored);
    }
}

namespace {

class ChannelEditorsZhTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The band table is reset before readBandRanges so it reflects only the fresh editor image
        // in RadioImage.
        resetBandTable();
        RadioImage = editorImage();
        readBandRanges(RadioImage);
    }
    void TearDown() override
    {
        // The VFO test sets dual mode; clearing it keeps later tests from running in it.
        g_bDualMode = 0;
        resetBandTable();
    }

    // Channel n analog at 145 MHz with the given signal, system, PTT ID, busy lock and tones.
    static void putChannel(int n, int signalType, int system, int pttId, int busy = 0, ToneCode rx = kNoTone,
                           ToneCode tx = kNoTone)
    {
        // Starts from the defaults, so fields not passed here keep their default values.
        ChannelRecord r = channelDefaultsRecord();
        r.rxFreq = 14500000;
        r.txFreq = 14500000;
        r.channelType = chan::kTypeAnalog;
        r.signalType = signalType;
        r.signalSystem = system;
        r.pttId = pttId;
        r.analogBusyLock = busy;
        r.rxTone = rx;
        r.txTone = tx;
        writeChannel(RadioImage, n, r);
    }

    std::unique_ptr<CChannelEditDlg> open(int channel)
    {
        // The dialog must know m_nChannel before show(), because showing it loads that channel;
        // making it active lets key presses and focus changes reach its widgets.
        auto dlg = std::make_unique<CChannelEditDlg>();
        dlg->m_nChannel = channel;
        dlg->show();
        QApplication::setActiveWindow(dlg.get());
        return dlg;
    }

    static void choose(QComboBox *list, int index)
    {
        // setCurrentIndex alone does not emit activated, the user-pick signal the editor reacts
        // to, so it is emitted by hand.
        list->setCurrentIndex(index);
        emit list->activated(index);
    }
};

} // namespace

// What a channel shows and stores again: the PTT ID by its byte whatever the signal, the systems
// by the signal type, the busy lock by either tone.
TEST_F(ChannelEditorsZhTest, ChannelsLoadAndStoreByTheChineseLists)
{
    struct Case
    {
        const char *what;
        int signalType, system, pttId, busy;
        ToneCode rx, tx;
        const char *systems, *system_, *ptt, *busyShown;
        int storedSystem, storedPtt, storedBusy;
    };
    const ToneCode none = kNoTone;
    const ToneCode tone67{0x70, 0x06};
    // Row one: PTT ID 5 shows "五音" under signal 0 and is stored back as 5. Row two: PTT ID 6 is
    // past the six entries, shows "无" and is stored as 0. Under DTMF, system 3 has no entry and is
    // stored as 0.
    const Case cases[] = {
        {"5-tone PTT ID without a 5-tone signal", 0, 0, 5, 0, none, none, "无", "无", "五音", "关", 0, 5, 0},
        {"a PTT ID past the list", 2, 3, 6, 1, none, none, "无|1|2|3|4", "3", "无", "禁发", 3, 0, 1},
        {"5-tone system 8", 3, 8, 2, 0, none, none, "无|1|2|3|4|5|6|7|8", "8", "PTT ID 2", "关", 8, 2, 0},
        {"DTMF has no system", 1, 3, 0, 0, none, none, "无", "无", "无", "关", 0, 0, 0},
        {"busy by tone with a transmit tone only", 0, 0, 0, 2, none, tone67, "无", "无", "无", "亚音", 0, 0, 2},
        {"busy by tone without a tone", 0, 0, 0, 2, none, none, "无", "无", "无", "关", 0, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        putChannel(7, c.signalType, c.system, c.pttId, c.busy, c.rx, c.tx);
        auto dlg = open(7);
        CChannelFields &f = *dlg->fields();
        EXPECT_EQ(entries(f.pttId), split("无|PTT ID 1|PTT ID 2|PTT ID 3|PTT ID 4|五音"));
        EXPECT_EQ(entries(f.signalSystem), split(c.systems));
        EXPECT_EQ(f.signalSystem->currentText(), QString::fromUtf8(c.system_));
        EXPECT_EQ(f.pttId->currentText(), QString::fromUtf8(c.ptt));
        EXPECT_EQ(f.analogBusy->currentText(), QString::fromUtf8(c.busyShown));
        // Closing writes the fields back into RadioImage, which the record read next checks.
        dlg->close();
        const ChannelRecord r = readChannel(RadioImage, 7);
        EXPECT_EQ(r.signalSystem, c.storedSystem);
        EXPECT_EQ(r.pttId, c.storedPtt);
        EXPECT_EQ(r.analogBusyLock, c.storedBusy);
    }
}

// A new signal type (by the keyboard too) refills the systems at each change; a system changes
// nothing else; the PTT ID stays.
TEST_F(ChannelEditorsZhTest, SignalTypeChangesRefillTheSystems)
{
    putChannel(9, 3, 1, 2);
    auto dlg = open(9);
    CChannelFields &f = *dlg->fields();
    // System 8 is chosen under five-tone to show that a system choice leaves the PTT ID and its
    // six entries alone.
    choose(f.signalSystem, 8);
    EXPECT_EQ(f.pttId->currentText(), QStringLiteral("PTT ID 2"));
    EXPECT_EQ(entries(f.pttId).size(), 6);

    f.signalType->setFocus();
    // Key presses go straight to the signal-type combo, the way keyboard changes arrive.
    const auto key = [&](int k) {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(f.signalType, &press);
    };
    // Up from five-tone (index 3) lands on two-tone (2); the system list is refilled and reset to
    // index 0.
    key(Qt::Key_Up);   // 两音
    ASSERT_EQ(f.signalType->currentIndex(), 2);
    EXPECT_EQ(entries(f.signalSystem), split("无|1|2|3|4"));
    EXPECT_EQ(f.signalSystem->currentIndex(), 0);
    // System 4 is not kept across the trip through "无": on returning to two-tone, index 0 is
    // selected again.
    choose(f.signalSystem, 4);
    key(Qt::Key_Home);   // 无
    EXPECT_EQ(entries(f.signalSystem), split("无"));
    key(Qt::Key_Down);
    key(Qt::Key_Down);   // 两音 again
    EXPECT_EQ(entries(f.signalSystem), split("无|1|2|3|4"));
    EXPECT_EQ(f.signalSystem->currentIndex(), 0);
    // End moves to the last type, five-tone, whose eight systems let index 8 be chosen.
    key(Qt::Key_End);    // 五音
    choose(f.signalSystem, 8);
    EXPECT_EQ(f.pttId->currentText(), QStringLiteral("PTT ID 2"));
    dlg->close();
    const ChannelRecord r = readChannel(RadioImage, 9);
    EXPECT_EQ(r.signalType, 3);
    EXPECT_EQ(r.signalSystem, 8);
    EXPECT_EQ(r.pttId, 2);
}

// A tone typed as the no-tone text or cleared is no tone.
TEST_F(ChannelEditorsZhTest, NoToneIsWu)
{
    // Both tones are set at first, so the busy list starts with "亚音" and its removal can be seen.
    putChannel(4, 0, 0, 0, 0, {0x85, 0x08}, {0x70, 0x06});
    auto dlg = open(4);
    CChannelFields &f = *dlg->fields();
    EXPECT_EQ(f.rxTone->itemText(0), QStringLiteral("无"));
    // Moving focus between the edits makes each one commit its text: "无" typed into one, the other
    // cleared.
    f.rxTone->setFocus();
    f.rxTone->setEditText(QStringLiteral("无"));
    f.txTone->setFocus();
    f.txTone->setEditText(QString());
    f.rxTone->setFocus();
    // The cleared tone edit shows "无" once it has lost focus.
    EXPECT_EQ(f.txTone->currentText(), QStringLiteral("无"));
    // With no tone left, the busy list loses "亚音".
    EXPECT_EQ(entries(f.analogBusy), split("关|禁发"));
    dlg->close();
    const ChannelRecord r = readChannel(RadioImage, 4);
    EXPECT_EQ(r.rxTone, kNoTone);
    EXPECT_EQ(r.txTone, kNoTone);
}

// The VFO page uses the same lists and rules.
TEST_F(ChannelEditorsZhTest, VfoShowsTheChineseLists)
{
    // The VFO view runs with dual mode set; TearDown clears it.
    g_bDualMode = 1;
    ChannelRecord r = channelDefaultsRecord();
    r.rxFreq = 14500000;
    r.txFreq = 14500000;
    r.channelType = chan::kTypeAnalog;
    r.signalType = 0;
    r.pttId = 5;
    r.analogBusyLock = 2;
    r.txTone = {0x70, 0x06};
    writeVfo(RadioImage, 0, r);
    auto view = std::make_unique<CVfoView>();
    view->show();
    // OnInitialUpdate fills the fields from VFO 0 in RadioImage, and SaveToImage below writes them
    // back.
    view->OnInitialUpdate();
    CChannelFields &f = *view->fields();
    // Same rules as the channel editor: PTT ID 5 shows "五音" under signal 0, and a transmit tone
    // alone keeps busy 2 as "亚音".
    EXPECT_EQ(f.pttId->currentText(), QStringLiteral("五音"));
    EXPECT_EQ(f.analogBusy->currentText(), QStringLiteral("亚音"));
    EXPECT_EQ(entries(f.signalSystem), split("无"));
    view->SaveToImage();
    const ChannelRecord stored = readVfo(RadioImage, 0);
    EXPECT_EQ(stored.pttId, 5);
    EXPECT_EQ(stored.analogBusyLock, 2);
}
