// What a user does with several pages open, through the real main window: a deletion or a band change
// on one page, another frame in front at the save. The file must hold what the deletion repaired,
// whatever frame is in front, and saving the saved file again changes nothing.

#include "channels/band_range/freq_range_dlg.h"
#include "channels/channel_list/program_view.h"
#include "channels/boot/boot_layout.h"
#include "channels/scan/scan_layout.h"
#include "image/band_table.h"
#include "image/param_file.h"
#include "settings/alarm/alarm_layout.h"
#include "shell/flex_grid.h"
#include "shell/main_frame.h"
#include "signalling/dpmr/contacts/contact_list_dlg.h"
#include "signalling/dpmr/dpmr_param_view.h"
#include "signalling/dpmr/encrypt/encrypt_dlg.h"
#include "signalling/dpmr/outbox/outbox_dlg.h"
#include "signalling/dpmr/dpmr_fixture.h"
#include "signalling/grid/grid_ctrl_ui.h"
#include "support/fixed_point.h"
#include "support/modal_answers.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTabWidget>

#include <functional>
#include <vector>

namespace {

using namespace dpmr_fixture;

// One run of bytes that the saved image must hold.
struct Expected
{
    // An offset into the image, not into the file: the check adds kParamBlockSize to find it in
    // the saved file.
    int addr;
    // Compared in order from addr; its length sets how many bytes are read from the file.
    std::vector<uint8_t> bytes;
};

// Drives the real main window (m_frame, from the FixedPoint base) through the helpers below, the
// way a user would. m_frame is reset at the end of each run, so start() must come first in every
// run.
class PageConsistency : public fixed_point::FixedPoint
{
public:
    // Each scenario run calls this again, because the previous run reset the frame. A fatal
    // failure in the base start returns before the dialog install, and callers wrap start() in
    // ASSERT_NO_FATAL_FAILURE so the test stops there.
    void start()
    {
        ASSERT_NO_FATAL_FAILURE(FixedPoint::start("[Setup]\nModel=PX-2000\nCompanyIndex=7\n", false));
        installFrequencyRangeDialog();
    }

    // The unlock that dropBand sets is cleared after the base teardown, so it does not carry over
    // into the next test.
    void TearDown() override
    {
        FixedPoint::TearDown();
        g_bBandEditUnlocked = 0;
    }

    // Every scenario opens its image under the same file name.
    void open(const ImageBytes &image) { openImage(image, "scenario.dat"); }

    // The frame closed where it stands, behind the one in front.
    void closeFrame(PageKind kind)
    {
        m_frame->pageFrame(kind)->close();
        // Lets the close take effect before the caller's next step.
        QApplication::processEvents();
    }

    // File > Save As with the current page in front.
    QByteArray saveAs(const char *name)
    {
        // Pages hand their edits to the image here, before the write; a save without it would
        // write the image as last stored.
        m_frame->PrepareTransfer();
        EXPECT_TRUE(m_frame->SaveParamFile(dataPath(name)));
        // Returns the file exactly as written: the parameter block, then the image.
        return readFile(dataPath(name));
    }

    // record is the contact's record index, not its grid row. rowOfRecord maps it, and row 0 never
    // holds a record, so a missing contact fails the assert and returns.
    void deleteContact(int record)
    {
        CContactListDlg *contacts = dpmrTab(2)->contactPage();
        const int row = rowOfRecord(contacts->grid(), CContactListDlg::kNameColumn, record);
        ASSERT_GT(row, 0);
        contacts->grid()->SetFocusCell(row, CContactListDlg::kNameColumn);
        contacts->deleteButton()->click();
    }

    // Grid rows are 1-based over rows(): entry i sits in row i + 1. If no entry has the slot, row
    // stays -1 and the assert fails. If two entries had the same slot, the later one would win.
    void deleteOutboxSlot(int slot)
    {
        COutboxDlg *outbox = dpmrTab(5)->outboxPage();
        int row = -1;
        for (int i = 0; i < int(outbox->rows().size()); ++i)
            if (outbox->rows()[std::size_t(i)].slot == slot)
                row = i + 1;
        ASSERT_GT(row, 0);
        outbox->grid()->SetFocusCell(row, 1);
        outbox->deleteButton()->click();
    }

    // The Channel page: text typed as channel n's receive frequency.
    CProgramView *typeReceiveFrequency(int n, const QString &text)
    {
        auto *channels = page<CProgramView>(PageKind::Channel);
        // The grid gets the focus, and events are processed, before the editor is placed. The
        // EXPECT below checks that the editor really opened.
        channels->grid()->setFocus();
        QApplication::processEvents();
        channels->grid()->setCurrentFlexCell(n, 1);
        channels->PlaceCellEditor();
        EXPECT_FALSE(channels->freqEditor()->isHidden());
        channels->freqEditor()->setText(text);
        // The commit goes through the page's own end-of-edit path. The page is returned so the
        // caller can inspect the row.
        channels->EndCellEdit();
        return channels;
    }

    // The Channel page: channel n emptied by clearing its receive frequency.
    void deleteChannel(int n) { ASSERT_TRUE(typeReceiveFrequency(n, QString())->rowAt(n).isEmpty()); }

    // Edit > Frequency range, unlocked: band b's receive lower limit cleared, which drops the band.
    void dropBand(int b)
    {
        // Without the unlock the dialog's grid is locked and the editor cannot change it.
        g_bBandEditUnlocked = 1;
        // Runs on the modal Frequency range dialog. Band b sits in grid row b + 1 (row 1 is band
        // 0), and column 1 is its receive lower limit; emptying that cell removes the band.
        ModalAnswers answers({[b](QWidget *w) {
            auto *dlg = qobject_cast<CFreqRangeDlg *>(w);
            ASSERT_TRUE(dlg);
            dlg->grid()->setCurrentFlexCell(b + 1, 1);
            dlg->PlaceBandEditor();
            dlg->cellEditor()->clear();
            dlg->EndBandEdit();
            dlg->close();
        }});
        m_frame->OnFrequencyRange();
        // Fails if the dialog never came up, so the callback never ran.
        EXPECT_TRUE(answers.done());
    }

};

ImageBytes defaultImage()
{
    ImageBytes image{};
    // A failed load is only an EXPECT: the test goes on with the zero-filled image.
    EXPECT_TRUE(loadDefaultFile(QStringLiteral(TEST_BIN_DIR "/Default.dat"), ParamBlock, image, nullptr));
    return image;
}

// Four keys 11 11, 22 22, 33 33, 44 44; VFO B and channel 4 use key 3.
ImageBytes fourKeys()
{
    ImageBytes image = defaultImage();
    writeField(image, dpmr::encryptionOn, 1);
    // Mask bits 0 to 3 set: four keys in use.
    writeField(image, dpmr::keyMask, 0x000F);
    for (int k = 0; k < 4; ++k) {
        // k = 0 gives 0x11 and k = 3 gives 0x44. Only the first two bytes of each slot are
        // nonzero, and those are the bytes the expectations read.
        const uint8_t b = uint8_t(0x11 * (k + 1));
        putBytes(image, dpmr::keySlot.record(k).at, {b, b, 0, 0, 0, 0, 0, 0});
    }
    // VFO index 1 is VFO B. Key numbers are 1-based, so key 3 is slot 2, which holds 0x33.
    vfoByte(image, 1, chan::encryptKey) = 3;
    channelByte(image, 4, chan::encryptKey) = 3;
    return image;
}

// A second contact beside Default.dat's; both VFOs name contact 1 and group list 1, which holds
// contact 1 alone.
ImageBytes twoContacts()
{
    ImageBytes image = defaultImage();
    putContact(image, 0, "First", "0000001", contacts::kGroup);
    putContact(image, 1, "Second", "0000002", contacts::kGroup);
    putOrder(image, contacts::displayOrder.at, {0, 1});
    // The list record is erased first, then gets one member, contact 1, so every byte after it
    // stays 0xFF.
    fillField(image, contacts::groupList.record(0).at, 0xFF);
    putBytes(image, contacts::groupList.record(0).at, {1});
    for (int vfo = 0; vfo < 2; ++vfo) {
        // Contact and group list numbers are 1-based: 1 names record 0, "First".
        vfoByte(image, vfo, chan::contact) = 1;
        vfoByte(image, vfo, chan::rxGroupList) = 1;
    }
    return image;
}

// No contact at all: record 0 and the display order erased.
ImageBytes noContacts()
{
    ImageBytes image = defaultImage();
    // Erasing record 0 and the display order leaves no contact at all.
    fillField(image, contacts::record.record(0).at, 0xFF);
    fillField(image, contacts::displayOrder.at, 0xFF);
    return image;
}

// A digital One Key entry calling contact 2 with outbox message 2, of three messages.
ImageBytes oneKeyCall()
{
    ImageBytes image = twoContacts();
    putOrder(image, messages::outboxOrder.at, {0, 1, 2});
    for (int slot = 0; slot < 3; ++slot) {
        fillField(image, messages::outboxMessage.record(slot).at, 0xFF);
        const QByteArray text = "Message " + QByteArray::number(slot + 1);
        // Each message holds "Message n" and its terminator, and the record's last byte is forced
        // to 0x00 as well.
        putText(image, messages::outboxMessage.record(slot).at, text + '\0');
        image[messages::outboxMessage.record(slot).at.end() - 1] = 0x00;
    }
    // Entry 0: a digital message call to contact 2 ("Second") with message 2, which is outbox slot
    // 1.
    putOneKey(image, 0, oneKey::kDigital, 2, oneKey::kMessageCall, 2);
    // Bit 1 marks message 2 as used by One Key.
    writeField(image, oneKey::messageUseMask, 0x0002);
    return image;
}

// The scan, boot and alarm channels all name channel 5.
ImageBytes channelFiveNamed()
{
    ImageBytes image = defaultImage();
    writeField(image, scan::priorityChannel, 5);
    writeField(image, scan::specialChannel, 5);
    writeField(image, alarms::revertChannel, 5);
    writeField(image, alarms::analogRevertChannel, 5);
    writeField(image, boot::bootChannelA, 5);
    return image;
}

// Each scenario runs once for every entry in fronts, in a fresh main window each time.
struct Scenario
{
    const char *name;
    std::function<ImageBytes()> file;
    // These pages are opened before the file, so they reload from it.
    std::vector<PageKind> open;                        // before the file is opened
    std::function<void(PageConsistency &)> steps;
    std::vector<PageKind> fronts;                      // the frame in front at the save, one run each
    std::vector<Expected> expected;                    // bytes of the saved file's image
};

// Used for a two-byte expectation whose first byte is the low byte: lo(1) followed by 0x00.
uint8_t lo(int v) { return uint8_t(v & 0xFF); }

} // namespace

TEST_F(PageConsistency, ReferencesFollowWhatAnotherPageChangedWhateverFrameIsInFront)
{
    // Every page kind, from 0 up to kPageKindCount - 1.
    const std::vector<PageKind> everyPage = [] {
        std::vector<PageKind> all;
        for (int k = 0; k < kPageKindCount; ++k)
            all.push_back(PageKind(k));
        return all;
    }();
    const int vfoA = VfoOffset(0);
    const int vfoB = VfoOffset(1);
    // Deleting key 1 moves the later keys down one slot and renumbers the references to them. Key
    // 3 becomes key 2, mask 0x000F becomes 0x0007, slot 0 now holds 0x22 and slot 2 holds 0x44.
    // Deleting a contact clears the references to it and empties a group list it was the only
    // member of.
    const Scenario scenarios[] = {
        {"key 1 deleted on the Encrypt tab", fourKeys, {PageKind::Vfo, PageKind::Dpmr},
         [](PageConsistency &t) {
             // dpmrTab(1) is the Encrypt tab; row 1 is key 1.
             CEncryptDlg *keys = t.dpmrTab(1)->encryptPage();
             keys->grid()->SetFocusCell(1, 1);
             keys->deleteButton()->click();
             // The Channel page is called up after the deletion, although s.open did not list it.
             t.page<CBaseFormView>(PageKind::Channel);
         },
         {PageKind::Channel, PageKind::Vfo, PageKind::Dpmr},
         {{vfoB + chan::encryptKey.addr, {2}},
          {ChannelOffset(4) + chan::encryptKey.addr, {2}},
          {dpmr::keyMask.at.addr, {0x07, 0x00}},
          {dpmr::keySlot.record(0).at.addr, {0x22, 0x22}},
          {dpmr::keySlot.record(2).at.addr, {0x44, 0x44}}}},
        {"contact 1 deleted on the Contact tab", twoContacts, {PageKind::Vfo, PageKind::Dpmr},
         [](PageConsistency &t) {
             // Record 0 is contact 1: both VFOs lose their contact, and group list 1 loses its
             // only member.
             t.deleteContact(0);
             t.page<CBaseFormView>(PageKind::Channel);
         },
         {PageKind::Channel, PageKind::Vfo, PageKind::Dpmr},
         {{vfoA + chan::contact.addr, {chan::kContactNone}},
          {vfoB + chan::contact.addr, {chan::kContactNone}},
          {vfoA + chan::rxGroupList.addr, {0x00}},
          {vfoB + chan::rxGroupList.addr, {0x00}},
          {contacts::groupList.record(0).at.addr, {0xFF}}}},
        {"a file without contacts, every page open", noContacts, everyPage, {}, everyPage,
         {{vfoA + chan::rxGroupList.addr, {0x00}}, {vfoB + chan::rxGroupList.addr, {0x00}}}},
        {"the One Key contact deleted, the Basic frame closed behind", oneKeyCall, {PageKind::Basic, PageKind::Dpmr},
         [](PageConsistency &t) {
             // Record 1 is contact 2, which the One Key entry calls. Its contact field must become
             // 0 while its message stays 2.
             t.deleteContact(1);
             t.closeFrame(PageKind::Basic);
         },
         {PageKind::Dpmr},
         {{oneKey::entry.record(0).at.addr, {oneKey::kDigital, 0, oneKey::kMessageCall, 2}}}},
        {"the One Key message deleted, the Basic frame closed behind", oneKeyCall, {PageKind::Basic, PageKind::Dpmr},
         [](PageConsistency &t) {
             // Slot 1 is message 2: the entry's message field and its use-mask bit must both
             // clear.
             t.deleteOutboxSlot(1);
             t.closeFrame(PageKind::Basic);
         },
         {PageKind::Dpmr},
         {{oneKey::entry.record(0).at.addr, {oneKey::kDigital, 2, oneKey::kMessageCall, 0}},
          {oneKey::messageUseMask.at.addr, {0x00, 0x00}}}},
        {"channel 5 deleted on the Channel page", channelFiveNamed,
         {PageKind::Scan, PageKind::Alarm, PageKind::Boot, PageKind::Channel},
         [](PageConsistency &t) { t.deleteChannel(5); },
         {PageKind::Channel, PageKind::Scan, PageKind::Alarm, PageKind::Boot},
         {{ChannelOffset(5) + chan::rxFreq.addr + 3, {0xFF}},
          {scan::priorityChannel.at.addr, {0xFF, 0xFF}},
          // The digital alarm tab, shown, stores its "Current"; the analog tab was never shown and
          // keeps what the repair wrote.
          {alarms::revertChannel.at.addr, {0x00, 0x00}},
          {alarms::analogRevertChannel.at.addr, {0xFF, 0xFF}},
          {boot::bootChannelA.at.addr, {lo(1), 0x00}}}},
        {"channel 9 made in the list after contact 1, the only member of list 1, was deleted", twoContacts,
         {PageKind::Channel, PageKind::Dpmr},
         [](PageConsistency &t) {
             // Empties group list 1, which makes it unusable for a channel created afterwards.
             t.deleteContact(0);
             t.closeFrame(PageKind::Dpmr);
             ASSERT_TRUE(t.page<CProgramView>(PageKind::Channel)->rowAt(9).isEmpty());
             // The new channel must not pick up contact 1 or list 1: its expected values are
             // kContactNone and 0.
             ASSERT_FALSE(t.typeReceiveFrequency(9, QStringLiteral("441.5"))->rowAt(9).isEmpty());
         },
         {PageKind::Channel, PageKind::Vfo},
         {{ChannelOffset(9) + chan::contact.addr, {chan::kContactNone}},
          {ChannelOffset(9) + chan::rxGroupList.addr, {0x00}}}},
    };

    // The channel 5 scenario shows that a repaired reference is not always erased: the boot
    // channel becomes 1, and the shown digital alarm tab writes 0.
    for (const Scenario &s : scenarios) {
        for (PageKind front : s.fronts) {
            SCOPED_TRACE(std::string(s.name) + ", saved with " + pageInfo(front).title + " in front");
            ASSERT_NO_FATAL_FAILURE(start());
            for (PageKind kind : s.open)
                m_frame->OpenPage(kind);
            // s.file() builds a fresh image for each run, so one run's steps cannot leak into the
            // next.
            ASSERT_NO_FATAL_FAILURE(open(s.file()));
            // Scenarios without steps leave this empty, so only the open and the save act on the
            // file.
            if (s.steps)
                s.steps(*this);
            // Brings the chosen frame to the front just before the save. This checks that the
            // result does not depend on which page stores last.
            m_frame->OpenPage(front);
            QApplication::processEvents();
            const QByteArray saved = saveAs("first.dat");
            ASSERT_EQ(saved.size(), qsizetype(kParamBlockSize + kImageSize));
            for (const Expected &e : s.expected) {
                const QByteArray bytes = saved.mid(qsizetype(kParamBlockSize) + e.addr, qsizetype(e.bytes.size()));
                // The address is printed in hex, so a failure names the byte.
                EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.end()), e.bytes) << QString::asprintf("at %04X", e.addr).toStdString();
            }
            // Opened again and saved: nothing changes.
            ASSERT_TRUE(m_frame->OpenParamFile(dataPath("first.dat")));
            // The saved file, opened and saved again, must come out byte for byte the same;
            // differences() returns an empty string only then.
            EXPECT_EQ(fixed_point::differences(saved, saveAs("second.dat")), "");
            // Destroys the window, so the next run's start() builds a new one.
            m_frame.reset();
        }
    }
}

// The band a VFO frequency lies in is dropped in the Frequency range dialog: the VFO moves to the
// first band left, alike with the VFO frame in front or behind, and the next save changes nothing.
TEST_F(PageConsistency, AVfoLeftOutsideEveryBandFollowsTheBandsWhateverFrameIsInFront)
{
    std::vector<QByteArray> saves;
    for (PageKind front : {PageKind::Vfo, PageKind::Channel}) {
        SCOPED_TRACE(pageInfo(front).title);
        ASSERT_NO_FATAL_FAILURE(start());
        m_frame->OpenPage(PageKind::Channel);
        m_frame->OpenPage(PageKind::Vfo);
        ImageBytes image = defaultImage();
        // Finds the band that VFO A's receive frequency in Default.dat lies in. -1 would mean no
        // band, which fails the assert below.
        const int band = FindBand(int(DecodeBcdFrequency(vfoRecord(image, 0) + chan::rxFreq.addr)));
        ASSERT_GE(band, 0);
        ASSERT_NO_FATAL_FAILURE(open(image));
        m_frame->OpenPage(front);
        QApplication::processEvents();
        dropBand(band);
        // Confirms that the dialog really removed the band.
        ASSERT_FALSE(g_bBandValid[band]);
        const QByteArray saved = saveAs("first.dat");
        // At least one band must remain for the VFOs to move into.
        const int first = FirstBand();
        ASSERT_GE(first, 0);
        ImageBytes out{};
        ParamBytes param{};
        // The file is read back from disk, so the check sees what was written rather than the
        // window's state.
        ASSERT_TRUE(readParamFile(dataPath("first.dat"), param, out).ok);
        for (int vfo = 0; vfo < 2; ++vfo)
            EXPECT_GE(FindBand(int(DecodeBcdFrequency(vfoRecord(out, vfo) + chan::rxFreq.addr))), 0) << "VFO " << vfo;
        ASSERT_TRUE(m_frame->OpenParamFile(dataPath("first.dat")));
        EXPECT_EQ(fixed_point::differences(saved, saveAs("second.dat")), "");
        saves.push_back(saved);
        m_frame.reset();
    }
    // Both runs must write identical files, whichever frame was in front.
    EXPECT_EQ(fixed_point::differences(saves[0], saves[1]), "");
}
