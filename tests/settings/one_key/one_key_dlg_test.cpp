/*
 * Tests the One Key grid page on an image holding the lists from putOneKeyLists. Grid row n shows
 * slot n-1, and SaveToImage writes the slots and a message mask at 0x2CE8. The fixture helpers put
 * and read raw slot bytes, join a row's cells, and drive the grid's cell editor as a click would:
 * place it on the current cell, pick a combo entry by its data value, then end it.
 */
#include "settings/one_key/one_key_dlg.h"

#include "settings/basic/page_fixture.h"
#include "settings/one_key/one_key_fixture.h"
#include "shell/flex_grid.h"
#include "shell/grid_editor.h"

#include <QComboBox>

#include <array>

namespace {

using Slot = std::array<uint8_t, 8>;

class OneKeyPageTest : public BasicPageTest
{
protected:
    void SetUp() override
    {
        // The base setup runs first so the lists land in the image it prepares.
        BasicPageTest::SetUp();
        putOneKeyLists(RadioImage);
    }
    static void putSlot(int slot, const Slot &bytes)
    {
        std::copy(bytes.begin(), bytes.end(), fieldPtr(RadioImage, oneKey::entry.record(slot).at));
    }
    static Slot slotAt(int slot)
    {
        Slot s;
        std::copy_n(fieldPtr(RadioImage, oneKey::entry.record(slot).at), s.size(), s.begin());
        return s;
    }
    static QString rowText(const COneKeyDlg &page, int gridRow)
    {
        QStringList cells;
        for (int col = 1; col < kOneKeyColumns; ++col)
            cells << page.grid()->GetTextMatrix(gridRow, col);
        return cells.join('|');
    }
    // Opens the editor of (row, col) as a click would, picks the entry of value, and leaves it.
    static void edit(COneKeyDlg &page, int gridRow, int col, int value)
    {
        // Entries are found by data, not text, so the two contacts named Bob stay apart.
        page.grid()->setCurrentFlexCell(gridRow, col);
        page.cellEditor()->Place();
        auto *box = qobject_cast<QComboBox *>(page.cellEditor()->openEditor());
        ASSERT_NE(box, nullptr);
        box->setCurrentIndex(box->findData(value));
        page.cellEditor()->End();
    }
};

// The slots start after the power-on password, which this page never writes.
TEST_F(OneKeyPageTest, StoreWritesTheSlotsAndTheMaskOnly)
{
    // These bytes sit just before the slots and must come through the store unchanged.
    const Slot password{0x00, 0x5A, '1', '2', '3', 0xFF, 0xFF, 0xFF};
    std::copy(password.begin(), password.end(), RadioImage.begin() + 0x22E8);
    putSlot(0, {1, 5, 2, 3, 0xFF, 0xFF, 0xFF, 0xFF});
    putSlot(1, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
    putSlot(4, {2, 3, 1, 0, 0xFF, 0xFF, 0xFF, 0xFF});
    // The mask starts erased and is rebuilt from the slots. Only slot 0 is a message call, with
    // message 3, giving 0x0004; erased slot 1 is stored as zeros.
    RadioImage[0x2CE8] = 0xFF;
    RadioImage[0x2CE9] = 0xFF;
    COneKeyDlg page;
    page.OnInitDialog();
    EXPECT_EQ(rowText(page, 1), "Digit|Bobby|Message|2");
    EXPECT_EQ(rowText(page, 2), "|||");
    EXPECT_EQ(rowText(page, 5), "Analog|BASE|Call|None");
    page.SaveToImage();
    EXPECT_TRUE(std::equal(password.begin(), password.end(), RadioImage.begin() + 0x22E8));
    EXPECT_EQ(slotAt(0), (Slot{1, 5, 2, 3, 0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(slotAt(1), (Slot{0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(slotAt(4), (Slot{2, 3, 1, 0, 0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(RadioImage[0x2CE8], 0x04);
    EXPECT_EQ(RadioImage[0x2CE9], 0x00);
}

// Two contacts named alike keep their own references through editing, a store and a reload.
TEST_F(OneKeyPageTest, CellsAreEditedByValue)
{
    putSlot(0, {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF});
    COneKeyDlg page;
    page.OnInitDialog();
    page.resize(600, 300);
    page.show();

    edit(page, 1, 3, oneKey::kDigital);   // a free slot is edited from its mode
    EXPECT_EQ(rowText(page, 1), "Digit|None|None|None");
    edit(page, 1, 2, 4);                  // the second "Bob"
    edit(page, 1, 3, 1);
    EXPECT_EQ(rowText(page, 1), "Digit|Bob|Call|None");
    page.grid()->setCurrentFlexCell(1, 4);
    page.cellEditor()->Place();
    EXPECT_EQ(page.cellEditor()->openEditor(), nullptr) << "a message only for a message call";
    page.SaveToImage();
    EXPECT_EQ(slotAt(0), (Slot{1, 4, 1, 0, 0xFF, 0xFF, 0xFF, 0xFF}));

    // After the reload the slot still refers to list value 4, the second Bob, not the first at 2.
    page.LoadFromImage();
    EXPECT_EQ(page.row(0).list, 4);
    edit(page, 1, 1, oneKey::kAnalog);
    EXPECT_EQ(rowText(page, 1), "Analog|Bob|Call|None") << "the code row of the same name";
    // Mode 0 frees the slot and empties every cell.
    edit(page, 1, 1, 0);
    EXPECT_EQ(rowText(page, 1), "|||");
    page.SaveToImage();
    EXPECT_EQ(slotAt(0), (Slot{0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}));
}

// An open editor is committed by the store, not lost and not written afterwards.
TEST_F(OneKeyPageTest, StoreCommitsTheOpenEditor)
{
    putSlot(0, {1, 5, 1, 0, 0xFF, 0xFF, 0xFF, 0xFF});
    COneKeyDlg page;
    page.OnInitDialog();
    page.resize(600, 300);
    page.show();
    page.grid()->setCurrentFlexCell(1, 3);
    page.cellEditor()->Place();
    auto *box = qobject_cast<QComboBox *>(page.cellEditor()->openEditor());
    ASSERT_NE(box, nullptr);
    // The pick exists only in the open combo, so call type 2 reaches the slot only if the store
    // commits it.
    box->setCurrentIndex(box->findData(oneKey::kMessageCall));
    page.SaveToImage();
    EXPECT_EQ(page.cellEditor()->openEditor(), nullptr);
    EXPECT_EQ(slotAt(0), (Slot{1, 5, 2, 0, 0xFF, 0xFF, 0xFF, 0xFF}));
}

} // namespace
