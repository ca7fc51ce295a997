/*
 * PageLook is a fixture over FixedPoint that starts the real main window, opens an image and then
 * changes that image under the page in front along one of three paths. The Frequency range and
 * radio write paths replace a shell hook so that, instead of showing a dialog or talking to a
 * radio, the frame runs the case's behind function on RadioImage. The Save path needs no hook;
 * instead the images from defaultImage carry a stale byte in the channel-valid map that the store
 * pass must rewrite. checkThePageInFrontKeepsItsLook pairs each LookCase with each path, starting
 * the program afresh for every pair, and the case's check then inspects the page's widgets.
 * Records are compared by their kRecordRole numbers, not rows, because contactListedFirst shifts
 * every contact row.
 */
#pragma once

// A save, a radio write and the Frequency range dialog leave the page in front as the user left it,
// through the real main window: the same tab, current cell, selected rows or entries and scroll
// position, and the same record where the page's rows came back in another order. Each test program
// runs it with its own variant.

#include "app/app_globals.h"
#include "channels/channel_list/program_view.h"
#include "channels/channel_region.h"
#include "channels/vfo/vfo_view.h"
#include "image/param_file.h"
#include "settings/basic/basic_setting_view.h"
#include "shell/flex_grid.h"
#include "shell/main_frame.h"
#include "shell/view_state.h"
#include "signalling/dpmr/contacts/contact_list_dlg.h"
#include "signalling/dpmr/dpmr_fixture.h"
#include "signalling/dpmr/dpmr_param_view.h"
#include "signalling/dpmr/group_lists/group_rx_list_dlg.h"
#include "signalling/dtmf/dtmf_code_dlg.h"
#include "signalling/dtmf/dtmf_view.h"
#include "signalling/grid/grid_ctrl_ui.h"
#include "signalling/two_tone/t2_system_dlg.h"
#include "signalling/two_tone/two_tone_view.h"
#include "support/fixed_point.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>

#include <functional>
#include <set>

namespace page_look {

using namespace dpmr_fixture;

// How the image changes under the page in front.
enum class Path { Save, FrequencyRange, RadioWrite };

// Text for SCOPED_TRACE, so a failure names the path it took.
inline const char *pathName(Path p)
{
    switch (p) {
    case Path::Save: return "Save As, the derived data rewritten";
    case Path::FrequencyRange: return "the Frequency range dialog";
    case Path::RadioWrite: return "a radio write";
    }
    // Reached only for a value outside the three enumerators.
    return "";
}

class PageLook : public fixed_point::FixedPoint
{
public:
    // The hooks are saved here so that TearDown can undo the replacements that changeUnderThePage
    // installs.
    void SetUp() override { m_hooks = shellHooks(); }

    // The test loop sets g_bDualMode to 1 for every run, so it is cleared here to keep other tests
    // in single mode.
    void TearDown() override
    {
        FixedPoint::TearDown();
        shellHooks() = m_hooks;
        g_bDualMode = 0;
    }

    void start(const QByteArray &ini) { ASSERT_NO_FATAL_FAILURE(FixedPoint::start(ini, false)); }
    // Dropping the frame closes the main window, so the next case starts with no page left over
    // from the previous one.
    void stop() { m_frame.reset(); }

    void open(const ImageBytes &image) { openImage(image, "look.dat"); }

    // The image changes under the page in front by the path; behind is what a dialog or a radio
    // write writes. A save finds the channel map stale, as after a channel was edited.
    void changeUnderThePage(Path path, const std::function<void(ImageBytes &)> &behind)
    {
        switch (path) {
        case Path::Save: {
            m_frame->PrepareTransfer();
            ASSERT_TRUE(m_frame->SaveParamFile(dataPath("saved.dat")));
            const QByteArray saved = readFile(dataPath("saved.dat"));
            // The saved file is the parameter block followed by the image, so the image's stale
            // byte sits at kParamBlockSize plus its offset; if it still reads 0xA5, the store pass
            // never rewrote the channel-valid map.
            ASSERT_NE(uint8_t(saved[qsizetype(kParamBlockSize + kStaleMapByte)]), kStaleMapValue) << "the save changed nothing";
            break;
        }
        case Path::FrequencyRange:
            // Stands in for the dialog: the frame calls this hook instead of showing it, and the
            // case's change lands in RadioImage as if the dialog had written it.
            shellHooks().runFrequencyRange = [&](QWidget *) { behind(RadioImage); };
            m_frame->OnFrequencyRange();
            break;
        case Path::RadioWrite:
            // Returning true makes the frame treat the write as finished and carry on to refresh
            // the page.
            shellHooks().runTransfer = [&](QWidget *, bool, const QString &) {
                behind(RadioImage);
                return true;
            };
            m_frame->OnWrite();
            break;
        }
        // Lets the refresh that the frame queued run before the case's check reads the widgets.
        QApplication::processEvents();
    }

    // A byte of the channel-valid map no channel configuration gives, which the next store pass rewrites.
    static constexpr std::size_t kStaleMapByte = region::channelValidMap.addr + region::channelValidMap.size - 1;
    static constexpr uint8_t kStaleMapValue = 0xA5;

private:
    ShellHooks m_hooks;
};

inline ImageBytes defaultImage()
{
    ImageBytes image{};
    EXPECT_TRUE(loadDefaultFile(QStringLiteral(TEST_BIN_DIR "/Default.dat"), ParamBlock, image, nullptr));
    // Without this value the Save path's check would have nothing to see changed.
    image[PageLook::kStaleMapByte] = PageLook::kStaleMapValue;
    return image;
}

// Group contacts Ann, Bob, Carl and Dave (numbers 1-4); list 1 holds Ann, list 3 holds Bob.
inline ImageBytes fourContacts()
{
    ImageBytes image = defaultImage();
    const char *names[] = {"Ann", "Bob", "Carl", "Dave"};
    for (int k = 0; k < 4; ++k)
        putContact(image, k, names[k], "000000" + QByteArray::number(k + 1), contacts::kGroup);
    // Order 0, 1, 2, 3 is already sorted by name, as the Contact page would store it.
    putOrder(image, contacts::displayOrder.at, {0, 1, 2, 3});
    for (int list = 0; list < contacts::kGroupListCount; ++list)
        fillField(image, contacts::groupList.record(list).at, 0xFF);
    putBytes(image, contacts::groupList.record(0).at, {1});
    putBytes(image, contacts::groupList.record(2).at, {2});
    return image;
}

// What the dialog or the write changes: channel 1's receive frequency, or a new group contact
// "Abe" (number 5) listed first, which moves every other contact one row down.
inline void channelOneRetuned(ImageBytes &image) { EncodeBcdFrequency(channelRecord(image, 1) + chan::rxFreq.addr, 40012500); }

// The new contact takes record 4, which is contact number 5.
inline void contactListedFirst(ImageBytes &image)
{
    putContact(image, 4, "Abe", "0000005", contacts::kGroup);
    const ImageField order = contacts::displayOrder.at;
    // Shifts the order bytes one place toward the end, dropping the last byte, then puts record 4
    // first: 0, 1, 2, 3, FF, … becomes 4, 0, 1, 2, 3, FF, ….
    std::copy_backward(image.begin() + order.addr, image.begin() + order.end() - 1, image.begin() + order.end());
    image[order.addr] = 4;
}

// Reads record numbers rather than rows, so the result stays the same when the rows move.
inline std::set<int> selectedNumbers(const QListWidget *list)
{
    std::set<int> numbers;
    for (const QListWidgetItem *item : list->selectedItems())
        numbers.insert(item->data(kRecordRole).toInt());
    return numbers;
}

inline std::set<int> selectedRows(const QAbstractItemView *view)
{
    std::set<int> rows;
    // selectedIndexes yields one index per selected cell, so the set collapses every column of a
    // row into one row number.
    for (const QModelIndex &index : view->selectionModel()->selectedIndexes())
        rows.insert(index.row());
    return rows;
}

struct LookCase
{
    const char *name;
    std::function<ImageBytes()> file;
    // file builds the image that is opened, behind changes RadioImage under the page, and check
    // runs after the change has been processed.
    std::function<void(PageLook &)> select;          // what the user chose on the page, which is in front
    std::function<void(ImageBytes &)> behind;
    std::function<void(PageLook &)> check;
};

// Every case through every path, the program started with ini.
inline void checkThePageInFrontKeepsItsLook(PageLook &t, const QByteArray &ini)
{
    const LookCase cases[] = {
        {"Group rx list: list 3 chosen, Carl picked in Unallocated", fourContacts,
         [](PageLook &t) {
             CGroupRxListDlg *lists = t.dpmrTab(3)->groupListPage();
             lists->selectList(3);
             QListWidget *unallocated = lists->unallocatedList();
             unallocated->clearSelection();
             for (int i = 0; i < unallocated->count(); ++i)
                 if (unallocated->item(i)->data(kRecordRole).toInt() == 3)
                     unallocated->item(i)->setSelected(true);
             // Only Carl, record 3 (number 3), may be picked, so the later Add can show which
             // contact the selection follows.
             ASSERT_EQ(selectedNumbers(unallocated), std::set<int>{3});
         },
         contactListedFirst,
         [](PageLook &t) {
             CGroupRxListDlg *lists = t.page<CDpmrParamView>(PageKind::Dpmr)->groupListPage();
             EXPECT_EQ(t.page<CDpmrParamView>(PageKind::Dpmr)->tabs()->currentIndex(), 3);
             EXPECT_EQ(lists->tree()->currentItem()->data(0, kRecordRole).toInt(), 3);
             EXPECT_EQ(selectedNumbers(lists->unallocatedList()), std::set<int>{3});
             // "Add >>" then adds the contact the user picked.
             lists->addButton()->click();
             std::set<int> allocated;
             for (int i = 0; i < lists->allocatedList()->count(); ++i)
                 allocated.insert(lists->allocatedList()->item(i)->data(kRecordRole).toInt());
             // List 3 held Bob (number 2), and adding Carl gives 2 and 3; had the selection stayed
             // on the row Carl had before Abe pushed it down, another contact would be added.
             EXPECT_EQ(allocated, (std::set<int>{2, 3}));
         }},
        {"Contact: Bob renamed Zed, the rows re-sorted by the store", fourContacts,
         [](PageLook &t) {
             CGridCtrl *grid = t.dpmrTab(2)->contactPage()->grid();
             // Record 1 is Bob; its row is looked up rather than assumed.
             const int bob = PageLook::rowOfRecord(grid, CContactListDlg::kNameColumn, 1);
             ASSERT_TRUE(grid->EditCell(bob, CContactListDlg::kNameColumn));
             qobject_cast<QLineEdit *>(grid->inPlaceEditor())->setText(QStringLiteral("Zed"));
             grid->EndEditing();
             // The focus is set back on the edited cell, since the check reads that cell after the
             // store has re-sorted the rows.
             grid->SetFocusCell(bob, CContactListDlg::kNameColumn);
         },
         contactListedFirst,
         [](PageLook &t) {
             CGridCtrl *grid = t.page<CDpmrParamView>(PageKind::Dpmr)->contactPage()->grid();
             const CCellID focus = grid->GetFocusCell();
             EXPECT_EQ(focus.col, CContactListDlg::kNameColumn);
             // After the re-sort the order is Abe, Ann, Carl, Dave, Zed, so the focus must have
             // followed Bob's record 1 to the last row.
             EXPECT_EQ(grid->GetItemData(focus.row, CContactListDlg::kNameColumn), 1);
             EXPECT_EQ(grid->GetItemText(focus.row, CContactListDlg::kNameColumn), QStringLiteral("Zed"));
             EXPECT_EQ(grid->GetItemText(grid->GetRowCount() - 1, CContactListDlg::kNameColumn), QStringLiteral("Zed"));
         }},
        {"Channel: rows 108-112 selected, channel 110 current, scrolled to 100", defaultImage,
         [](PageLook &t) {
             CFlexGrid *grid = t.page<CProgramView>(PageKind::Channel)->grid();
             grid->setCurrentFlexCell(110, 2);
             // Model rows 107 to 111 are the rows the case name calls 108 to 112.
             grid->selectionModel()->select(QItemSelection(grid->model()->index(107, 0),
                                                           grid->model()->index(111, grid->columnCount() - 1)),
                                            QItemSelectionModel::ClearAndSelect);
             grid->SetTopRow(100);
             ASSERT_EQ(grid->GetTopRow(), 100);
         },
         channelOneRetuned,
         [](PageLook &t) {
             CFlexGrid *grid = t.page<CProgramView>(PageKind::Channel)->grid();
             EXPECT_EQ(grid->GetRow(), 110);
             EXPECT_EQ(grid->GetCol(), 2);
             EXPECT_EQ(selectedRows(grid), (std::set<int>{107, 108, 109, 110, 111}));
             EXPECT_EQ(grid->GetTopRow(), 100);
         }},
        {"VFO in dual mode: tab B shown", defaultImage,
         [](PageLook &t) {
             auto *vfo = t.page<CVfoView>(PageKind::Vfo);
             // Two tabs appear only because the loop sets dual mode before the image is opened.
             ASSERT_EQ(vfo->tabs()->count(), 2);
             vfo->tabs()->setCurrentIndex(1);
         },
         channelOneRetuned,
         [](PageLook &t) {
             auto *vfo = t.page<CVfoView>(PageKind::Vfo);
             EXPECT_EQ(vfo->tabs()->currentIndex(), 1);
             // Tab B shows VFO record 1, so both the tab and the record must survive the change.
             EXPECT_EQ(vfo->currentRecord(), 1);
         }},
        {"DTMF: code 15's number current", defaultImage,
         [](PageLook &t) {
             CFlexGrid *grid = t.page<CDtmfView>(PageKind::Dtmf)->codePage()->grid();
             grid->setCurrentFlexCell(15, 2);
         },
         channelOneRetuned,
         [](PageLook &t) {
             CFlexGrid *grid = t.page<CDtmfView>(PageKind::Dtmf)->codePage()->grid();
             EXPECT_EQ(grid->GetRow(), 15);
             EXPECT_EQ(grid->GetCol(), 2);
         }},
        {"2 Tone: system 3 shown", defaultImage,
         [](PageLook &t) { t.page<CT2View>(PageKind::TwoTone)->systemPage()->systemTabs()->setCurrentIndex(2); },
         channelOneRetuned,
         [](PageLook &t) { EXPECT_EQ(t.page<CT2View>(PageKind::TwoTone)->systemPage()->systemTabs()->currentIndex(), 2); }},
        {"Basic: the Key tab shown", defaultImage,
         [](PageLook &t) { t.page<CBasicSettingView>(PageKind::Basic)->tabs()->setCurrentIndex(2); },
         channelOneRetuned,
         [](PageLook &t) { EXPECT_EQ(t.page<CBasicSettingView>(PageKind::Basic)->tabs()->currentIndex(), 2); }},
    };

    // Seven cases through three paths make 21 runs, each on a fresh program, so no state carries
    // from one run to the next.
    for (const LookCase &c : cases) {
        for (Path path : {Path::Save, Path::FrequencyRange, Path::RadioWrite}) {
            SCOPED_TRACE(std::string(c.name) + ", " + pathName(path));
            ASSERT_NO_FATAL_FAILURE(t.start(ini));
            // Set after start and before open, so that the VFO page is built with both tabs.
            g_bDualMode = 1;
            ASSERT_NO_FATAL_FAILURE(t.open(c.file()));
            ASSERT_NO_FATAL_FAILURE(c.select(t));
            ASSERT_NO_FATAL_FAILURE(t.changeUnderThePage(path, c.behind));
            c.check(t);
            t.stop();
        }
    }
}

} // namespace page_look
