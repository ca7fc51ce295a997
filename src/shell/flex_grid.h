#pragma once

#include <QRect>
#include <QRgb>
#include <QString>
#include <QTableWidget>

#include <vector>

// A cell colour: a QRgb value (qRgb() keeps alpha 0xFF, so black is not 0); 0 means the grid's default.
using FlexColor = QRgb;

// The table grid of the channel list, the frequency range dialog, the One Key, DTMF and 2-tone pages.
// Row 0 and column 0 are fixed (headers and row labels) and always visible; cells are addressed as
// (row, col) including them, so the first editable cell is (1, 1). Sizes and positions are in twips,
// as the pages lay their tables out in them; cellRect()/cellRectIn() give the same places in pixels.
// The pages place their own editors over the current cell; the grid itself never edits.
class CFlexGrid : public QTableWidget
{
    Q_OBJECT
public:
    explicit CFlexGrid(QWidget *parent = nullptr);

    // Size including the fixed row and column (at least 2 x 2).
    void SetRows(int rows);
    int GetRows() const;
    void SetCols(int cols);
    int GetCols() const;

    // Twips; column 0 and row 0 are the fixed label column and header row.
    void SetColWidth(int col, int twips);
    int GetColWidth(int col) const;
    void SetRowHeight(int row, int twips);
    int GetRowHeight(int row) const;

    // 0..8 as left/centre/right x top/centre/bottom (3 x column + row); 4 is centred.
    void SetColAlignment(int col, int alignment);
    int GetColAlignment(int col) const;

    // The frame around the current cell while the grid has the focus: 0 none, 1 light, 2 heavy.
    void SetFocusRect(int focusRect);
    int GetFocusRect() const;
    // A click in column 0 selects the whole row.
    void SetAllowBigSelection(bool allow);
    bool GetAllowBigSelection() const;

    QString GetTextMatrix(int row, int col) const;
    void SetTextMatrix(int row, int col, const QString &text);

    // The current cell; never a fixed one. Setting it fires LeaveCell/EnterCell like a click does.
    int GetRow() const;
    void SetRow(int row);
    int GetCol() const;
    void SetCol(int col);
    void setCurrentFlexCell(int row, int col);

    // Text of the current cell.
    QString GetText() const;
    void SetText(const QString &text);

    // First visible non-fixed row.
    int GetTopRow() const;
    void SetTopRow(int row);

    // Geometry of the current cell in twips, from the grid window's top-left.
    int GetCellLeft() const;
    int GetCellTop() const;
    int GetCellWidth() const;
    int GetCellHeight() const;
    // Origin of a (visible) column or row in twips, from the grid window's top-left.
    int GetColPos(int col) const;
    int GetRowPos(int row) const;

    // Cell under the pointer at the last mouse press or move; -1 when none.
    int GetMouseCol() const;
    int GetMouseRow() const;

    // 0 never show the selection, 1 always, 2 only while the grid has the focus. The current cell
    // itself is never filled with the selection colour, only the other selected cells.
    void SetHighLight(int highLight);
    int GetHighLight() const;
    // Whether the cell at index is drawn filled as selected when it is selected.
    bool showsSelectionAt(const QModelIndex &index) const;

    // Colours of the current cell; they stay with the cell. 0 = the grid's default.
    void SetCellBackColor(FlexColor color);
    FlexColor GetCellBackColor() const;
    void SetCellForeColor(FlexColor color);
    FlexColor GetCellForeColor() const;

    // FALSE around a bulk fill so the grid paints once.
    void SetRedraw(bool redraw);
    bool GetRedraw() const;

    // Pixel rectangle of a cell in the grid's own coordinates, as currently scrolled.
    QRect cellRect(int row, int col) const;
    // The same rectangle in the coordinates of an ancestor (the page that owns the editors); an
    // editor placed there must be raise()d above the grid.
    QRect cellRectIn(const QWidget *ancestor, int row, int col) const;
    QRect currentCellRectIn(const QWidget *ancestor) const { return cellRectIn(ancestor, GetRow(), GetCol()); }

    // Queues a key press for the grid, as a typed key would move the current cell.
    void postKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    // Twips per pixel of this grid's screen (1440 / logical pixels per inch).
    int twipsPerPixelX() const;
    int twipsPerPixelY() const;

signals:
    // button: 1 left, 2 right, 4 middle; shift: 1 Shift, 2 Ctrl, 4 Alt; x, y in twips from the grid's top-left.
    // By the time it fires, a left press on a cell has made that cell current.
    void MouseDown(int button, int shift, int x, int y);
    // Fired after the current cell changed; GetRow/GetCol name the new cell.
    void EnterCell();
    // Fired before the current cell changes; GetRow/GetCol still name the old cell.
    void LeaveCell();
    void Scroll();

protected:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyboardSearch(const QString &search) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QTableWidgetItem *cellItem(int row, int col);
    const QTableWidgetItem *cellItem(int row, int col) const;
    void applyAlignment(QTableWidgetItem *item, int col) const;
    void trackMouse(int row, int col);
    int flexButton(Qt::MouseButton button) const;
    int flexShift(Qt::KeyboardModifiers modifiers) const;
    void emitMouseDown(const QMouseEvent *event, const QWidget *source);
    QRect pixelRect(int row, int col) const;

    std::vector<int> m_colAlignment;
    QString m_cornerText;
    int m_row = 1;
    int m_col = 1;
    int m_mouseRow = -1;
    int m_mouseCol = -1;
    int m_highLight = 1;
    int m_focusRect = 1;
    bool m_allowBigSelection = true;
    bool m_redraw = true;
};
