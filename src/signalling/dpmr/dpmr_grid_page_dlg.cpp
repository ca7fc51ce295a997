/*
 * Builds the layout that the dPMR list tabs share: controls above, and the grid beside a column of
 * buttons. Grid row 0 is the header and column 0 holds the entry numbers, so entry e is row e + 1
 * in every helper here.
 */
#include "signalling/dpmr/dpmr_grid_page_dlg.h"

#include "signalling/grid/grid_ctrl_ui.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kRowHeight = 25;

} // namespace

CDpmrGridPage::CDpmrGridPage(QWidget *parent)
    : CBasePageDlg(parent), m_grid(new CGridCtrl(this)), m_top(new QVBoxLayout), m_buttons(new QVBoxLayout)
{
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(m_top);
    auto *row = new QHBoxLayout;
    row->addWidget(m_grid, 1);
    row->addLayout(m_buttons);
    // newButton inserts before this stretch, so buttons stack at the top in the order they were
    // created.
    m_buttons->addStretch(1);
    layout->addLayout(row, 1);
}

void CDpmrGridPage::setupGrid(const QStringList &titles)
{
    m_grid->SetDefaultRowHeight(kRowHeight);
    m_grid->SetColumnCount(int(titles.size()));
    m_grid->SetFixedRowCount(1);
    m_grid->SetFixedColumnCount(1);
    // Only the header row exists until setEntryCount is called.
    m_grid->SetRowCount(1);
    for (int c = 0; c < titles.size(); ++c)
        m_grid->SetItemText(0, c, titles[c]);
    m_grid->SetColumnWidth(0, 50);
}

void CDpmrGridPage::setEntryCount(int count)
{
    // One extra row for the header; for example, 3 entries give 4 rows, numbered 1 to 3.
    m_grid->SetRowCount(count + 1);
    for (int row = 1; row <= count; ++row)
        m_grid->SetItemText(row, 0, QString::number(row));
}

void CDpmrGridPage::setEntryCells(int entry, const QStringList &cells)
{
    for (int c = 0; c < cells.size(); ++c)
        m_grid->SetItemText(entry + 1, c + 1, cells[c]);
}

void CDpmrGridPage::setupReadOnlyGrid(const QStringList &titles)
{
    setupGrid(titles);
    m_grid->SetEditable(false);
    m_grid->SetFrameFocusCell(false);
    m_grid->horizontalHeader()->setStretchLastSection(true);
}

void CDpmrGridPage::fitColumns()
{
    m_grid->resizeColumnsToContents();
    m_grid->SetColumnWidth(0, 50);
}

int CDpmrGridPage::focusEntry() const
{
    const CCellID focus = m_grid->GetFocusCell();
    return focus.isValid() && focus.row >= 1 ? focus.row - 1 : -1;
}

void CDpmrGridPage::focusAfterDelete(int removedRow, int col)
{
    int row = removedRow;
    // When the last entry was removed, its row index no longer exists. For example, 3 entries with
    // row 3 deleted leave rows 0 to 2, so the focus goes to row 2.
    if (row >= m_grid->GetRowCount())
        row = removedRow - 1;
    // Only the header is left, so no cell keeps the focus.
    if (row < 1) {
        m_grid->SetFocusCell(-1, -1);
        return;
    }
    // The column is kept at 1 or more so the focus never lands on the number column.
    m_grid->SetFocusCell(row, std::max(col, 1));
    m_grid->EnsureVisible(row, std::max(col, 1));
}

void CDpmrGridPage::focusEntryCell(int entry, int col)
{
    m_grid->SetFocusCell(entry + 1, col);
    m_grid->EnsureVisible(entry + 1, col);
}

QPushButton *CDpmrGridPage::newButton(const QString &text)
{
    auto *button = new QPushButton(text, this);
    // Inserting at count() - 1 keeps the stretch last.
    m_buttons->insertWidget(m_buttons->count() - 1, button);
    return button;
}

void CDpmrGridPage::releaseGrid()
{
    // The callback is cleared before the cancel, so ending the edit cannot reach the page's rows.
    m_grid->endLabelEdit = nullptr;
    m_grid->CancelEditing();
}
