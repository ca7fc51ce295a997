/*
 * Shows the inbox rows in a read-only grid and lets the user remove one row or all of them. The
 * variant's inbox rules supply the column titles, read the rows from RadioImage on load and write
 * m_rows back on save. The buttons change only m_rows, and they call the rules' clear hooks only
 * when a build supplies them.
 */
#include "signalling/dpmr/inbox/inbox_dlg.h"

#include "image/image.h"
#include "signalling/grid/grid_ctrl_ui.h"
#include "variants/variant.h"

#include <QPushButton>

CInboxDlg::CInboxDlg(QWidget *parent) : CDpmrGridPage(parent)
{
    m_clearCurrent = newButton(tr("Clear current"));
    m_clearAll = newButton(tr("Clear all"));
    // The leading empty title heads the grid's number column, ahead of the rules' own columns.
    setupReadOnlyGrid(QStringList{QString()} + variant().inboxRules().columns());
    connect(m_clearCurrent, &QPushButton::clicked, this, &CInboxDlg::OnClearCurrent);
    connect(m_clearAll, &QPushButton::clicked, this, &CInboxDlg::OnClearAll);
}

void CInboxDlg::LoadFromImage()
{
    m_rows = variant().inboxRules().load(RadioImage);
    showRows();
    fitColumns();
}

void CInboxDlg::SaveToImage() { variant().inboxRules().store(RadioImage, m_rows); }

void CInboxDlg::showRows()
{
    setEntryCount(int(m_rows.size()));
    for (int i = 0; i < int(m_rows.size()); ++i)
        setEntryCells(i, m_rows[std::size_t(i)].cells);
    const bool any = !m_rows.empty() || variant().inboxRules().buttonsAlwaysEnabled;
    m_clearCurrent->setEnabled(any);
    m_clearAll->setEnabled(any);
}

void CInboxDlg::OnClearCurrent()
{
    const int entry = focusEntry();
    if (entry < 0 || entry >= int(m_rows.size()))
        return;
    // The column is read before the erase so that focus can return to the same column on the
    // neighbouring row.
    const int col = grid()->GetFocusCell().col;
    if (const auto clearRow = variant().inboxRules().clearRow)
        clearRow(RadioImage, m_rows[std::size_t(entry)]);
    m_rows.erase(m_rows.begin() + entry);
    showRows();
    focusAfterDelete(entry + 1, col);
}

void CInboxDlg::OnClearAll()
{
    if (const auto clearAll = variant().inboxRules().clearAll)
        clearAll(RadioImage);
    m_rows.clear();
    showRows();
}
