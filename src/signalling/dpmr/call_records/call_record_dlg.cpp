/*
 * Shows the call records in a read-only grid and lets the user drop one entry or all of them.
 * m_rows is the page's only state. showRows redraws the grid from it after every change, and
 * SaveToImage writes all of it back.
 */
#include "signalling/dpmr/call_records/call_record_dlg.h"

#include "image/image.h"
#include "shell/message_box.h"
#include "signalling/grid/grid_ctrl_ui.h"

#include <QPushButton>

CCallRecordDlg::CCallRecordDlg(QWidget *parent) : CDpmrGridPage(parent)
{
    m_clearCurrent = newButton(tr("Clear current"));
    m_clearAll = newButton(tr("Clear all"));
    setupReadOnlyGrid({tr("No."), tr("Name"), tr("Type"), tr("Status"), tr("Related"), tr("Number")});
    connect(m_clearCurrent, &QPushButton::clicked, this, &CCallRecordDlg::OnClearCurrent);
    connect(m_clearAll, &QPushButton::clicked, this, &CCallRecordDlg::OnClearAll);
}

void CCallRecordDlg::LoadFromImage()
{
    m_rows = loadCallRecordRows(RadioImage);
    showRows();
    // Columns are fitted once the loaded texts are in the cells.
    fitColumns();
}

void CCallRecordDlg::SaveToImage() { storeCallRecords(RadioImage, m_rows); }

void CCallRecordDlg::showRows()
{
    setEntryCount(int(m_rows.size()));
    for (int i = 0; i < int(m_rows.size()); ++i)
        setEntryCells(i, m_rows[std::size_t(i)].cells);
}

void CCallRecordDlg::OnClearCurrent()
{
    // A negative entry means none has focus, so nothing is removed.
    const int entry = focusEntry();
    if (entry < 0)
        return;
    // The focused column is read before the erase so focus can return to the same column
    // afterwards.
    const int col = grid()->GetFocusCell().col;
    m_rows.erase(m_rows.begin() + entry);
    showRows();
    focusAfterDelete(entry + 1, col);
}

void CCallRecordDlg::OnClearAll()
{
    // Only a Yes answer clears the rows; No or closing the box leaves them unchanged.
    if (showMessage(this, tr("Confirm that you want to clear all data!"), QMessageBox::Yes | QMessageBox::No,
                    QMessageBox::Question, tr("Prompt"))
        != QMessageBox::Yes)
        return;
    m_rows.clear();
    showRows();
}
