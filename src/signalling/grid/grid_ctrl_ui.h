#pragma once

#include "signalling/grid/grid_column_rules.h"

#include <QPointer>
#include <QTableWidget>

#include <functional>

class GridCellDelegate;

// A grid cell by its row and column, the header row and the number column included; (-1, -1) is
// no cell.
struct CCellID
{
    int row = -1;
    int col = -1;
    bool isValid() const { return row >= 0 && col >= 0; }
    friend bool operator==(const CCellID &, const CCellID &) = default;
};

// The grid of the dPMR list pages. Cells are addressed as the pages address them: row 0 is the
// fixed header row and column 0 the fixed number column, so the first entry is row 1 and the
// entries are rows - 1. The header row is the table's header; the number column is an ordinary
// column that cannot be selected or edited.
//
// Each column carries its edit rules (GridColumnRules): a text limit, the characters that may
// enter it and, for a drop-down column, its options. An edit starts by a double click, a click on
// the focus cell, Enter, F2, a typed character or a paste, and the in-place editor keeps to the
// column's rules on every way text enters it. When an edit changed a cell's text, the page's
// endLabelEdit runs with the new text already in the cell; an answer below 0 puts the old text
// back. EndEditing() ends an open edit the same way and is the first thing a page's store calls.
class CGridCtrl : public QTableWidget
{
    Q_OBJECT
public:
    // The state bit that makes one cell read-only.
    static constexpr unsigned GVIS_READONLY = 0x08;

    explicit CGridCtrl(QWidget *parent = nullptr);
    ~CGridCtrl() override;

    // Counts include the fixed row and column. A fixed count is 0 or 1.
    bool SetRowCount(int rows);
    int GetRowCount() const;
    bool SetColumnCount(int cols);
    int GetColumnCount() const;
    bool SetFixedRowCount(int rows);
    int GetFixedRowCount() const { return m_fixedRows; }
    bool SetFixedColumnCount(int cols);
    // Height of every row, the header row included.
    void SetDefaultRowHeight(int pixels);
    bool SetColumnWidth(int col, int pixels);

    bool SetItemText(int row, int col, const QString &text);
    QString GetItemText(int row, int col) const;
    // One number per cell; 0 for a cell without one or no cell. A row's number names the record it
    // shows: the row stays current and selected by it when the page reloads.
    bool SetItemData(int row, int col, int data);
    int GetItemData(int row, int col) const;
    bool SetItemState(int row, int col, unsigned state);
    unsigned GetItemState(int row, int col) const;

    // The whole grid editable or read-only.
    void SetEditable(bool editable);
    // Whether the focus cell is framed.
    void SetFrameFocusCell(bool frame);
    bool GetFrameFocusCell() const { return m_frameFocusCell; }

    // Inserts a row before row, or appends it for -1; returns its index (-1 when row is invalid).
    int InsertRow(const QString &heading, int row = -1);
    bool DeleteRow(int row);
    // No cells, rows or columns at all; the column rules go too.
    void DeleteAllItems();

    CCellID GetFocusCell() const;
    void SetFocusCell(int row, int col);
    void EnsureVisible(int row, int col);
    bool IsValid(int row, int col) const;
    bool IsCellFixed(int row, int col) const;

    // ---- Column rules
    int GetColumnType(int col) const { return m_rules.GetColumnType(col); }
    bool SetColumnType(int col, int type) { return m_rules.SetColumnType(col, type); }
    const QStringList *GetColumnOptions(int col) const { return m_rules.GetColumnOptions(col); }
    bool SetColumnOptions(int col, const QStringList &options) { return m_rules.SetColumnOptions(col, options); }
    int GetColumnTextLimit(int col) const { return m_rules.GetColumnTextLimit(col); }
    bool SetColumnTextLimit(int col, int limit) { return m_rules.SetColumnTextLimit(col, limit); }
    QString GetColumnValidChars(int col) const { return m_rules.GetColumnValidChars(col); }
    bool SetColumnValidChars(int col, const QString &chars) { return m_rules.SetColumnValidChars(col, chars); }
    // The column's limit counts bytes of the build's code page, as a name field of the image does.
    bool SetColumnLimitInBytes(int col, bool bytes) { return m_rules.SetColumnLimitInBytes(col, bytes); }
    const GridColumnRules &columnRules() const { return m_rules; }

    // ---- Editing
    // Opens the in-place editor on a cell (false when the cell is not editable).
    bool EditCell(int row, int col);
    // Ends an open edit as losing the focus does: the text is committed through endLabelEdit.
    void EndEditing();
    // Closes an open editor without committing it (the page is about to show other data).
    void CancelEditing();
    // The open in-place editor (a QLineEdit, or a QComboBox in a drop-down column); null when none.
    QWidget *inPlaceEditor() const;
    CCellID editCell() const { return m_editCell; }

    // Runs after an edit changed a cell's text, the new text already in the cell; below 0 the old
    // text comes back.
    std::function<int(int row, int col)> endLabelEdit;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;

private:
    friend class GridCellDelegate;
    // The commit of an in-place editor's text into (row, col).
    void commitCellText(int row, int col, const QString &text);
    int tableRow(int row) const { return row - m_fixedRows; }
    QTableWidgetItem *cell(int row, int col) const;
    void initRow(int tableRowIndex);
    void applyEditTriggers();

    GridColumnRules m_rules;
    GridCellDelegate *m_delegate;
    int m_fixedRows = 0;
    int m_fixedCols = 0;
    int m_rowHeight = 25;
    bool m_editable = true;
    bool m_frameFocusCell = true;
    bool m_committing = false;
    CCellID m_editCell;
};
