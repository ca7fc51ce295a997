/*
 * Edits the outbox rows in a two-column grid, where grid row r shows m_rows[r - 1]. Add, Delete
 * and Clear all change only m_rows. Every slot they take away is recorded in m_deleted so that the
 * store can clear references to those messages; each load or store starts m_deleted afresh. Each
 * button action first ends any open edit, so the typed text reaches m_rows before the rows move.
 */
#include "signalling/dpmr/outbox/outbox_dlg.h"

#include "image/image.h"
#include "signalling/dpmr/dpmr_layout.h"
#include "signalling/grid/grid_ctrl_ui.h"

#include <QHeaderView>
#include <QPushButton>

COutboxDlg::COutboxDlg(QWidget *parent) : CDpmrGridPage(parent)
{
    m_add = newButton(tr("Add"));
    m_insert = newButton(tr("Insert"));
    m_delete = newButton(tr("Delete"));
    m_clearAll = newButton(tr("Clear all"));
    setupGrid({tr("No."), tr("Content")});
    grid()->horizontalHeader()->setStretchLastSection(true);
    grid()->SetColumnTextLimit(kContentColumn, messages::kMessageBytes);
    grid()->SetColumnLimitInBytes(kContentColumn, true);
    grid()->SetFrameFocusCell(false);
    grid()->endLabelEdit = [this](int row, int col) { return OnEndEdit(row, col); };

    connect(m_add, &QPushButton::clicked, this, &COutboxDlg::OnAdd);
    connect(m_insert, &QPushButton::clicked, this, &COutboxDlg::OnInsert);
    connect(m_delete, &QPushButton::clicked, this, &COutboxDlg::OnDelete);
    connect(m_clearAll, &QPushButton::clicked, this, &COutboxDlg::OnClearAll);
}

void COutboxDlg::LoadFromImage()
{
    // The edit is cancelled, not ended, because ending it would commit text typed into the old
    // rows just before they are replaced.
    grid()->CancelEditing();
    m_rows = loadOutboxRows(RadioImage);
    m_deleted.clear();
    showRows();
}

void COutboxDlg::SaveToImage()
{
    grid()->EndEditing();
    storeOutbox(RadioImage, m_rows, m_deleted);
    m_deleted.clear();
}

void COutboxDlg::showRows()
{
    setEntryCount(int(m_rows.size()));
    for (int i = 0; i < int(m_rows.size()); ++i)
        grid()->SetItemText(i + 1, kContentColumn, m_rows[std::size_t(i)].text);
    UpdateButtons();
}

void COutboxDlg::UpdateButtons()
{
    const int count = int(m_rows.size());
    m_delete->setEnabled(count > 0);
    m_clearAll->setEnabled(count > 0);
    // Add and Insert stop at kOutboxCount rows, the point where newOutboxMessage can find no free
    // slot.
    m_add->setEnabled(count < messages::kOutboxCount);
    m_insert->setEnabled(count < messages::kOutboxCount);
}

void COutboxDlg::OnAdd()
{
    grid()->EndEditing();
    const std::optional<OutboxRow> row = newOutboxMessage(m_rows);
    if (!row)
        return;
    m_rows.push_back(*row);
    showRows();
    focusEntryCell(int(m_rows.size()) - 1, kContentColumn);
}

void COutboxDlg::OnDelete()
{
    grid()->EndEditing();
    const int entry = focusEntry();
    if (entry < 0)
        return;
    const int col = grid()->GetFocusCell().col;
    // The slot goes into m_deleted even if Add takes it again before the store.
    m_deleted.insert(m_rows[std::size_t(entry)].slot);
    m_rows.erase(m_rows.begin() + entry);
    showRows();
    focusAfterDelete(entry + 1, col);
}

void COutboxDlg::OnClearAll()
{
    grid()->EndEditing();
    for (const OutboxRow &row : m_rows)
        m_deleted.insert(row.slot);
    m_rows.clear();
    showRows();
}

int COutboxDlg::OnEndEdit(int row, int col)
{
    // Entry 0 sits in grid row 1, so only rows 1 to m_rows.size() are entries. Returning -1 leaves
    // m_rows as it was; 0 is returned once the new text is taken.
    if (col != kContentColumn || row < 1 || row > int(m_rows.size()))
        return -1;
    const std::optional<QString> text = outboxEdit(grid()->GetItemText(row, col));
    if (!text)
        return -1;
    m_rows[std::size_t(row - 1)].text = *text;
    return 0;
}
