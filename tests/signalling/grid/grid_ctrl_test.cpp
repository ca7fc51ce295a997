/*
 * Tests the grid control and its per-column rules (type, text limit, valid characters and
 * drop-down options). Bad columns and values leave the rules unchanged, and a new column count
 * resets the option lists. The grid keeps row 0 and column 0 as fixed header cells through inserts
 * and deletes. Text entering a cell by any path (typing, paste, drop, input method, a starting
 * key, or setText) meets the column's characters and limit. The page's endLabelEdit callback
 * decides whether an edit ends. GridPage builds the shared grid and records each call the callback
 * receives.
 */
#include "signalling/grid/grid_ctrl_ui.h"

#include "support/text_entry.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// Column indices; the limits and valid characters noted here are set in the GridPage constructor.
constexpr int kKey = 1;      // limit 4, hex digits
constexpr int kName = 2;     // limit 16, every character
constexpr int kType = 3;     // drop-down

// A grid laid out as the dPMR pages lay theirs: header row, number column, then the columns above.
struct GridPage
{
    // Each (row, column) endLabelEdit was called with, in order.
    std::vector<std::pair<int, int>> endEdits;
    // The callback returns this value; -1 refuses the edit and 0 accepts it.
    int answer = 0;
    // Declared before grid because grid's initializer uses &page as its parent; page then owns and
    // deletes the grid.
    QWidget page;
    CGridCtrl *grid = new CGridCtrl(&page);

    GridPage()
    {
        auto *layout = new QVBoxLayout(&page);
        layout->addWidget(grid);
        page.resize(600, 300);
        // Four columns with column 0 as the number column, and four rows: the header plus three
        // editable rows, 1 to 3.
        grid->SetColumnCount(4);
        grid->SetFixedRowCount(1);
        grid->SetFixedColumnCount(1);
        grid->SetRowCount(4);
        grid->SetItemText(0, 0, "No.");
        grid->SetItemText(0, kKey, "Key");
        grid->SetColumnTextLimit(kKey, 4);
        // The key column accepts upper-case hex digits and backspace; "\b" keeps deletion allowed.
        grid->SetColumnValidChars(kKey, "0123456789ABCDEF\b");
        grid->SetColumnTextLimit(kName, 16);
        grid->SetColumnType(kType, GridColumnRules::kDropDown);
        grid->SetColumnOptions(kType, {"Private", "Group", "All"});
        for (int r = 1; r < 4; ++r)
            grid->SetItemText(r, 0, QString::number(r));
        grid->endLabelEdit = [this](int row, int col) {
            endEdits.push_back({row, col});
            return answer;
        };
        page.show();
        // Making the page active lets focus and key events reach the grid as they would for a
        // user.
        QApplication::setActiveWindow(&page);
        QApplication::processEvents();
    }

    // Starts an in-place editor and empties it, so each entry path starts from no text; returns
    // null when the editor is not a line edit.
    QLineEdit *open(int row, int col)
    {
        EXPECT_TRUE(grid->EditCell(row, col));
        auto *edit = qobject_cast<QLineEdit *>(grid->inPlaceEditor());
        EXPECT_NE(edit, nullptr);
        if (edit)
            edit->clear();
        return edit;
    }
    // Sends only a key press, delivered at once to the target.
    void key(QWidget *target, int k, const QString &text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QKeyEvent press(QEvent::KeyPress, k, mods, text);
        QApplication::sendEvent(target, &press);
    }
};

TEST(GridColumnRules, InvalidColumnsAndNegativeValuesChangeNothing)
{
    GridColumnRules rules;
    rules.setColumnCount(3);
    EXPECT_TRUE(rules.SetColumnTextLimit(1, 7));
    // A negative limit is refused and the earlier limit of 7 stays; a new column's type defaults
    // to 0.
    EXPECT_FALSE(rules.SetColumnTextLimit(1, -5));
    EXPECT_EQ(rules.GetColumnTextLimit(1), 7);
    EXPECT_FALSE(rules.SetColumnType(2, -1));
    EXPECT_EQ(rules.GetColumnType(2), 0);

    // With three columns, -1 and 3 lie outside the grid: getters return -1, "" or null, and every
    // setter returns false.
    for (int col : {-1, 3}) {
        SCOPED_TRACE(col);
        EXPECT_EQ(rules.GetColumnType(col), -1);
        EXPECT_EQ(rules.GetColumnTextLimit(col), -1);
        EXPECT_EQ(rules.GetColumnValidChars(col), "");
        EXPECT_EQ(rules.GetColumnOptions(col), nullptr);
        EXPECT_FALSE(rules.SetColumnType(col, 4));
        EXPECT_FALSE(rules.SetColumnTextLimit(col, 1));
        EXPECT_FALSE(rules.SetColumnValidChars(col, "1"));
        EXPECT_FALSE(rules.SetColumnOptions(col, {"a"}));
    }
}

TEST(GridColumnRules, AnotherColumnCountEmptiesEveryOptionList)
{
    GridColumnRules rules;
    rules.setColumnCount(2);
    rules.SetColumnType(1, GridColumnRules::kDropDown);
    rules.SetColumnTextLimit(1, 9);
    rules.SetColumnOptions(1, {"Private", "Group"});

    rules.setColumnCount(2);
    EXPECT_EQ(*rules.GetColumnOptions(1), QStringList({"Private", "Group"})) << "the same count keeps them";

    // The second and third arguments give a new column its limit and valid characters.
    rules.setColumnCount(3, 5, "AB");
    EXPECT_TRUE(rules.GetColumnOptions(1)->isEmpty());
    EXPECT_EQ(rules.GetColumnType(1), GridColumnRules::kDropDown) << "the columns that stay keep their rules";
    EXPECT_EQ(rules.GetColumnTextLimit(1), 9);
    EXPECT_EQ(rules.GetColumnTextLimit(2), 5) << "a new column takes the default cell's rules";
    EXPECT_EQ(rules.GetColumnValidChars(2), "AB");
    EXPECT_EQ(rules.GetColumnType(2), 0);
}

TEST(GridCtrl, KeepsTheIndicesOfHeaderRowAndNumberColumn)
{
    GridPage p;
    CGridCtrl *g = p.grid;
    EXPECT_EQ(g->GetRowCount(), 4);
    EXPECT_EQ(g->GetItemText(0, kKey), "Key") << "row 0 is the header row";
    // Any cell in row 0 or column 0 is fixed; with four rows, row 4 does not exist.
    EXPECT_TRUE(g->IsCellFixed(0, 2));
    EXPECT_TRUE(g->IsCellFixed(2, 0));
    EXPECT_FALSE(g->IsCellFixed(1, 1));
    EXPECT_FALSE(g->IsValid(4, 1));
    EXPECT_EQ(g->GetItemData(2, 1), 0) << "a cell without data";
    EXPECT_EQ(g->GetItemData(9, 9), 0) << "no cell";

    g->SetItemText(1, kName, "first");
    g->SetItemData(1, kName, 0x24D0);
    // Inserting at 1 moves "first" down to row 2. Appending then gives index 5, because the insert
    // made five rows, and the label goes into column 0.
    EXPECT_EQ(g->InsertRow("x", 1), 1);
    EXPECT_EQ(g->InsertRow("y"), 5) << "-1 appends";
    EXPECT_EQ(g->GetItemText(2, kName), "first");
    EXPECT_EQ(g->GetItemData(2, kName), 0x24D0);
    EXPECT_EQ(g->GetItemText(5, 0), "y");
    // Deleting row 1 moves "first" back; the header row cannot be deleted.
    EXPECT_TRUE(g->DeleteRow(1));
    EXPECT_EQ(g->GetItemText(1, kName), "first");
    EXPECT_FALSE(g->DeleteRow(0)) << "the header row stays";

    // Stored text stops at its first NUL.
    g->SetItemText(3, kName, QString("ab") + QChar(0) + "cd");
    EXPECT_EQ(g->GetItemText(3, kName), "ab") << "text up to its first NUL";

    // An out-of-range focus cell gives the default, empty cell ID.
    g->SetFocusCell(-1, -1);
    EXPECT_EQ(g->GetFocusCell(), CCellID());
    g->SetFocusCell(2, kKey);
    EXPECT_EQ(g->GetFocusCell(), (CCellID{2, kKey}));
    EXPECT_TRUE(g->SetRowCount(1));
    EXPECT_EQ(g->GetRowCount(), 1) << "only the header row";
}

// However text comes into a cell, the column's characters and limit hold.
TEST(GridCtrl, ColumnRulesHoldOnEveryWayTextEnters)
{
    struct Case { int col; QString text; QString kept; };
    // "f" passes because it is checked upper-cased, while "g" is no hex digit. "12345" and the
    // 17-character name are one character over their limits.
    const Case cases[] = {
        {kKey, "f", "f"},                  // compared upper-cased, kept as typed
        {kKey, "g", ""},
        {kKey, "12345", "1234"},           // the limit
        {kName, "any text, 16 ch!!", "any text, 16 ch!"},
    };
    for (const text_entry::Path &path : text_entry::kPaths) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(path.name) + " " + c.text.toStdString());
            GridPage p;
            QLineEdit *edit = p.open(1, c.col);
            ASSERT_NE(edit, nullptr);
            // Typing enters one character at a time, so only the excess is dropped; the other
            // paths deliver the whole text at once, and text over the limit is refused whole.
            if (QString(path.name) == "typing" || c.text.size() <= (c.col == kKey ? 4 : 16)) {
                path.enter(edit, c.text);
                EXPECT_EQ(edit->text(), c.kept);
            } else {
                // A paste, drop or input method that would pass the limit is refused whole.
                path.enter(edit, c.text);
                EXPECT_EQ(edit->text(), "");
            }
        }
    }
}

TEST(GridCtrl, ForeignStartingKeysTabAndAltNeverReachACell)
{
    GridPage p;
    p.grid->SetItemText(1, kKey, "12AB");
    p.grid->SetFocusCell(1, kKey);
    p.grid->setFocus();
    // "g" is not a key-column character, yet it still opens the editor, and the cell keeps "12AB".
    p.key(p.grid, Qt::Key_G, "g");
    ASSERT_NE(p.grid->inPlaceEditor(), nullptr) << "a typed key starts an edit";
    auto *edit = qobject_cast<QLineEdit *>(p.grid->inPlaceEditor());
    p.key(edit, Qt::Key_Tab, "\t");
    p.key(edit, Qt::Key_A, "a", Qt::AltModifier);
    // The editor stays open because neither Tab nor Alt+A is taken as input.
    EXPECT_EQ(p.grid->inPlaceEditor(), edit) << "Tab is no character of the key column";
    p.grid->EndEditing();
    EXPECT_EQ(p.grid->GetItemText(1, kKey), "12AB") << "nothing entered";
    // Ending with the text unchanged skips the page's callback.
    EXPECT_TRUE(p.endEdits.empty()) << "an unchanged text ends no edit";

    p.key(p.grid, Qt::Key_5, "5");
    p.grid->EndEditing();
    EXPECT_EQ(p.grid->GetItemText(1, kKey), "5") << "a valid starting key replaces the text";

    // Ctrl+V on a cell starts an edit with the pasted text, under the same rules.
    QApplication::clipboard()->setText("9x");
    // "9x" holds a character the column refuses, so the paste leaves "5"; "9f" passes whole.
    p.key(p.grid, Qt::Key_V, "", Qt::ControlModifier);
    p.grid->EndEditing();
    EXPECT_EQ(p.grid->GetItemText(1, kKey), "5");
    QApplication::clipboard()->setText("9f");
    p.key(p.grid, Qt::Key_V, "", Qt::ControlModifier);
    p.grid->EndEditing();
    EXPECT_EQ(p.grid->GetItemText(1, kKey), "9f");
}

TEST(GridCtrl, ALongerStoredTextCanBeShortenedNotLengthened)
{
    GridPage p;
    // 20 characters is over the name column's limit of 16, yet the stored text is shown whole.
    p.grid->SetItemText(1, kName, QString(20, u'x'));
    ASSERT_TRUE(p.grid->EditCell(1, kName));
    auto *edit = qobject_cast<QLineEdit *>(p.grid->inPlaceEditor());
    EXPECT_EQ(edit->text(), QString(20, u'x')) << "shown whole";
    edit->end(false);
    text_entry::typeText(edit, "y");
    EXPECT_EQ(edit->text().size(), 20);
    // After one backspace the text still has 19 characters, over the limit, so typing adds
    // nothing: a text over the limit can only get shorter.
    edit->backspace();
    text_entry::typeText(edit, "y");
    EXPECT_EQ(edit->text(), QString(19, u'x'));
}

TEST(GridCtrl, EndingAnEditRunsThePagesRule)
{
    GridPage p;
    p.grid->SetItemText(2, kName, "old");
    QLineEdit *edit = p.open(2, kName);
    text_entry::typeText(edit, "new");
    // The callback refusing with -1 puts "old" back and closes the editor; it was called once, for
    // (2, kName).
    p.answer = -1;
    p.grid->EndEditing();
    EXPECT_EQ(p.endEdits, (std::vector<std::pair<int, int>>{{2, kName}}));
    EXPECT_EQ(p.grid->GetItemText(2, kName), "old") << "a refusal puts the old text back";
    EXPECT_EQ(p.grid->inPlaceEditor(), nullptr);

    p.answer = 0;
    edit = p.open(2, kName);
    text_entry::typeText(edit, "new");
    p.grid->EndEditing();
    EXPECT_EQ(p.grid->GetItemText(2, kName), "new");

    // A text set behind the editor's back is checked again before it reaches the cell.
    edit = p.open(2, kKey);
    // setText bypasses the key filter, but "xyz" is checked again as the edit ends, and the cell
    // ends with no text.
    edit->setText("xyz");
    p.grid->EndEditing();
    EXPECT_EQ(p.grid->GetItemText(2, kKey), "");
}

TEST(GridCtrl, ReadOnlyCellsAndGridsOpenNoEditor)
{
    GridPage p;
    // A read-only cell, and the number column, open no editor.
    p.grid->SetItemState(1, kName, CGridCtrl::GVIS_READONLY);
    EXPECT_EQ(p.grid->GetItemState(1, kName), CGridCtrl::GVIS_READONLY);
    EXPECT_FALSE(p.grid->EditCell(1, kName));
    EXPECT_FALSE(p.grid->EditCell(1, 0)) << "the number column";
    p.grid->SetItemState(1, kName, 0);
    EXPECT_TRUE(p.grid->EditCell(1, kName));
    // Turning editing off for the whole grid closes the open editor and stops any key from
    // starting a new one.
    p.grid->SetEditable(false);
    EXPECT_EQ(p.grid->inPlaceEditor(), nullptr) << "making the grid read-only ends the edit";
    EXPECT_FALSE(p.grid->EditCell(2, kName));
    p.grid->SetFocusCell(2, kName);
    p.key(p.grid, Qt::Key_A, "a");
    EXPECT_EQ(p.grid->inPlaceEditor(), nullptr);
}

TEST(GridCtrl, DropDownColumnsOfferTheirOptions)
{
    GridPage p;
    p.grid->SetItemText(1, kType, "Group");
    ASSERT_TRUE(p.grid->EditCell(1, kType));
    auto *combo = qobject_cast<QComboBox *>(p.grid->inPlaceEditor());
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->currentText(), "Group");
    // Index 2 of {"Private", "Group", "All"} stores "All".
    combo->setCurrentIndex(2);
    p.grid->EndEditing();
    EXPECT_EQ(p.grid->GetItemText(1, kType), "All");

    // A key typed on the cell opens the list with the key in place of the text.
    p.grid->SetItemText(2, kType, "Private");
    p.grid->SetFocusCell(2, kType);
    p.grid->setFocus();
    QApplication::processEvents();
    // The typed "A" replaces "Private" as the list's text and is stored even though it is no
    // option.
    p.key(p.grid, Qt::Key_A, "A");
    combo = qobject_cast<QComboBox *>(p.grid->inPlaceEditor());
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->currentText(), "A");
    p.grid->EndEditing();
    EXPECT_EQ(p.grid->GetItemText(2, kType), "A");

    // Options set later take effect at the next edit; an empty list offers no entry.
    p.grid->SetColumnOptions(kType, {});
    ASSERT_TRUE(p.grid->EditCell(2, kType));
    combo = qobject_cast<QComboBox *>(p.grid->inPlaceEditor());
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->count(), 0);
}

} // namespace
