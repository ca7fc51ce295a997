/*
 * Puts a grid-control interface on a QTableWidget. Public row numbers include an optional fixed
 * row that is the horizontal header, not a table row, so they are table rows plus m_fixedRows. An
 * optional fixed column is an ordinary column whose cells cannot be selected or edited.
 * GridCellDelegate builds each in-place editor from GridColumnRules and sends every commit to
 * commitCellText. That method checks the column's characters, runs the endLabelEdit callback and
 * undoes the change if the callback returns a negative value. Methods that change rows or columns
 * end any open edit first, and m_editCell records the public cell being edited.
 */
#include "signalling/grid/grid_ctrl_ui.h"

#include "shell/edit_combo.h"
#include "shell/field_binding.h"
#include "shell/view_state.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTimer>

namespace {

// A cell's item data names the record its row shows, which a reload keeps current and selected.
constexpr int kDataRole = kRecordRole;
// Holds the GVIS state bits that SetItemState stores.
constexpr int kStateRole = kRecordRole + 1;
// Set on a cell once it was edited as a drop-down; it stays one.
constexpr int kDropDownRole = kRecordRole + 2;

// Accepts both the main Return key and the keypad Enter key.
bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

} // namespace

// Makes the in-place editors: a text editor that keeps to its column's limit and characters, or
// the editable drop-down of a drop-down column. Every commit goes through the grid, which runs the
// page's end-of-edit rule.
class GridCellDelegate : public QStyledItemDelegate
{
public:
    explicit GridCellDelegate(CGridCtrl *grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        const int col = index.column();
        const GridColumnRules &rules = m_grid->columnRules();
        QWidget *editor = nullptr;
        // edit() sets this flag when an editable cell of a drop-down column starts editing, so the
        // cell opens a combo from then on.
        if (index.data(kDropDownRole).toBool()) {
            auto *combo = new CEditCombo(parent);
            if (const QStringList *options = rules.GetColumnOptions(col))
                combo->addItems(*options);
            // Choosing an entry ends the edit, as leaving the cell would.
            QObject::connect(combo, &QComboBox::activated, m_grid, [grid = m_grid] {
                // The zero-delay timer lets the combo finish handling activated before the grid
                // commits the edit and closes the editor.
                QTimer::singleShot(0, grid, [grid] { grid->EndEditing(); });
            });
            editor = combo;
        } else {
            auto *edit = new QLineEdit(parent);
            // The rule judges each change against the text before it: the cell's text comes
            // first, so that a text longer than the limit can be shortened but not lengthened.
            edit->setText(index.data(Qt::DisplayRole).toString());
            InputRule rule;
            // In byte mode only the byte limit goes into the rule. commitCellText still applies
            // the column's character set.
            if (rules.GetColumnLimitInBytes(col)) {
                rule.nameBytes = rules.GetColumnTextLimit(col);
            } else {
                rule.chars = rules.GetColumnValidChars(col);
                rule.maxChars = rules.GetColumnTextLimit(col);
            }
            setInputRule(edit, rule);
            const Qt::Alignment align = Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt());
            // The cell's horizontal alignment is kept and centred vertically. A cell with none is
            // left-aligned.
            edit->setAlignment((align & Qt::AlignHorizontal_Mask) ? (align & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter
                                                                  : Qt::AlignLeft | Qt::AlignVCenter);
            edit->setFrame(false);
            editor = edit;
        }
        // The open editor is remembered for the grid's inPlaceEditor. The QPointer becomes null if
        // the editor is deleted.
        m_editor = editor;
        return editor;
    }

    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        const QString text = index.data(Qt::DisplayRole).toString();
        if (auto *combo = qobject_cast<QComboBox *>(editor)) {
            // An exact, case-sensitive match selects the entry. Without one, the index becomes -1
            // but the cell text still shows.
            combo->setCurrentIndex(combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
            combo->setEditText(text);
        } else if (auto *edit = qobject_cast<QLineEdit *>(editor)) {
            // Shown whole even when longer than the limit: it can be shortened, not lengthened.
            edit->setText(text);
            edit->selectAll();
        }
    }

    void setModelData(QWidget *editor, QAbstractItemModel *, const QModelIndex &index) const override
    {
        QString text;
        if (auto *combo = qobject_cast<QComboBox *>(editor))
            text = combo->currentText();
        else if (auto *edit = qobject_cast<QLineEdit *>(editor))
            text = edit->text();
        else
            return;
        // index.row() counts table rows, so adding the fixed rows gives the public row that
        // commitCellText expects.
        m_grid->commitCellText(index.row() + m_grid->GetFixedRowCount(), index.column(), text);
    }

    void destroyEditor(QWidget *editor, const QModelIndex &index) const override
    {
        // Forgets the editor only if it is the one being destroyed, so a newer editor stays known.
        if (m_editor == editor)
            m_editor = nullptr;
        QStyledItemDelegate::destroyEditor(editor, index);
    }

    QWidget *openEditor() const { return m_editor; }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // The focus frame is drawn only when SetFrameFocusCell turned it on.
        if (!m_grid->GetFrameFocusCell())
            option->state &= ~QStyle::State_HasFocus;
    }

    bool eventFilter(QObject *object, QEvent *event) override
    {
        auto *edit = qobject_cast<QLineEdit *>(object);
        if (edit && event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            // Alt with a character is never text for a cell.
            if ((key->modifiers() & Qt::AltModifier) && !key->text().isEmpty())
                return true;
            // Tab is a character like any other: a column with a character set takes it only
            // when the set holds it.
            if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
                // The column comes from m_editCell, the cell the grid recorded when the edit
                // started.
                const QString chars = m_grid->GetColumnValidChars(m_grid->editCell().col);
                if (!chars.isEmpty() && !chars.contains(u'\t'))
                    return true;
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    CGridCtrl *m_grid;
    mutable QPointer<QWidget> m_editor;
};

CGridCtrl::CGridCtrl(QWidget *parent) : QTableWidget(parent), m_delegate(new GridCellDelegate(this))
{
    // The delegate is parented to the grid and created in the initialiser list, so it exists
    // before being installed.
    setItemDelegate(m_delegate);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSortingEnabled(false);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->hide();
    // Applies the default height to both the rows and the header row.
    SetDefaultRowHeight(m_rowHeight);
    applyEditTriggers();
}

// Any open editor is cancelled, not committed, before the table empties.
CGridCtrl::~CGridCtrl() { DeleteAllItems(); }

void CGridCtrl::applyEditTriggers()
{
    // This gives a read-only grid no triggers, and edit() refuses it as well.
    setEditTriggers(m_editable ? QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
                                     | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed
                               : QAbstractItemView::NoEditTriggers);
}

QTableWidgetItem *CGridCtrl::cell(int row, int col) const
{
    if (!IsValid(row, col))
        return nullptr;
    // The fixed row's cells are the horizontal header items.
    if (row < m_fixedRows)
        return horizontalHeaderItem(col);
    return item(tableRow(row), col);
}

void CGridCtrl::initRow(int r)
{
    for (int c = 0; c < columnCount(); ++c) {
        // Existing items are left alone, so this only fills gaps in a row.
        if (item(r, c))
            continue;
        auto *it = new QTableWidgetItem;
        if (c < m_fixedCols) {
            it->setFlags(Qt::ItemIsEnabled);
            it->setBackground(palette().button());
            it->setForeground(palette().buttonText());
            it->setTextAlignment(Qt::AlignCenter);
        } else {
            it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
        }
        setItem(r, c, it);
    }
}

bool CGridCtrl::SetRowCount(int rows)
{
    // rows counts the fixed row. Example: with one fixed row, SetRowCount(5) leaves 4 table rows.
    if (rows < m_fixedRows)
        return false;
    EndEditing();
    const int old = rowCount();
    setRowCount(rows - m_fixedRows);
    for (int r = old; r < rowCount(); ++r)
        initRow(r);
    return true;
}

int CGridCtrl::GetRowCount() const { return rowCount() + m_fixedRows; }

bool CGridCtrl::SetColumnCount(int cols)
{
    if (cols < m_fixedCols)
        return false;
    EndEditing();
    const int old = columnCount();
    setColumnCount(cols);
    // The rules follow the column count. New columns get limit 0 and no character set, and every
    // column loses its options when the count changes.
    m_rules.setColumnCount(cols);
    // New columns get header items, so the fixed row has a cell in each one.
    for (int c = old; c < cols; ++c)
        setHorizontalHeaderItem(c, new QTableWidgetItem);
    for (int r = 0; r < rowCount(); ++r)
        initRow(r);
    return true;
}

int CGridCtrl::GetColumnCount() const { return columnCount(); }

bool CGridCtrl::SetFixedRowCount(int rows)
{
    if (rows < 0 || rows > 1)
        return false;
    if (rows == m_fixedRows)
        return true;
    // The header row is the table's header; without it row 0 is an ordinary row.
    const int entries = GetRowCount();
    m_fixedRows = rows;
    horizontalHeader()->setVisible(rows == 1);
    SetRowCount(std::max(entries, rows));
    return true;
}

bool CGridCtrl::SetFixedColumnCount(int cols)
{
    // There can be at most one fixed column, and it must be an existing column.
    if (cols < 0 || cols > 1 || cols > columnCount())
        return false;
    if (cols == m_fixedCols)
        return true;
    m_fixedCols = cols;
    for (int r = 0; r < rowCount(); ++r) {
        // takeItem hands ownership back, so the item is deleted here. initRow then recreates
        // column 0 with the flags and look of the new fixed-column setting.
        delete takeItem(r, 0);
        initRow(r);
    }
    return true;
}

void CGridCtrl::SetDefaultRowHeight(int pixels)
{
    m_rowHeight = pixels;
    // The minimum section size is lowered if needed, so a height below it can still be applied.
    verticalHeader()->setMinimumSectionSize(std::min(pixels, verticalHeader()->minimumSectionSize()));
    verticalHeader()->setDefaultSectionSize(pixels);
    horizontalHeader()->setFixedHeight(pixels);
}

bool CGridCtrl::SetColumnWidth(int col, int pixels)
{
    if (col < 0 || col >= columnCount() || pixels < 0)
        return false;
    setColumnWidth(col, pixels);
    return true;
}

bool CGridCtrl::SetItemText(int row, int col, const QString &text)
{
    QTableWidgetItem *it = cell(row, col);
    if (!it)
        return false;
    // A text is taken up to its first NUL, as the grid's cells hold it.
    const qsizetype nul = text.indexOf(QChar(0));
    it->setText(nul < 0 ? text : text.left(nul));
    return true;
}

QString CGridCtrl::GetItemText(int row, int col) const
{
    const QTableWidgetItem *it = cell(row, col);
    return it ? it->text() : QString();
}

bool CGridCtrl::SetItemData(int row, int col, int data)
{
    QTableWidgetItem *it = cell(row, col);
    if (!it)
        return false;
    it->setData(kDataRole, data);
    return true;
}

int CGridCtrl::GetItemData(int row, int col) const
{
    const QTableWidgetItem *it = cell(row, col);
    return it ? it->data(kDataRole).toInt() : 0;
}

bool CGridCtrl::SetItemState(int row, int col, unsigned state)
{
    QTableWidgetItem *it = cell(row, col);
    if (!it)
        return false;
    it->setData(kStateRole, state);
    // Fixed cells never become editable. On other cells, GVIS_READONLY clears the editable flag
    // and its absence sets it.
    if (!IsCellFixed(row, col)) {
        Qt::ItemFlags flags = it->flags();
        flags.setFlag(Qt::ItemIsEditable, !(state & GVIS_READONLY));
        it->setFlags(flags);
    }
    return true;
}

unsigned CGridCtrl::GetItemState(int row, int col) const
{
    const QTableWidgetItem *it = cell(row, col);
    return it ? it->data(kStateRole).toUInt() : 0;
}

void CGridCtrl::SetEditable(bool editable)
{
    // An open edit is committed before editing is switched off.
    if (!editable)
        EndEditing();
    m_editable = editable;
    applyEditTriggers();
}

void CGridCtrl::SetFrameFocusCell(bool frame)
{
    m_frameFocusCell = frame;
    viewport()->update();
}

int CGridCtrl::InsertRow(const QString &heading, int row)
{
    // -1 appends, and GetRowCount() also inserts at the end. The returned value is the new row's
    // public number.
    if (row != -1 && (row < m_fixedRows || row > GetRowCount()))
        return -1;
    EndEditing();
    const int at = row == -1 ? rowCount() : tableRow(row);
    insertRow(at);
    initRow(at);
    // The heading goes into the fixed column. Without one it is dropped.
    if (m_fixedCols > 0)
        item(at, 0)->setText(heading);
    return at + m_fixedRows;
}

bool CGridCtrl::DeleteRow(int row)
{
    if (row < m_fixedRows || row >= GetRowCount())
        return false;
    EndEditing();
    removeRow(tableRow(row));
    return true;
}

void CGridCtrl::DeleteAllItems()
{
    CancelEditing();
    // This removes every item and header item. The counts, rules and fixed settings then go back
    // to empty.
    clear();
    setRowCount(0);
    setColumnCount(0);
    m_rules.clear();
    m_fixedRows = 0;
    m_fixedCols = 0;
    horizontalHeader()->hide();
}

CCellID CGridCtrl::GetFocusCell() const
{
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return {};
    return {current.row() + m_fixedRows, current.column()};
}

void CGridCtrl::SetFocusCell(int row, int col)
{
    // An invalid or fixed cell clears the current cell instead.
    if (!IsValid(row, col) || IsCellFixed(row, col)) {
        setCurrentIndex(QModelIndex());
        return;
    }
    setCurrentCell(tableRow(row), col);
}

void CGridCtrl::EnsureVisible(int row, int col)
{
    if (IsValid(row, col) && row >= m_fixedRows)
        scrollTo(model()->index(tableRow(row), col));
}

bool CGridCtrl::IsValid(int row, int col) const
{
    return row >= 0 && row < GetRowCount() && col >= 0 && col < columnCount();
}

bool CGridCtrl::IsCellFixed(int row, int col) const { return row < m_fixedRows || col < m_fixedCols; }

// ---- Editing --------------------------------------------------------------------------------------

bool CGridCtrl::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    // A read-only grid opens no editor, also not for a program's request.
    if (!m_editable)
        return false;
    // Fixed columns and invalid indexes go straight to the base class without touching m_editCell.
    if (!index.isValid() || index.column() < m_fixedCols)
        return QTableWidget::edit(index, trigger, event);
    QTableWidgetItem *it = item(index.row(), index.column());
    // An editable cell of a drop-down column is marked, and the mark stays even if the column type
    // changes later.
    if (it && (it->flags() & Qt::ItemIsEditable) && GetColumnType(index.column()) == GridColumnRules::kDropDown)
        it->setData(kDropDownRole, true);
    const CCellID before = m_editCell;
    m_editCell = {index.row() + m_fixedRows, index.column()};
    const bool started = QTableWidget::edit(index, trigger, event);
    // When no editor opened and none is open, the previous edit cell is restored.
    if (!started && !inPlaceEditor())
        m_editCell = before;
    return started;
}

bool CGridCtrl::EditCell(int row, int col)
{
    if (!IsValid(row, col) || IsCellFixed(row, col))
        return false;
    EndEditing();
    SetFocusCell(row, col);
    // This overload goes through the edit() override above, so a read-only grid opens nothing here
    // either. Whether an editor is now open is the result.
    QAbstractItemView::edit(model()->index(tableRow(row), col));
    return inPlaceEditor() != nullptr;
}

QWidget *CGridCtrl::inPlaceEditor() const { return m_delegate->openEditor(); }

void CGridCtrl::EndEditing()
{
    QWidget *editor = inPlaceEditor();
    if (!editor)
        return;
    // commitData reaches the delegate's setModelData and so commitCellText. NoHint then closes the
    // editor without moving focus.
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void CGridCtrl::CancelEditing()
{
    if (QWidget *editor = inPlaceEditor())
        closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
}

void CGridCtrl::commitCellText(int row, int col, const QString &text)
{
    // m_committing stops a second commit from starting while one is running.
    if (m_committing || !IsValid(row, col))
        return;
    const QString old = GetItemText(row, col);
    // An unchanged text does not run endLabelEdit.
    if (text == old)
        return;
    // Whatever way it came in, text with a character the column refuses never reaches a cell.
    const bool dropDown = cell(row, col)->data(kDropDownRole).toBool();
    // Drop-down cells skip the character check, so their options and typed text go in as they are.
    if (!dropDown && !m_rules.acceptsText(col, text))
        return;
    m_committing = true;
    SetItemText(row, col, text);
    // A negative answer from endLabelEdit puts the old text back. Any other answer, or no
    // callback, keeps the new text.
    if (endLabelEdit && endLabelEdit(row, col) < 0)
        SetItemText(row, col, old);
    m_committing = false;
}

void CGridCtrl::keyPressEvent(QKeyEvent *event)
{
    const CCellID focus = GetFocusCell();
    // Keys are only intercepted outside an edit and with a valid focus cell.
    if (state() != EditingState && focus.isValid()) {
        // Enter starts an edit; a paste starts one with the pasted text, under the column's rules.
        if (isEnter(event->key()) && event->modifiers() == Qt::NoModifier) {
            EditCell(focus.row, focus.col);
            return;
        }
        if (event->matches(QKeySequence::Paste)) {
            // Paste first opens a text edit, then replaces the cell's text with the clipboard
            // under that editor's input rule. A drop-down editor receives nothing.
            if (m_editable && !QApplication::clipboard()->text().isEmpty() && EditCell(focus.row, focus.col))
                if (auto *edit = qobject_cast<QLineEdit *>(inPlaceEditor())) {
                    edit->selectAll();
                    edit->paste();
                }
            // The paste key is consumed even when no edit opened.
            return;
        }
    }
    QTableWidget::keyPressEvent(event);
}

void CGridCtrl::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    // The number column is never the focus cell: a click or a move onto it lands on the row's
    // first cell.
    if (current.isValid() && current.column() < m_fixedCols && columnCount() > m_fixedCols) {
        setCurrentIndex(model()->index(current.row(), m_fixedCols));
        return;
    }
    QTableWidget::currentChanged(current, previous);
}
