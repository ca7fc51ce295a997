#pragma once

#include "shell/base_form_view.h"

#include <QStringList>

class CGridCtrl;
class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

// What the list tabs of the dPMR page share: a grid with a header row and a numbered first
// column, rows 25 pixels high, and a column of buttons beside it.
class CDpmrGridPage : public CBasePageDlg
{
    Q_OBJECT
public:
    CGridCtrl *grid() const { return m_grid; }

protected:
    explicit CDpmrGridPage(QWidget *parent = nullptr);

    // The grid's columns by their titles, the number column's first.
    void setupGrid(const QStringList &titles);
    // The grid shows count entries, numbered 1..count; their cells are the caller's to fill.
    void setEntryCount(int count);
    // Fills entry's cells, from column 1 on.
    void setEntryCells(int entry, const QStringList &cells);
    // For the read-only lists (call records, inbox): the grid takes no edits and no frame, its
    // last column fills the width, and after a load the columns fit their texts.
    void setupReadOnlyGrid(const QStringList &titles);
    void fitColumns();
    // The entry (0-based) of the focus cell; -1 when no cell has the focus.
    int focusEntry() const;
    // After the focus row was removed: the focus stays on its row index while that row exists,
    // else goes to the row above (never the header row), which is scrolled into view.
    void focusAfterDelete(int removedRow, int col);
    // Makes entry's row the focus cell (in col) and scrolls it into view.
    void focusEntryCell(int entry, int col);

    QPushButton *newButton(const QString &text);
    // For the destructor of a page with an end-of-edit rule: its rows go before the grid does,
    // so an edit still open is dropped rather than committed into them.
    void releaseGrid();
    // Where a page puts controls above the grid.
    QVBoxLayout *topLayout() const { return m_top; }

private:
    CGridCtrl *m_grid;
    QVBoxLayout *m_top;
    QVBoxLayout *m_buttons;
};
