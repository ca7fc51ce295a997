/*
 * Lays one of several hidden editor widgets over a grid cell and writes its value back through the
 * page's callbacks. A left click on a cell, or Enter on the grid, calls Place. Place commits
 * whatever is open, asks beginEdit which editor and column to use, remembers that cell and shows
 * the editor over it. A commit hands the editor and the remembered cell to commitEdit, then hides
 * the editor. Commits come from a focus loss other than a popup, Enter in an editor, a grid scroll
 * when enabled, or End/Commit; event filters on the grid, the page and each editor drive all of
 * this.
 */
#include "shell/grid_editor.h"

#include "shell/edit_combo.h"
#include "shell/flex_grid.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

// Both the main Return key and the keypad Enter count as Enter.
bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

} // namespace

CGridEditor::CGridEditor(CFlexGrid *grid, QWidget *page) : QObject(page), m_grid(grid), m_page(page)
{
    // The grid's filter catches its keys and the page's filter its resizes; each editor gets its
    // own filter in addEditor.
    m_grid->installEventFilter(this);
    m_page->installEventFilter(this);
    // Only the button is used; onMouseDown reads the clicked cell back from the grid's mouse row
    // and column.
    connect(m_grid, &CFlexGrid::MouseDown, this, [this](int button, int, int, int) { onMouseDown(button); });
    connect(m_grid, &CFlexGrid::Scroll, this, [this] {
        // With this off, the open editor keeps the geometry it was shown with until the page
        // resizes.
        if (m_commitOnScroll)
            End();
    });
}

void CGridEditor::addEditor(QWidget *editor)
{
    // An editor counts as open only while it is visible, so hiding is what closes it.
    editor->hide();
    editor->installEventFilter(this);
    m_editors.push_back(editor);
}

QLineEdit *CGridEditor::addTextEditor(const InputRule &rule)
{
    // Parented to the page so that cellRectIn(m_page, ...) coordinates place it directly.
    auto *edit = new QLineEdit(m_page);
    setInputRule(edit, rule);
    addEditor(edit);
    return edit;
}

QComboBox *CGridEditor::addListEditor()
{
    auto *combo = new QComboBox(m_page);
    combo->setEditable(false);
    addEditor(combo);
    return combo;
}

CEditCombo *CGridEditor::addEditableListEditor(const InputRule &rule)
{
    auto *combo = new CEditCombo(m_page);
    setInputRule(combo->lineEdit(), rule);
    addEditor(combo);
    return combo;
}

// Returns the first visible editor in the order the editors were added.
QWidget *CGridEditor::openEditor() const
{
    for (QWidget *editor : m_editors)
        if (!editor->isHidden())
            return editor;
    return nullptr;
}

bool CGridEditor::isEditor(QObject *o) const
{
    return std::find(m_editors.begin(), m_editors.end(), o) != m_editors.end();
}

// The hidden check makes a second commit of the same editor a no-op. m_committing makes a nested
// call return at once, for instance one from a FocusOut raised while commitEdit runs or while the
// editor hides.
void CGridEditor::commit(QWidget *editor)
{
    if (editor->isHidden() || m_committing)
        return;
    m_committing = true;
    if (commitEdit)
        commitEdit(editor, m_editRow, m_editCol);
    editor->hide();
    m_committing = false;
}

void CGridEditor::End()
{
    // With nothing open, the grid is not given the focus.
    if (!openEditor())
        return;
    m_grid->setFocus();
    // Without a focus change (the window inactive) the commit still has to happen.
    for (QWidget *editor : m_editors)
        commit(editor);
}

void CGridEditor::Commit()
{
    for (QWidget *editor : m_editors)
        commit(editor);
}

// Commits first, so the previous edit lands in its own cell before m_editRow and m_editCol are
// overwritten.
void CGridEditor::Place()
{
    for (QWidget *editor : m_editors)
        commit(editor);
    if (!beginEdit)
        return;
    const int row = m_grid->GetRow();
    int col = m_grid->GetCol();
    // beginEdit may change col. For example, with the grid at (3, 5), a page may return col 1 for
    // an empty row; the grid then moves to column 1 and the editor opens on (3, 1).
    QWidget *editor = beginEdit(row, col);
    if (!editor)
        return;
    if (col != m_grid->GetCol())
        m_grid->SetCol(col);
    m_editRow = row;
    m_editCol = col;
    show(editor);
}

void CGridEditor::show(QWidget *editor)
{
    // Model indexes leave out the fixed row and column, so grid cell (1, 1) is model index (0, 0).
    // Scrolling first makes cellRectIn give the visible position.
    m_grid->scrollTo(m_grid->model()->index(m_editRow - 1, m_editCol - 1));
    editor->setGeometry(m_grid->cellRectIn(m_page, m_editRow, m_editCol));
    // Raised so that it is drawn above the grid it lies over.
    editor->raise();
    editor->show();
    editor->setFocus(Qt::OtherFocusReason);
    // The cell's text opens selected, in a text editor and an editable list alike, so that what
    // the user types replaces it.
    QLineEdit *edit = qobject_cast<QLineEdit *>(editor);
    // A non-editable list has no line edit, so nothing is selected in it.
    if (auto *combo = qobject_cast<QComboBox *>(editor))
        edit = combo->lineEdit();
    if (edit)
        edit->selectAll();
}

void CGridEditor::reposition()
{
    // Called on page resizes; the cell rectangle is recomputed for the remembered edit cell.
    if (QWidget *editor = openEditor())
        editor->setGeometry(m_grid->cellRectIn(m_page, m_editRow, m_editCol));
}

void CGridEditor::onMouseDown(int button)
{
    // 1 is the left button; other buttons open nothing.
    if (button != 1)
        return;
    // A click on the row labels shows the row; a click on a cell edits it, without a selection fill.
    if (m_grid->GetMouseCol() == 0) {
        // Highlight 2 shows the selection only while the grid has the focus, and 0 never shows it;
        // each is set only when it differs.
        if (m_grid->GetHighLight() != 2)
            m_grid->SetHighLight(2);
        return;
    }
    if (m_grid->GetHighLight() != 0)
        m_grid->SetHighLight(0);
    // Opens on the current cell, which the left press has already made the clicked one.
    Place();
}

bool CGridEditor::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_page) {
        if (event->type() == QEvent::Resize)
            reposition();
        // Page events are only observed, never consumed.
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (watched == m_grid) {
            // The page sees grid keys before Enter handling, and a key it handles goes no further.
            if (gridKey && gridKey(key))
                return true;
            if (isEnter(key)) {
                Place();
                return true;
            }
        } else if (isEditor(watched) && isEnter(key)) {
            // Asked before End, while the editor is still open. With the default, Key_Right is
            // queued, so it reaches the grid after the commit and moves on to the next cell.
            const int next = keyAfterEnter ? keyAfterEnter(static_cast<QWidget *>(watched)) : 0;
            End();
            if (next != 0)
                m_grid->postKey(next);
            return true;
        }
    } else if (event->type() == QEvent::FocusOut && isEditor(watched)) {
        // Opening a combo's list is no loss of focus.
        if (static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
            commit(static_cast<QWidget *>(watched));
    }
    return false;
}
