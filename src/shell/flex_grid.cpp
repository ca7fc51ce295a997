/*
 * CFlexGrid turns a QTableWidget into a grid whose row 0 and column 0 are fixed cells. Row 0 lives
 * in the horizontal header items, column 0 in the vertical header items, and cell (0, 0) is the
 * corner button, painted in the headers' style. Public row and column numbers count the fixed
 * ones, so a data cell (r, c) is table cell (r-1, c-1). Sizes and positions are passed in twips
 * and converted through the logical DPI. The grid keeps its own current row and column, updated in
 * currentChanged. It reports EnterCell, LeaveCell, Scroll and MouseDown signals. FlexHeader and
 * FlexDelegate supply the page-set header thickness and the drawing of the selection and the focus
 * frame.
 */
#include "shell/flex_grid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

// The raw colour a page set, kept beside the brush so that it reads back exactly as set.
constexpr int kFlexBackRole = Qt::UserRole + 1;
constexpr int kFlexForeRole = Qt::UserRole + 2;

// A header whose thickness the page sets (the fixed column's width, the fixed row's height),
// instead of growing to fit its labels.
class FlexHeader : public QHeaderView
{
public:
    FlexHeader(Qt::Orientation orientation, QWidget *parent) : QHeaderView(orientation, parent) {}

    // Callers also call updateGeometries so that the viewport moves to the new thickness.
    void setFixedExtent(int px)
    {
        m_extent = px;
        updateGeometry();
    }
    // The look of a section of this header, for the corner cell drawn beside it.
    void initSectionOption(QStyleOptionHeader *option) const { initStyleOption(option); }

    // An extent of -1 means unset; Qt's own hint then supplies the thickness, its height for the
    // horizontal header and its width for the vertical one.
    int extent() const
    {
        if (m_extent >= 0)
            return m_extent;
        const QSize hint = QHeaderView::sizeHint();
        return orientation() == Qt::Horizontal ? hint.height() : hint.width();
    }
    // Only the thickness is overridden; the length along the sections stays Qt's.
    QSize sizeHint() const override
    {
        QSize hint = QHeaderView::sizeHint();
        if (m_extent >= 0) {
            if (orientation() == Qt::Horizontal)
                hint.setHeight(m_extent);
            else
                hint.setWidth(m_extent);
        }
        return hint;
    }

private:
    int m_extent = -1;
};

// Draws the selection and the focus frame as the grid's HighLight and FocusRect say. The current
// cell never shows the selection fill: it keeps its own colours (a page colours its text), and the
// fill is for the other cells of a selected row or column.
class FlexDelegate : public QStyledItemDelegate
{
public:
    explicit FlexDelegate(CFlexGrid *grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem cell = option;
        // Cells that are selected but must not show it lose the selected state before the base
        // paint runs.
        if ((option.state & QStyle::State_Selected) && !m_grid->showsSelectionAt(index)) {
            cell.state &= ~QStyle::State_Selected;
            // Some styles fill a selected cell's panel before the delegate draws; the grid's own
            // background goes back over it.
            const QPalette::ColorGroup group = !(option.state & QStyle::State_Enabled) ? QPalette::Disabled
                                             : (option.state & QStyle::State_Active)    ? QPalette::Normal
                                                                                          : QPalette::Inactive;
            painter->fillRect(option.rect, option.palette.brush(group, QPalette::Base));
        }
        // The focus frame is drawn here, not by the style: some styles tint the whole cell for it.
        const bool focusFrame = (cell.state & QStyle::State_HasFocus) && m_grid->GetFocusRect() != 0;
        cell.state &= ~QStyle::State_HasFocus;
        QStyledItemDelegate::paint(painter, cell, index);
        if (focusFrame) {
            // FocusRect 1 is a light dotted frame, 2 a heavy one.
            const bool heavy = m_grid->GetFocusRect() == 2;
            painter->save();
            QPen pen(option.palette.color(QPalette::Text), heavy ? 2 : 1, heavy ? Qt::SolidLine : Qt::DotLine);
            painter->setPen(pen);
            painter->setBrush(Qt::NoBrush);
            // A 1-px outline covers one pixel past the right and bottom of its rectangle. In a
            // 50-px cell at x 0, adjusted(1,1,-2,-2) gives x 1, width 47, and the line spans
            // pixels 1 to 48, one pixel inside each edge.
            painter->drawRect(heavy ? option.rect.adjusted(1, 1, -1, -1) : option.rect.adjusted(1, 1, -2, -2));
            painter->restore();
        }
    }

private:
    CFlexGrid *m_grid;
};

// An alignment of 0 to 8 picks the horizontal part by /3 and the vertical part by %3. For example,
// 4 gives HCenter|VCenter and 7 gives Right|VCenter. Anything else, including the 9 that SetCols
// stores by default, gives Left|VCenter.
Qt::Alignment flexAlignment(int alignment)
{
    if (alignment < 0 || alignment > 8)
        return Qt::AlignLeft | Qt::AlignVCenter;
    static constexpr Qt::AlignmentFlag horizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    static constexpr Qt::AlignmentFlag vertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    return horizontal[alignment / 3] | vertical[alignment % 3];
}

// The cast relies on the constructor having installed a FlexHeader for both headers.
FlexHeader *flexHeader(QHeaderView *header) { return static_cast<FlexHeader *>(header); }

QAbstractButton *cornerButton(const QTableView *view)
{
    // Takes the view's first direct child button. Callers check for null before using it.
    return view->findChild<QAbstractButton *>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

CFlexGrid::CFlexGrid(QWidget *parent) : QTableWidget(parent)
{
    // The headers are replaced first, so every header setting below applies to the FlexHeaders.
    setHorizontalHeader(new FlexHeader(Qt::Horizontal, this));
    setVerticalHeader(new FlexHeader(Qt::Vertical, this));
    setItemDelegate(new FlexDelegate(this));

    // The pages edit through their own editors over the cell; typing never edits or searches here.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    // Tracking reports moves with no button held, which keeps GetMouseRow and GetMouseCol current.
    setMouseTracking(true);

    for (QHeaderView *header : {horizontalHeader(), verticalHeader()}) {
        header->setSectionResizeMode(QHeaderView::Fixed);
        header->setSectionsClickable(false);
        header->setHighlightSections(false);
        header->setMinimumSectionSize(1);
        header->setMouseTracking(true);
        header->viewport()->setMouseTracking(true);
        // The header viewports are filtered so that moves and clicks on fixed cells are tracked
        // and reported; the corner is filtered so that it can be painted.
        header->viewport()->installEventFilter(this);
    }
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    if (QAbstractButton *corner = cornerButton(this))
        corner->installEventFilter(this);

    // Emitted for every value change, including one made in code such as SetTopRow.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { emit Scroll(); });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { emit Scroll(); });
}

// Gives the twips per pixel as 1440 divided by the DPI, rounded down and at least 1. 96 dpi gives
// 15 and 144 dpi gives 10; 110 dpi gives 13, so conversions there lose a little on each round
// trip.
int CFlexGrid::twipsPerPixelX() const { return std::max(1, 1440 / std::max(1, logicalDpiX())); }
int CFlexGrid::twipsPerPixelY() const { return std::max(1, 1440 / std::max(1, logicalDpiY())); }

// The count includes the fixed row: SetRows(5) makes four table rows and GetRows returns 5. A
// count of 1 or less leaves no data rows. Label items are created only for rows that are added.
void CFlexGrid::SetRows(int rows)
{
    const int old = rowCount();
    setRowCount(std::max(1, rows) - 1);
    // Without an item a header shows its section number; the fixed column starts blank.
    for (int r = old; r < rowCount(); ++r) {
        auto *label = new QTableWidgetItem;
        applyAlignment(label, 0);
        setVerticalHeaderItem(r, label);
    }
    // The upper bound of at least 1 keeps m_row at 1 even when the grid is empty.
    m_row = std::clamp(m_row, 1, std::max(1, rowCount()));
    // When the grid gains its first data cell, that cell becomes current, and currentChanged then
    // emits EnterCell.
    if (!currentIndex().isValid() && rowCount() > 0 && columnCount() > 0)
        setCurrentCell(m_row - 1, m_col - 1);
}

int CFlexGrid::GetRows() const { return rowCount() + 1; }

void CFlexGrid::SetCols(int cols)
{
    const int old = columnCount();
    setColumnCount(std::max(1, cols) - 1);
    // Holds one entry per column plus index 0 for the fixed column. New entries get 9, which
    // flexAlignment treats as its Left|VCenter default.
    m_colAlignment.resize(columnCount() + 1, 9);
    for (int c = old; c < columnCount(); ++c) {
        auto *header = new QTableWidgetItem;
        applyAlignment(header, c + 1);
        setHorizontalHeaderItem(c, header);
    }
    m_col = std::clamp(m_col, 1, std::max(1, columnCount()));
    if (!currentIndex().isValid() && rowCount() > 0 && columnCount() > 0)
        setCurrentCell(m_row - 1, m_col - 1);
}

int CFlexGrid::GetCols() const { return columnCount() + 1; }

void CFlexGrid::SetColWidth(int col, int twips)
{
    // Negative twips count as 0. At 15 twips per pixel, 1500 twips gives 100 px and reads back as
    // 1500; 1000 twips gives 66 px and reads back as 990.
    const int px = std::max(0, twips) / twipsPerPixelX();
    if (col == 0) {
        // The fixed column is the vertical header, so its width is that header's thickness.
        flexHeader(verticalHeader())->setFixedExtent(px);
        updateGeometries();
    } else if (col > 0 && col <= columnCount()) {
        // A column number out of range is ignored without any error.
        setColumnWidth(col - 1, px);
    }
}

int CFlexGrid::GetColWidth(int col) const
{
    if (col == 0)
        return flexHeader(verticalHeader())->extent() * twipsPerPixelX();
    if (col > 0 && col <= columnCount())
        return columnWidth(col - 1) * twipsPerPixelX();
    return 0;
}

void CFlexGrid::SetRowHeight(int row, int twips)
{
    const int px = std::max(0, twips) / twipsPerPixelY();
    if (row == 0) {
        // The fixed row is the horizontal header, so its height is that header's thickness.
        flexHeader(horizontalHeader())->setFixedExtent(px);
        updateGeometries();
    } else if (row > 0 && row <= rowCount()) {
        setRowHeight(row - 1, px);
    }
}

int CFlexGrid::GetRowHeight(int row) const
{
    if (row == 0)
        return flexHeader(horizontalHeader())->extent() * twipsPerPixelY();
    if (row > 0 && row <= rowCount())
        return rowHeight(row - 1) * twipsPerPixelY();
    return 0;
}

void CFlexGrid::SetColAlignment(int col, int alignment)
{
    if (col < 0 || col > columnCount())
        return;
    // Column 0 restyles the row labels and repaints the corner. Any other column restyles its
    // header and only the items that already exist. Cells created later pick up the alignment in
    // cellItem.
    m_colAlignment[col] = alignment;
    if (col == 0) {
        for (int r = 0; r < rowCount(); ++r)
            if (QTableWidgetItem *label = verticalHeaderItem(r))
                applyAlignment(label, 0);
        if (QAbstractButton *corner = cornerButton(this))
            corner->update();
        return;
    }
    if (QTableWidgetItem *header = horizontalHeaderItem(col - 1))
        applyAlignment(header, col);
    for (int r = 0; r < rowCount(); ++r)
        if (QTableWidgetItem *cell = item(r, col - 1))
            applyAlignment(cell, col);
}

int CFlexGrid::GetColAlignment(int col) const
{
    return col >= 0 && col < int(m_colAlignment.size()) ? m_colAlignment[col] : 9;
}

void CFlexGrid::applyAlignment(QTableWidgetItem *item, int col) const
{
    item->setTextAlignment(flexAlignment(GetColAlignment(col)));
}

void CFlexGrid::SetFocusRect(int focusRect)
{
    m_focusRect = focusRect;
    viewport()->update();
}

int CFlexGrid::GetFocusRect() const { return m_focusRect; }

void CFlexGrid::SetAllowBigSelection(bool allow) { m_allowBigSelection = allow; }
bool CFlexGrid::GetAllowBigSelection() const { return m_allowBigSelection; }

// Creates a missing item on demand so that setters can give text or colour to a cell that was
// never touched. The const overload creates nothing, so getters on such a cell return empty text
// or 0.
QTableWidgetItem *CFlexGrid::cellItem(int row, int col)
{
    if (row < 1 || row > rowCount() || col < 1 || col > columnCount())
        return nullptr;
    QTableWidgetItem *cell = item(row - 1, col - 1);
    if (!cell) {
        cell = new QTableWidgetItem;
        applyAlignment(cell, col);
        setItem(row - 1, col - 1, cell);
    }
    return cell;
}

const QTableWidgetItem *CFlexGrid::cellItem(int row, int col) const
{
    if (row < 1 || row > rowCount() || col < 1 || col > columnCount())
        return nullptr;
    return item(row - 1, col - 1);
}

QString CFlexGrid::GetTextMatrix(int row, int col) const
{
    // The corner button has no item, so the text of cell (0, 0) is kept in m_cornerText.
    if (row == 0 && col == 0)
        return m_cornerText;
    if (row == 0) {
        const QTableWidgetItem *header = col <= columnCount() ? horizontalHeaderItem(col - 1) : nullptr;
        return header ? header->text() : QString();
    }
    if (col == 0) {
        const QTableWidgetItem *label = row <= rowCount() ? verticalHeaderItem(row - 1) : nullptr;
        return label ? label->text() : QString();
    }
    const QTableWidgetItem *cell = cellItem(row, col);
    return cell ? cell->text() : QString();
}

void CFlexGrid::SetTextMatrix(int row, int col, const QString &text)
{
    if (row == 0 && col == 0) {
        m_cornerText = text;
        if (QAbstractButton *corner = cornerButton(this))
            corner->update();
    } else if (row == 0) {
        // SetRows and SetCols create a header item for every index they add, so the item exists
        // for any index in range.
        if (col > 0 && col <= columnCount())
            horizontalHeaderItem(col - 1)->setText(text);
    } else if (col == 0) {
        if (row > 0 && row <= rowCount())
            verticalHeaderItem(row - 1)->setText(text);
    } else if (QTableWidgetItem *cell = cellItem(row, col)) {
        cell->setText(text);
    }
}

int CFlexGrid::GetRow() const { return m_row; }
int CFlexGrid::GetCol() const { return m_col; }
void CFlexGrid::SetRow(int row) { setCurrentFlexCell(row, m_col); }
void CFlexGrid::SetCol(int col) { setCurrentFlexCell(m_row, col); }

// Numbers out of range are ignored. m_row and m_col change only in currentChanged, once Qt reports
// the new current index.
void CFlexGrid::setCurrentFlexCell(int row, int col)
{
    if (row < 1 || row > rowCount() || col < 1 || col > columnCount())
        return;
    setCurrentCell(row - 1, col - 1);
}

void CFlexGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableWidget::currentChanged(current, previous);
    // When the current index turns invalid, for example as the grid empties, m_row and m_col keep
    // their last values and no signal is sent.
    if (!current.isValid())
        return;
    // LeaveCell is sent before m_row and m_col change, so its handlers still see the old cell
    // through GetRow, GetCol and GetText.
    if (previous.isValid())
        emit LeaveCell();
    m_row = current.row() + 1;
    m_col = current.column() + 1;
    emit EnterCell();
}

QString CFlexGrid::GetText() const { return GetTextMatrix(m_row, m_col); }
void CFlexGrid::SetText(const QString &text) { SetTextMatrix(m_row, m_col, text); }

int CFlexGrid::GetTopRow() const
{
    // rowAt(0) is the first visible table row, or -1 when there are no rows, in which case the
    // result is 1.
    const int top = rowAt(0);
    return top < 0 ? 1 : top + 1;
}

void CFlexGrid::SetTopRow(int row)
{
    if (row < 1 || row > rowCount())
        return;
    // The scroll mode is per item, so the scroll bar's value is the index of the top row.
    verticalScrollBar()->setValue(row - 1);
}

// Returns coordinates in the grid widget's own frame: viewport positions are shifted by the
// viewport's offset, and fixed cells use their header's geometry. An axis out of range gives 0 for
// both its position and its size.
QRect CFlexGrid::pixelRect(int row, int col) const
{
    const QRect view = viewport()->geometry();
    int x = 0;
    int w = 0;
    if (col == 0) {
        x = verticalHeader()->geometry().x();
        w = verticalHeader()->width();
    } else if (col > 0 && col <= columnCount()) {
        x = view.x() + columnViewportPosition(col - 1);
        w = columnWidth(col - 1);
    }
    int y = 0;
    int h = 0;
    if (row == 0) {
        y = horizontalHeader()->geometry().y();
        h = horizontalHeader()->height();
    } else if (row > 0 && row <= rowCount()) {
        y = view.y() + rowViewportPosition(row - 1);
        h = rowHeight(row - 1);
    }
    return QRect(x, y, w, h);
}

QRect CFlexGrid::cellRect(int row, int col) const { return pixelRect(row, col); }

QRect CFlexGrid::cellRectIn(const QWidget *ancestor, int row, int col) const
{
    const QRect rect = pixelRect(row, col);
    if (!ancestor || ancestor == this)
        return rect;
    // mapTo needs a real ancestor; any other widget is reached through global coordinates.
    const QPoint origin = ancestor->isAncestorOf(this) ? mapTo(ancestor, rect.topLeft())
                                                       : ancestor->mapFromGlobal(mapToGlobal(rect.topLeft()));
    return QRect(origin, rect.size());
}

int CFlexGrid::GetCellLeft() const { return pixelRect(m_row, m_col).x() * twipsPerPixelX(); }
int CFlexGrid::GetCellTop() const { return pixelRect(m_row, m_col).y() * twipsPerPixelY(); }
int CFlexGrid::GetCellWidth() const { return pixelRect(m_row, m_col).width() * twipsPerPixelX(); }
int CFlexGrid::GetCellHeight() const { return pixelRect(m_row, m_col).height() * twipsPerPixelY(); }
// Row 1 is used only to compute the x of the column; GetRowPos below uses column 1 the same way
// for the y of the row.
int CFlexGrid::GetColPos(int col) const { return pixelRect(1, col).x() * twipsPerPixelX(); }
int CFlexGrid::GetRowPos(int row) const { return pixelRect(row, 1).y() * twipsPerPixelY(); }

int CFlexGrid::GetMouseCol() const { return m_mouseCol; }
int CFlexGrid::GetMouseRow() const { return m_mouseRow; }

void CFlexGrid::SetHighLight(int highLight)
{
    m_highLight = highLight;
    viewport()->update();
}

int CFlexGrid::GetHighLight() const { return m_highLight; }

// The current cell never shows the selection. HighLight 1 shows it always, 2 only while the grid
// has the focus, and any other value never.
bool CFlexGrid::showsSelectionAt(const QModelIndex &index) const
{
    if (index == currentIndex())
        return false;
    return m_highLight == 1 || (m_highLight == 2 && hasFocus());
}

void CFlexGrid::SetCellBackColor(FlexColor color)
{
    QTableWidgetItem *cell = cellItem(m_row, m_col);
    if (!cell)
        return;
    // Colour 0 clears both roles, so the cell falls back to the grid's palette and reads back as
    // 0.
    cell->setData(kFlexBackRole, color ? QVariant(color) : QVariant());
    cell->setData(Qt::BackgroundRole, color ? QVariant(QBrush(QColor::fromRgb(color))) : QVariant());
}

FlexColor CFlexGrid::GetCellBackColor() const
{
    const QTableWidgetItem *cell = cellItem(m_row, m_col);
    // A cell with no colour has an invalid variant there, which converts to 0.
    return cell ? cell->data(kFlexBackRole).toUInt() : 0;
}

void CFlexGrid::SetCellForeColor(FlexColor color)
{
    QTableWidgetItem *cell = cellItem(m_row, m_col);
    if (!cell)
        return;
    cell->setData(kFlexForeRole, color ? QVariant(color) : QVariant());
    cell->setData(Qt::ForegroundRole, color ? QVariant(QBrush(QColor::fromRgb(color))) : QVariant());
}

FlexColor CFlexGrid::GetCellForeColor() const
{
    const QTableWidgetItem *cell = cellItem(m_row, m_col);
    return cell ? cell->data(kFlexForeRole).toUInt() : 0;
}

void CFlexGrid::SetRedraw(bool redraw)
{
    m_redraw = redraw;
    // While redraw is off, painting is suspended so a page can fill many cells at once; turning it
    // back on repaints the viewport once.
    setUpdatesEnabled(redraw);
    if (redraw)
        viewport()->update();
}

bool CFlexGrid::GetRedraw() const { return m_redraw; }

void CFlexGrid::postKey(int key, Qt::KeyboardModifiers modifiers)
{
    // Posting rather than sending runs the key press from the event loop after the caller returns.
    QCoreApplication::postEvent(this, new QKeyEvent(QEvent::KeyPress, key, modifiers));
}

void CFlexGrid::trackMouse(int row, int col)
{
    m_mouseRow = row;
    m_mouseCol = col;
}

// Buttons are coded 1 for left, 2 for right and 4 for middle. flexShift below ORs 1 for Shift, 2
// for Ctrl and 4 for Alt, so Ctrl+Shift gives 3.
int CFlexGrid::flexButton(Qt::MouseButton button) const
{
    switch (button) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

int CFlexGrid::flexShift(Qt::KeyboardModifiers modifiers) const
{
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0)
         | (modifiers & Qt::AltModifier ? 4 : 0);
}

void CFlexGrid::emitMouseDown(const QMouseEvent *event, const QWidget *source)
{
    // The point is mapped from the widget that received the click into the grid's frame, then
    // converted to twips. At 96 dpi, the point (10, 20) is reported as (150, 300).
    const QPoint at = source->mapTo(this, event->position().toPoint());
    emit MouseDown(flexButton(event->button()), flexShift(event->modifiers()), at.x() * twipsPerPixelX(),
                   at.y() * twipsPerPixelY());
}

void CFlexGrid::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    const int row = rowAt(at.y());
    const int col = columnAt(at.x());
    // Outside any cell the tracked row or column is -1.
    trackMouse(row < 0 ? -1 : row + 1, col < 0 ? -1 : col + 1);
    QTableWidget::mousePressEvent(event);
    // Sent after the base handler, so MouseDown handlers already see the clicked cell as current.
    emitMouseDown(event, viewport());
}

void CFlexGrid::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    const int row = rowAt(at.y());
    const int col = columnAt(at.x());
    trackMouse(row < 0 ? -1 : row + 1, col < 0 ? -1 : col + 1);
    QTableWidget::mouseMoveEvent(event);
}

// Left empty so that typed letters never move the current cell.
void CFlexGrid::keyboardSearch(const QString &) {}

void CFlexGrid::focusInEvent(QFocusEvent *event)
{
    QTableWidget::focusInEvent(event);
    // A selection shown only with the focus appears and disappears with it.
    if (m_highLight == 2)
        viewport()->update();
}

void CFlexGrid::focusOutEvent(QFocusEvent *event)
{
    QTableWidget::focusOutEvent(event);
    if (m_highLight == 2)
        viewport()->update();
}

bool CFlexGrid::eventFilter(QObject *watched, QEvent *event)
{
    QAbstractButton *corner = cornerButton(this);
    // Returning true skips the button's own painting. The corner is drawn as a header section with
    // m_cornerText and the alignment of column 0.
    if (corner && watched == corner && event->type() == QEvent::Paint) {
        // The corner is the fixed cell (0, 0); it carries the first column's header text and looks
        // like the other headers (the button itself is disabled so that it selects nothing).
        QHeaderView *header = horizontalHeader();
        QPainter painter(corner);
        painter.setFont(header->font());
        QStyleOptionHeader option;
        flexHeader(header)->initSectionOption(&option);
        if (header->window()->isActiveWindow())
            option.state |= QStyle::State_Active;
        option.rect = corner->rect();
        option.position = QStyleOptionHeader::Beginning;
        option.text = m_cornerText;
        option.textAlignment = flexAlignment(GetColAlignment(0));
        header->style()->drawControl(QStyle::CE_Header, &option, &painter, header);
        return true;
    }

    const bool onRowLabels = watched == verticalHeader()->viewport();
    const bool onHeaders = watched == horizontalHeader()->viewport();
    if (!onRowLabels && !onHeaders)
        return QTableWidget::eventFilter(watched, event);

    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseMove
        && event->type() != QEvent::MouseButtonDblClick)
        return QTableWidget::eventFilter(watched, event);

    auto *mouse = static_cast<QMouseEvent *>(event);
    const QPoint at = mouse->position().toPoint();
    int row = 0;
    int col = 0;
    // On the row labels the column stays 0 and the row is the labelled row, or -1 past the last
    // one. On the headers the row stays 0.
    if (onRowLabels) {
        const int index = verticalHeader()->logicalIndexAt(at.y());
        row = index < 0 ? -1 : index + 1;
    } else {
        const int index = horizontalHeader()->logicalIndexAt(at.x());
        col = index < 0 ? -1 : index + 1;
    }
    trackMouse(row, col);
    // Moves are passed on so the header still handles them itself.
    if (event->type() == QEvent::MouseMove)
        return false;

    // A click on a fixed cell selects the row (or column) it labels; the current cell stays a
    // non-fixed one.
    if (mouse->button() == Qt::LeftButton && event->type() == QEvent::MouseButtonPress) {
        setFocus(Qt::MouseFocusReason);
        // A click on a row label makes the first data cell of that row current. A click on a
        // column header keeps the current row. The whole row or column is selected, replacing any
        // earlier selection, only when AllowBigSelection is on.
        if (onRowLabels && row >= 1) {
            setCurrentFlexCell(row, 1);
            if (m_allowBigSelection)
                selectionModel()->select(QItemSelection(model()->index(row - 1, 0),
                                                        model()->index(row - 1, columnCount() - 1)),
                                         QItemSelectionModel::ClearAndSelect);
        } else if (onHeaders && col >= 1) {
            setCurrentFlexCell(m_row, col);
            if (m_allowBigSelection)
                selectionModel()->select(QItemSelection(model()->index(0, col - 1),
                                                        model()->index(rowCount() - 1, col - 1)),
                                         QItemSelectionModel::ClearAndSelect);
        }
    }
    if (event->type() == QEvent::MouseButtonPress)
        emitMouseDown(mouse, static_cast<QWidget *>(watched));
    // Presses and double-clicks are consumed here, so the header itself never handles them.
    return true;
}
