#pragma once

#include "shell/field_binding.h"

#include <QObject>

#include <functional>
#include <vector>

class CEditCombo;
class CFlexGrid;
class QComboBox;
class QLineEdit;

// In-place editing of a flex grid, shared by every grid page: one hidden editor per kind of
// column, laid over a cell when the user starts an edit (a click, or Enter on the grid), which
// commits into the cell it was opened on when it loses the focus, on Enter, when the grid
// scrolls, or when the page stores. The page says, per cell, which editor opens and with what,
// and turns a commit into its own row values; the grid cells only show them.
class CGridEditor : public QObject
{
    Q_OBJECT
public:
    // page: the widget the editors float in (the grid's page), for their geometry.
    CGridEditor(CFlexGrid *grid, QWidget *page);

    // The editors, hidden until used. A text editor keeps to its rule on every way text enters.
    QLineEdit *addTextEditor(const InputRule &rule = {});
    QComboBox *addListEditor();
    CEditCombo *addEditableListEditor(const InputRule &rule = {});

    // Which editor opens on (row, col), filled with the cell's value; null when none does. The
    // page may move col to the column that opens instead (an empty row starts from its first).
    std::function<QWidget *(int row, int &col)> beginEdit;
    // The commit of editor into (row, col): the page reads the editor and updates its row.
    std::function<void(QWidget *editor, int row, int col)> commitEdit;
    // The key the grid receives after Enter committed editor (the next cell); 0 for none.
    std::function<int(QWidget *editor)> keyAfterEnter = [](QWidget *) { return int(Qt::Key_Right); };
    // Keys pressed on the grid, before the grid moves; true when the page handled the key.
    std::function<bool(int key)> gridKey;

    // Whether a scroll of the grid commits the open editor (the default) or leaves it open where
    // it was opened.
    void setCommitOnScroll(bool commit) { m_commitOnScroll = commit; }

    // Opens the editor of the current cell, committing an open one first.
    void Place();
    // Commits the open editor, as losing the focus does; the page's store calls it first.
    void End();
    // Commits the open editor and hides it without giving the grid the focus.
    void Commit();

    QWidget *openEditor() const;
    int editRow() const { return m_editRow; }
    int editCol() const { return m_editCol; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void addEditor(QWidget *editor);
    void commit(QWidget *editor);
    void show(QWidget *editor);
    void onMouseDown(int button);
    void reposition();
    bool isEditor(QObject *o) const;

    CFlexGrid *m_grid;
    QWidget *m_page;
    std::vector<QWidget *> m_editors;
    int m_editRow = 0;
    int m_editCol = 0;
    bool m_committing = false;
    bool m_commitOnScroll = true;
};
