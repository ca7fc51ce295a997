/*
 * Shows the five one-key slots in a grid with a heading row and a slot-number column, and edits
 * the cells through combo boxes that CGridEditor lays over them. The mode box and both call-type
 * boxes are filled once. The call and message boxes depend on the image and are refilled on each
 * load. beginEdit chooses the box and preselects the cell's value; commitEdit passes the choice
 * through oneKeyCommit and redraws the row. The rows live in m_rows until SaveToImage writes them
 * and rebuilds the message mask.
 */
#include "settings/one_key/one_key_dlg.h"

#include "image/image.h"
#include "shell/flex_grid.h"
#include "shell/grid_editor.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

constexpr int kColumnWidths[kOneKeyColumns] = {500, 1200, 3000, 1200, 1200};
constexpr int kCentred = 4;

// Refills the box with its signals blocked; each item carries its value as data. The box is left
// with nothing selected until an edit starts.
void fill(QComboBox *box, const OneKeyList &list)
{
    const QSignalBlocker blocker(box);
    box->clear();
    for (const OneKeyChoice &c : list)
        box->addItem(c.text, int(c.value));
    box->setCurrentIndex(-1);
}

} // namespace

COneKeyDlg::COneKeyDlg(QWidget *parent) : CBasePageDlg(parent), m_grid(new CFlexGrid(this)), m_editor(new CGridEditor(m_grid, this))
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_grid);
    for (QComboBox *&box : m_boxes)
        box = m_editor->addListEditor();
    fill(m_boxes[ModeBox], oneKeyModes());
    fill(m_boxes[AnalogTypeBox], oneKeyCallTypes(oneKey::kAnalog));
    fill(m_boxes[DigitalTypeBox], oneKeyCallTypes(oneKey::kDigital));
    m_editor->beginEdit = [this](int gridRow, int &col) { return beginEdit(gridRow, col); };
    m_editor->commitEdit = [this](QWidget *editor, int gridRow, int col) { commitEdit(editor, gridRow, col); };
    SetupGrid();
}

void COneKeyDlg::SetupGrid()
{
    // One grid row per slot plus the heading row, so grid row r is slot r - 1.
    m_grid->SetRows(oneKey::kEntryCount + 1);
    m_grid->SetCols(kOneKeyColumns);
    const QString headings[kOneKeyColumns] = {QString(), tr("Call mode"), tr("Call list"), tr("Call type"), tr("Message")};
    for (int c = 0; c < kOneKeyColumns; ++c) {
        m_grid->SetTextMatrix(0, c, headings[c]);
        m_grid->SetColAlignment(c, kCentred);
        m_grid->SetColWidth(c, kColumnWidths[c]);
    }
    for (int slot = 0; slot < oneKey::kEntryCount; ++slot)
        m_grid->SetTextMatrix(slot + 1, 0, QString::number(slot + 1));
}

void COneKeyDlg::RefreshOneKeyLists()
{
    m_lists = readOneKeyLists(RadioImage);
    fill(m_boxes[AnalogCallBox], m_lists.analogCalls);
    fill(m_boxes[DigitalCallBox], m_lists.digitalCalls);
    fill(m_boxes[MessageBox], m_lists.messages);
}

void COneKeyDlg::showRow(int slot)
{
    // Column 0 holds the slot number and is never rewritten here.
    for (int c = 1; c < kOneKeyColumns; ++c)
        m_grid->SetTextMatrix(slot + 1, c, oneKeyCellText(m_rows[std::size_t(slot)], c, m_lists));
}

QComboBox *COneKeyDlg::boxFor(int col, const OneKeyRow &row) const
{
    // Only an analog row uses the analog call and type boxes; a digital or free row uses the
    // digital ones.
    const bool analog = row.mode == oneKey::kAnalog;
    switch (col) {
    case 1: return m_boxes[ModeBox];
    case 2: return m_boxes[analog ? AnalogCallBox : DigitalCallBox];
    case 3: return m_boxes[analog ? AnalogTypeBox : DigitalTypeBox];
    case 4: return m_boxes[MessageBox];
    default: return nullptr;
    }
}

// col is passed by reference because oneKeyEditorChoices moves it to 1 for a free row, so only the
// mode can be set first. No editor opens when the column offers no choices, such as the message of
// a row that is not a digital message call.
QWidget *COneKeyDlg::beginEdit(int gridRow, int &col)
{
    const OneKeyRow &row = m_rows[std::size_t(gridRow - 1)];
    if (oneKeyEditorChoices(row, col, m_lists).empty())
        return nullptr;
    QComboBox *box = boxFor(col, row);
    // The entry of the cell's value; a cell shown empty starts from the first entry.
    const int index = box->findData(oneKeyCellValue(row, col));
    box->setCurrentIndex(index >= 0 ? index : 0);
    return box;
}

void COneKeyDlg::commitEdit(QWidget *editor, int gridRow, int col)
{
    auto *box = static_cast<QComboBox *>(editor);
    const int slot = gridRow - 1;
    // With nothing selected the value is -1. oneKeyCommit frees the slot for such a mode, turns
    // the list or message into 0, and keeps -1 as the call type.
    const int value = box->currentIndex() >= 0 ? box->currentData().toInt() : -1;
    m_rows[std::size_t(slot)] = oneKeyCommit(m_rows[std::size_t(slot)], col, value, m_lists);
    showRow(slot);
    // Clears the selection without signals so the shared box starts clean for the next cell.
    const QSignalBlocker blocker(box);
    box->setCurrentIndex(-1);
}

void COneKeyDlg::LoadFromImage()
{
    // Closes any open editor before the rows are reloaded or written, so it cannot commit into
    // them afterwards.
    m_editor->End();
    // The lists come first because LoadOneKeyRow checks each value against them.
    RefreshOneKeyLists();
    for (int slot = 0; slot < oneKey::kEntryCount; ++slot) {
        m_rows[std::size_t(slot)] = LoadOneKeyRow(RadioImage, slot, m_lists);
        showRow(slot);
    }
}

void COneKeyDlg::SaveToImage()
{
    m_editor->End();
    for (int slot = 0; slot < oneKey::kEntryCount; ++slot)
        SaveOneKeyRow(RadioImage, slot, m_rows[std::size_t(slot)]);
    // The mask is rebuilt from the bytes just written, so it follows the stored slots rather than
    // m_rows.
    UpdateMessageMask(RadioImage);
}
