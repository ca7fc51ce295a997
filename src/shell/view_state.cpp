#include "shell/view_state.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <QTabBar>

#include <algorithm>
#include <cstdlib>
#include <map>

namespace {

// The record row shows: the first record data among its cells.
QVariant rowRecord(const QAbstractItemModel *model, const QModelIndex &root, int row)
{
    for (int col = 0; col < model->columnCount(root); ++col) {
        const QVariant record = model->index(row, col, root).data(kRecordRole);
        if (record.isValid())
            return record;
    }
    return {};
}

// Cells by row, each row's columns ascending and once.
using CellsByRow = std::map<int, std::vector<int>>;

void sortColumns(CellsByRow &cells)
{
    for (auto &[row, cols] : cells) {
        std::sort(cols.begin(), cols.end());
        cols.erase(std::unique(cols.begin(), cols.end()), cols.end());
    }
}

// The selected cells under root.
CellsByRow selectedCells(const QItemSelectionModel *selection, const QModelIndex &root)
{
    CellsByRow cells;
    for (const QItemSelectionRange &range : selection->selection()) {
        if (range.parent() != root)
            continue;
        for (int row = range.top(); row <= range.bottom(); ++row)
            for (int col = range.left(); col <= range.right(); ++col)
                cells[row].push_back(col);
    }
    sortColumns(cells);
    return cells;
}

// The cells as a selection: one range for each run of adjacent columns of a row.
QItemSelection selectionOf(const CellsByRow &cells, const QAbstractItemModel *model, const QModelIndex &root)
{
    QItemSelection selection;
    for (const auto &[row, cols] : cells)
        for (std::size_t first = 0; first < cols.size();) {
            std::size_t last = first;
            while (last + 1 < cols.size() && cols[last + 1] == cols[last] + 1)
                ++last;
            selection.append(QItemSelectionRange(model->index(row, cols[first], root), model->index(row, cols[last], root)));
            first = last + 1;
        }
    return selection;
}

bool isPageWidget(const QWidget *w, const QWidget *view)
{
    // Popups of the page's drop-down lists are windows of their own and not part of how it looks.
    return w->window() == view->window();
}

bool visibleInViewport(const QAbstractItemView *view, const QModelIndex &index)
{
    return index.isValid() && view->viewport()->rect().intersects(view->visualRect(index));
}

// Where the rows of a reloaded view stand now.
class RowFinder
{
public:
    RowFinder(const QAbstractItemModel *model, const QModelIndex &root)
        : m_model(model), m_root(root), m_rows(model->rowCount(root))
    {
    }

    // The row that shows what row showed (-1 when nothing does): the row of its record, the
    // nearest to where it was when several show it, else, for a row without a record, its place.
    int find(int row, const QVariant &record)
    {
        if (!record.isValid())
            return row < m_rows ? row : -1;
        if (m_records.empty())
            for (int r = 0; r < m_rows; ++r)
                m_records.push_back(rowRecord(m_model, m_root, r));
        int best = -1;
        for (int r = 0; r < m_rows; ++r)
            if (m_records[std::size_t(r)] == record && (best < 0 || std::abs(r - row) < std::abs(best - row)))
                best = r;
        return best;
    }

private:
    const QAbstractItemModel *m_model;
    QModelIndex m_root;
    int m_rows;
    std::vector<QVariant> m_records;
};

} // namespace

PageViewState PageViewState::capture(QWidget *view)
{
    PageViewState state;
    QList<QWidget *> widgets = view->findChildren<QWidget *>();
    widgets.prepend(view);
    for (QWidget *w : widgets) {
        if (!isPageWidget(w, view))
            continue;
        if (auto *bar = qobject_cast<QTabBar *>(w)) {
            state.m_tabBars.push_back({bar, bar->currentIndex(), bar->tabData(bar->currentIndex())});
            continue;
        }
        auto *area = qobject_cast<QAbstractScrollArea *>(w);
        if (!area)
            continue;
        state.m_scrollAreas.push_back({area, area->horizontalScrollBar()->value(), area->verticalScrollBar()->value()});
        auto *items = qobject_cast<QAbstractItemView *>(w);
        if (!items || !items->model() || !items->selectionModel())
            continue;
        const QAbstractItemModel *model = items->model();
        const QModelIndex root = items->rootIndex();
        ItemViewState s{items, {}, false, {}};
        const QModelIndex current = items->currentIndex();
        if (current.isValid() && current.parent() == root) {
            s.current = {current.row(), current.column(), rowRecord(model, root, current.row())};
            s.currentVisible = visibleInViewport(items, current);
        }
        for (auto &[row, cols] : selectedCells(items->selectionModel(), root))
            s.selected.push_back({row, rowRecord(model, root, row), std::move(cols)});
        state.m_itemViews.push_back(std::move(s));
    }
    return state;
}

void PageViewState::restore() const
{
    // Tabs first: a tab bar may load what the lists below it show.
    for (const TabBarState &s : m_tabBars) {
        if (!s.bar || s.index < 0)
            continue;
        int index = -1;
        if (s.data.isValid()) {
            for (int i = 0; i < s.bar->count() && index < 0; ++i)
                if (s.bar->tabData(i) == s.data)
                    index = i;
        } else if (s.index < s.bar->count()) {
            index = s.index;
        }
        if (index >= 0 && index != s.bar->currentIndex())
            s.bar->setCurrentIndex(index);
    }

    std::vector<QModelIndex> currents(m_itemViews.size());
    for (std::size_t i = 0; i < m_itemViews.size(); ++i) {
        const ItemViewState &s = m_itemViews[i];
        QAbstractItemView *view = s.view;
        if (!view || !view->model() || !view->selectionModel())
            continue;
        const QAbstractItemModel *model = view->model();
        const QModelIndex root = view->rootIndex();
        const int cols = model->columnCount(root);
        RowFinder rows(model, root);

        if (s.current.row >= 0) {
            const int row = rows.find(s.current.row, s.current.record);
            if (row >= 0 && s.current.col < cols) {
                currents[i] = model->index(row, s.current.col, root);
                if (view->currentIndex() != currents[i])
                    view->selectionModel()->setCurrentIndex(currents[i], QItemSelectionModel::NoUpdate);
            }
        }

        CellsByRow wanted;
        for (const SelectedRow &selected : s.selected) {
            const int row = rows.find(selected.row, selected.record);
            for (int col : selected.cols)
                if (row >= 0 && col < cols)
                    wanted[row].push_back(col);
        }
        sortColumns(wanted);
        if (selectedCells(view->selectionModel(), root) != wanted)
            view->selectionModel()->select(selectionOf(wanted, model, root), QItemSelectionModel::ClearAndSelect);
    }

    // The scroll positions last, once the lists hold their rows again.
    for (const ScrollState &s : m_scrollAreas) {
        if (!s.area || (s.area->horizontalScrollBar()->value() == s.horizontal
                        && s.area->verticalScrollBar()->value() == s.vertical))
            continue;
        // A list lays its rows out when the event loop next runs; its scroll range must know them now.
        if (auto *view = qobject_cast<QAbstractItemView *>(s.area.data()))
            view->doItemsLayout();
        s.area->horizontalScrollBar()->setValue(s.horizontal);
        s.area->verticalScrollBar()->setValue(s.vertical);
    }
    // A current row that was in sight and moved (the rows re-sorted) is brought into sight.
    for (std::size_t i = 0; i < m_itemViews.size(); ++i) {
        QAbstractItemView *view = m_itemViews[i].view;
        if (view && m_itemViews[i].currentVisible && currents[i].isValid() && !visibleInViewport(view, currents[i]))
            view->scrollTo(currents[i]);
    }
}
