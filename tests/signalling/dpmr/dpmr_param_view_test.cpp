/*
 * Drives the whole dPMR parameter view over the image read from Default.dat, sometimes with the
 * fixture's full lists laid on top. The fixture puts an image in the global RadioImage, builds and
 * shows the view, runs its initial update and pumps events. Tests then act through tab widgets,
 * grids and buttons and read RadioImage after SaveToImage, a tab change or OnDestroy. Message
 * boxes go to a responder function that TearDown clears along with the view and the image.
 */
#include "signalling/dpmr/dpmr_param_view.h"

#include "image/image_blocks.h"
#include "shell/field_normaliser.h"
#include "shell/message_box.h"
#include "signalling/dpmr/basic/dpmr_basic_dlg.h"
#include "signalling/dpmr/call_records/call_record_dlg.h"
#include "signalling/dpmr/contacts/contact_list_dlg.h"
#include "signalling/dpmr/dpmr_fixture.h"
#include "signalling/dpmr/encrypt/encrypt_dlg.h"
#include "signalling/dpmr/group_lists/group_rx_list_dlg.h"
#include "signalling/dpmr/inbox/inbox_dlg.h"
#include "signalling/dpmr/outbox/outbox_dlg.h"
#include "signalling/grid/grid_ctrl_ui.h"
#include "support/text_entry.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

#include <memory>

namespace {

using namespace dpmr_fixture;

// Only the image part is returned; a failed load is reported through EXPECT_TRUE, but the test
// goes on with the zeroed image.
ImageBytes defaultDat()
{
    ParamBytes param{};
    ImageBytes image{};
    EXPECT_TRUE(loadDefaultFile(QStringLiteral(TEST_BIN_DIR "/Default.dat"), param, image, nullptr));
    return image;
}

class DpmrView : public ::testing::Test
{
protected:
    // The image goes into RadioImage before the view exists, so OnInitialUpdate loads every page
    // from it; processEvents handles the queued show and activation events before the test acts.
    void open(const ImageBytes &image)
    {
        RadioImage = image;
        view = std::make_unique<CDpmrParamView>();
        view->resize(900, 600);
        view->show();
        QApplication::setActiveWindow(view.get());
        view->OnInitialUpdate();
        QApplication::processEvents();
    }
    // The view goes first, since its teardown may store into RadioImage; the responder is cleared
    // because one test's lambda captures a local by reference; the refill leaves the next test a
    // blank global.
    void TearDown() override
    {
        view.reset();
        setMessageResponder(nullptr);
        RadioImage.fill(0xFF);
    }
    // Row 0 is the header, so the search starts at 1; -1 means no row in column col holds the
    // text, which tests reject with ASSERT_GT(row, 0).
    int findRow(CGridCtrl *grid, int col, const QString &text)
    {
        for (int row = 1; row < grid->GetRowCount(); ++row)
            if (grid->GetItemText(row, col) == text)
                return row;
        return -1;
    }
    std::unique_ptr<CDpmrParamView> view;
};

// Grid counts include the header row: 65 is 64 contacts plus the header, 17 is 16 keys or messages
// plus the header; the inbox and call record counts have no header.
TEST_F(DpmrView, AFullWellFormedImageComesBackByteForByte)
{
    const ImageBytes image = fullDpmrImage(defaultDat());
    open(image);
    EXPECT_EQ(view->contactPage()->grid()->GetRowCount(), 65);
    EXPECT_EQ(view->encryptPage()->grid()->GetRowCount(), 17);
    EXPECT_EQ(view->outboxPage()->grid()->GetRowCount(), 17);
    EXPECT_EQ(view->inboxPage()->rowCount(), 16);
    EXPECT_EQ(view->callRecordPage()->rowCount(), 16);
    view->SaveToImage();
    // Only the first differing byte is reported, with its address, so one shift does not flood the
    // output.
    for (std::size_t i = 0; i < image.size(); ++i)
        if (image[i] != RadioImage[i]) {
            ADD_FAILURE() << QString::asprintf("%04zX: %02X became %02X", i, image[i], RadioImage[i]).toStdString();
            break;
        }
    // Every tab once more, as closing the view stores them.
    view->OnDestroy();
    EXPECT_EQ(RadioImage, image);
}

TEST_F(DpmrView, EachTabHasItsHelpAndLeavingATabStoresIt)
{
    open(defaultDat());
    // The three message tabs share one help context.
    const int contexts[] = {179, 177, 178, 183, 32787, 32787, 32787};
    const char *labels[] = {"Basic", "Encrypt", "Contact", "Group rx list", "Call records", "Outbox", "Inbox"};
    ASSERT_EQ(view->tabs()->count(), 7);
    for (int tab = 0; tab < 7; ++tab) {
        view->tabs()->setCurrentIndex(tab);
        EXPECT_EQ(view->tabs()->tabText(tab), labels[tab]);
        EXPECT_EQ(view->helpContext(), contexts[tab]) << labels[tab];
    }

    // "Allow all" set to Prohibit on the Basic tab reaches the Contact tab through the image.
    view->tabs()->setCurrentIndex(0);
    QComboBox *allowAll = view->basicPage()->allowAllCombo();
    // setCurrentIndex does not emit activated, so the signal is raised by hand as a user's choice
    // would raise it.
    allowAll->setCurrentIndex(0);
    emit allowAll->activated(0);
    EXPECT_FALSE(view->basicPage()->codeEdit(1)->isEnabled()) << "the all code follows at once";
    view->tabs()->setCurrentIndex(2);
    QStringList messages;
    setMessageResponder([&](const QString &, const QString &text, QMessageBox::StandardButtons) {
        messages << text;
        return QMessageBox::Ok;
    });
    CGridCtrl *grid = view->contactPage()->grid();
    ASSERT_TRUE(grid->EditCell(1, CContactListDlg::kTypeColumn));
    // Index 2 of the type editor is All, as the refusal message shows; the cell keeps Group.
    qobject_cast<QComboBox *>(grid->inPlaceEditor())->setCurrentIndex(2);
    grid->EndEditing();
    EXPECT_EQ(messages, QStringList({"Please enable all code in basic!"}));
    EXPECT_EQ(grid->GetItemText(1, CContactListDlg::kTypeColumn), "Group");
}

// A store reached by Save (no focus change) takes what the user sees: an open grid editor is
// committed through its rules, a typed number that was never left is normalised.
TEST_F(DpmrView, AStoreTakesOpenEditsNormalised)
{
    open(defaultDat());
    view->tabs()->setCurrentIndex(2);
    CGridCtrl *contacts = view->contactPage()->grid();
    ASSERT_TRUE(contacts->EditCell(1, CContactListDlg::kNumberColumn));
    auto *edit = qobject_cast<QLineEdit *>(contacts->inPlaceEditor());
    edit->clear();
    // The typed number is left in its open editor; the tab switch and the save decide how it
    // reaches the image.
    text_entry::typeText(edit, "12");
    view->tabs()->setCurrentIndex(5);
    ASSERT_TRUE(view->outboxPage()->addButton()->isEnabled());
    view->outboxPage()->addButton()->click();
    CGridCtrl *outbox = view->outboxPage()->grid();
    ASSERT_TRUE(outbox->EditCell(1, COutboxDlg::kContentColumn));
    edit = qobject_cast<QLineEdit *>(outbox->inPlaceEditor());
    edit->clear();
    text_entry::typeText(edit, "On my way");
    // The pre-carrier spin edit is picked out by its upper bound of 1000; if several matched, the
    // last would win.
    CSpinEdit *preCarrier = nullptr;
    for (CSpinEdit *spin : view->basicPage()->findChildren<CSpinEdit *>())
        if (spin->upper() == 1000)
            preCarrier = spin;
    ASSERT_NE(preCarrier, nullptr);
    // Typed but never left, so only the store's normaliser handles it.
    preCarrier->edit()->setText("150");

    view->SaveToImage();
    // "12" is padded to seven digits, one digit per byte.
    EXPECT_EQ(bytesAt(RadioImage, contacts::number.record(0).at), (Bytes{0, 0, 0, 0, 0, 1, 2}));
    // Step 7 shows as 140 ms, so 150 lies between 140 and 160; it is stored as 7 and the field is
    // rewritten to 140.
    EXPECT_EQ(readField(RadioImage, dpmr::preCarrierTime), 7) << "150 ms brought onto its step";
    EXPECT_EQ(preCarrier->edit()->text(), "140");
    const QByteArray text = "On my way";
    EXPECT_TRUE(std::equal(text.begin(), text.end(), RadioImage.begin() + messages::outboxMessage.record(0).at.addr));
    // The open outbox editor was committed and closed by the store.
    EXPECT_EQ(outbox->inPlaceEditor(), nullptr);
}

// Delete a contact, a key and a message, add others in their place, store: nothing that named the
// deleted ones names the new ones.
TEST_F(DpmrView, ReferencesToDeletedEntriesNeverReachTheirSuccessors)
{
    ImageBytes image = fullDpmrImage(defaultDat());
    useChannel(image, 9);
    useChannel(image, 10);
    channelByte(image, 9, chan::contact) = 2;
    channelByte(image, 9, chan::encryptKey) = 2;
    // The message use mask below has only bit 15 set; after the store it is 0.
    putOneKey(image, 0, oneKey::kDigital, 2, 2, 16);   // contact 2, message in slot 15
    writeField(image, oneKey::messageUseMask, 0x8000);
    open(image);

    view->tabs()->setCurrentIndex(2);
    CContactListDlg *contactsPage = view->contactPage();
    // In the full image, "Contact Ab" is record 1, that is contact 2, the one channel 9, One Key
    // entry 0 and the group lists name.
    const int row = findRow(contactsPage->grid(), CContactListDlg::kNameColumn, "Contact Ab");
    ASSERT_GT(row, 0);
    contactsPage->grid()->SetFocusCell(row, 1);
    contactsPage->deleteButton()->click();
    // The delete erases the record at once, and Add then reuses record 1.
    EXPECT_EQ(bytesAt(RadioImage, contacts::record.record(1).at), Bytes(24, 0xFF));
    ASSERT_TRUE(contactsPage->addButton()->isEnabled());
    contactsPage->addButton()->click();
    EXPECT_NE(getU8(RadioImage, contacts::number.record(1).at), 0xFF) << "record 1 in use again";

    view->tabs()->setCurrentIndex(1);
    CEncryptDlg *keys = view->encryptPage();
    // Grid row 2 is key 2, the key channel 9 names.
    keys->grid()->SetFocusCell(2, 1);
    keys->deleteButton()->click();
    keys->addButton()->click();

    view->tabs()->setCurrentIndex(5);
    COutboxDlg *outbox = view->outboxPage();
    // The full image's outbox order lists slots from 15 down, so row 1 is slot 15; Add reuses that
    // slot and puts its row last.
    outbox->grid()->SetFocusCell(1, 1);   // slot 15
    outbox->deleteButton()->click();
    outbox->addButton()->click();
    EXPECT_EQ(outbox->rows().back().slot, 15);

    view->SaveToImage();
    EXPECT_EQ(channelByte(RadioImage, 9, chan::contact), 0);
    EXPECT_EQ(channelByte(RadioImage, 9, chan::encryptKey), 0);
    // Mode and call type stay; the list and the message go to 0.
    EXPECT_EQ(bytesAt(RadioImage, oneKey::entry.record(0).at), (Bytes{1, 0, 2, 0, 0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(readField(RadioImage, oneKey::messageUseMask), 0);
    for (int list = 0; list < contacts::kGroupListCount; ++list) {
        const Bytes members = bytesAt(RadioImage, contacts::groupList.record(list).at);
        EXPECT_EQ(std::count(members.begin(), members.end(), 2), 0) << "list " << list + 1;
    }
    // Channel 10 named key 10; with key 2 deleted the later keys move down a slot.
    EXPECT_EQ(channelByte(RadioImage, 10, chan::encryptKey), 9) << "key 10 moved to slot 9";
}

// Default.dat with a second contact: both VFOs name contact 1 and list 1, which holds contact 1
// alone. Deleting contact 1 and storing leaves neither VFO naming the contact or the emptied list.
// A file whose contact 1 and display order are erased gets the same at its first store.
TEST_F(DpmrView, DeletedContactsAndEmptiedListsLeaveNoVfoNamingThem)
{
    const auto expectVfosNameNeither = [] {
        for (int vfo = 0; vfo < 2; ++vfo) {
            SCOPED_TRACE(vfo == 0 ? "VFO A" : "VFO B");
            EXPECT_EQ(vfoByte(RadioImage, vfo, chan::contact), 0);
            EXPECT_EQ(vfoByte(RadioImage, vfo, chan::rxGroupList), 0);
        }
    };
    ImageBytes image = defaultDat();
    // In Default.dat, VFO B names contact 1 and list 1, and list 1 holds contact 1 alone.
    ASSERT_EQ(vfoByte(image, 1, chan::contact), 1);
    ASSERT_EQ(vfoByte(image, 1, chan::rxGroupList), 1);
    ASSERT_EQ(bytesAt(image, contacts::groupList.record(0).at), (Bytes{1, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    open(image);
    view->tabs()->setCurrentIndex(2);
    CContactListDlg *contactsPage = view->contactPage();
    // A second contact is added before the row named "Name 1" is deleted.
    contactsPage->addButton()->click();
    const int row = findRow(contactsPage->grid(), CContactListDlg::kNameColumn, "Name 1");
    ASSERT_GT(row, 0);
    contactsPage->grid()->SetFocusCell(row, 1);
    contactsPage->deleteButton()->click();
    view->SaveToImage();
    expectVfosNameNeither();
    // Destroying the view may store once more; the second image then replaces RadioImage in open.
    view.reset();

    image = defaultDat();
    // Erasing contact 1's record and the display order is enough: a bare open and save must still
    // clear both VFOs.
    fillField(image, contacts::record.record(0).at, 0xFF);
    fillField(image, contacts::displayOrder.at, 0xFF);
    open(image);
    view->SaveToImage();
    expectVfosNameNeither();
}

TEST_F(DpmrView, ButtonsFollowTheirLists)
{
    open(fullDpmrImage(defaultDat()));
    CEncryptDlg *keys = view->encryptPage();
    EXPECT_FALSE(keys->addButton()->isEnabled()) << "16 keys";
    EXPECT_FALSE(keys->insertButton()->isEnabled());
    EXPECT_TRUE(keys->deleteButton()->isEnabled());
    // The full image turns encryption on, so this click turns it off; Delete disables and no key
    // cell can be edited.
    keys->encryptBox()->click();
    EXPECT_FALSE(keys->deleteButton()->isEnabled()) << "encryption off";
    EXPECT_FALSE(keys->grid()->EditCell(1, 1));

    COutboxDlg *outbox = view->outboxPage();
    EXPECT_FALSE(outbox->addButton()->isEnabled());
    // Clear all empties the outbox: Add comes back and Delete has no row to act on.
    outbox->clearAllButton()->click();
    EXPECT_TRUE(outbox->addButton()->isEnabled());
    EXPECT_FALSE(outbox->deleteButton()->isEnabled());

    CInboxDlg *inbox = view->inboxPage();
    EXPECT_TRUE(inbox->clearAllButton()->isEnabled());
    inbox->clearAllButton()->click();
    EXPECT_FALSE(inbox->clearCurrentButton()->isEnabled());

    CCallRecordDlg *calls = view->callRecordPage();
    // Answering No to the confirmation leaves all 16 call records.
    setMessageResponder([](const QString &caption, const QString &text, QMessageBox::StandardButtons) {
        EXPECT_EQ(caption, "Prompt");
        EXPECT_EQ(text, "Confirm that you want to clear all data!");
        return QMessageBox::No;
    });
    calls->clearAllButton()->click();
    EXPECT_EQ(calls->rowCount(), 16);
    calls->grid()->SetFocusCell(16, 2);
    // Clearing the last row puts the focus on the row above, in the same column.
    calls->clearCurrentButton()->click();
    EXPECT_EQ(calls->rowCount(), 15);
    EXPECT_EQ(calls->grid()->GetFocusCell(), (CCellID{15, 2})) << "the row above";

    CGroupRxListDlg *lists = view->groupListPage();
    // Lists are selected 1-based: list 2 is group list record 1, which the last check reads.
    lists->selectList(2);
    EXPECT_EQ(lists->allocatedList()->count(), 8);
    EXPECT_FALSE(lists->addButton()->isEnabled()) << "8 members";
    lists->allocatedList()->clearSelection();
    // Item 7 is the eighth and last member; removing it frees a place in the list.
    lists->allocatedList()->item(7)->setSelected(true);
    lists->delButton()->click();
    EXPECT_EQ(lists->allocatedList()->count(), 7);
    // Moving to list 3 stores list 2, so its last byte is 0xFF.
    lists->selectList(3);
    EXPECT_EQ(bytesAt(RadioImage, contacts::groupList.record(1).at).back(), 0xFF) << "list 2 stored when left";
}

} // namespace

// The contact store sorts the rows by name; leaving the tab or storing keeps the focus on the contact
// the user was on, wherever its row went.
TEST_F(DpmrView, TheFocusStaysWithItsContactWhenTheStoreSortsTheRows)
{
    ImageBytes image = defaultDat();
    putContact(image, 0, "Ann", "0000001", contacts::kGroup);
    putContact(image, 1, "Bob", "0000002", contacts::kGroup);
    putContact(image, 2, "Carl", "0000003", contacts::kGroup);
    // The display order lists records 0, 1 and 2, so the rows start as Ann, Bob, Carl.
    putOrder(image, contacts::displayOrder.at, {0, 1, 2});
    open(image);
    view->tabs()->setCurrentIndex(2);
    CGridCtrl *grid = view->contactPage()->grid();
    ASSERT_TRUE(grid->EditCell(2, CContactListDlg::kNameColumn));
    qobject_cast<QLineEdit *>(grid->inPlaceEditor())->setText("Zed");
    grid->EndEditing();
    grid->SetFocusCell(2, CContactListDlg::kNumberColumn);

    view->SaveToImage();
    // Sorting makes Ann, Carl, Zed; the focus follows Zed to row 3 and keeps the number column.
    EXPECT_EQ(grid->GetFocusCell(), (CCellID{3, CContactListDlg::kNumberColumn}));
    EXPECT_EQ(grid->GetItemText(3, CContactListDlg::kNameColumn), "Zed");

    // Ann, now first, renamed Zoe: after leaving the tab and coming back the focus is on Zoe, last.
    ASSERT_TRUE(grid->EditCell(1, CContactListDlg::kNameColumn));
    qobject_cast<QLineEdit *>(grid->inPlaceEditor())->setText("Zoe");
    grid->EndEditing();
    // Leaving the tab stores and sorts it, giving Carl, Zed, Zoe; on return the focus sits on Zoe
    // in row 3, in the name column of the last edit.
    view->tabs()->setCurrentIndex(3);
    view->tabs()->setCurrentIndex(2);
    EXPECT_EQ(grid->GetFocusCell(), (CCellID{3, CContactListDlg::kNameColumn}));
    EXPECT_EQ(grid->GetItemText(3, CContactListDlg::kNameColumn), "Zoe");
}
