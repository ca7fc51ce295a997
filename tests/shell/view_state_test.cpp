// How a page looks survives its reload: tabs, current cells, selections and scrolling come back,
// rows that name their record follow it, and what is already as it was is left alone.

#include "shell/view_state.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QScrollBar>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <functional>
#include <set>
#include <utility>

namespace {

// A page with a tab bar, a table and a list, each filled the way a page's load fills it.
struct Page
{
    QWidget widget;
    QTabBar *tabs = new QTabBar(&widget);
    QTableWidget *table = new QTableWidget(&widget);
    QListWidget *list = new QListWidget(&widget);

    Page()
    {
        auto *layout = new QVBoxLayout(&widget);
        layout->addWidget(tabs);
        layout->addWidget(table);
        layout->addWidget(list);
        table->setSelectionMode(QAbstractItemView::ExtendedSelection);
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
        widget.resize(400, 300);
        widget.show();
    }

    // Rows named as given; a record > 0 is put on the row's second cell.
    void fillTable(const std::vector<std::pair<QString, int>> &rows)
    {
        table->clear();
        table->setColumnCount(3);
        table->setRowCount(int(rows.size()));
        for (int r = 0; r < int(rows.size()); ++r)
            for (int c = 0; c < 3; ++c) {
                auto *item = new QTableWidgetItem(rows[std::size_t(r)].first + QString::number(c));
                if (c == 1 && rows[std::size_t(r)].second > 0)
                    item->setData(kRecordRole, rows[std::size_t(r)].second);
                table->setItem(r, c, item);
            }
        table->setCurrentCell(0, 0);
        table->scrollToTop();
    }

    void fillList(const std::vector<int> &records)
    {
        list->clear();
        for (int record : records) {
            auto *item = new QListWidgetItem(QStringLiteral("Name %1").arg(record), list);
            item->setData(kRecordRole, record);
        }
        list->setCurrentRow(0);
    }

    // Tabs whose data names what they show (-1: no data).
    void fillTabs(const std::vector<int> &data)
    {
        while (tabs->count() > 0)
            tabs->removeTab(0);
        for (int d : data) {
            const int i = tabs->addTab(QString::number(d));
            if (d >= 0)
                tabs->setTabData(i, d);
        }
        tabs->setCurrentIndex(0);
    }

    std::set<std::pair<int, int>> selectedCells() const
    {
        std::set<std::pair<int, int>> cells;
        for (const QModelIndex &index : table->selectionModel()->selectedIndexes())
            cells.insert({index.row(), index.column()});
        return cells;
    }

    std::set<int> selectedListRecords() const
    {
        std::set<int> records;
        for (const QListWidgetItem *item : list->selectedItems())
            records.insert(item->data(kRecordRole).toInt());
        return records;
    }
};

// How often a signal fired.
struct Count
{
    int n = 0;
    QObject receiver;   // the connection goes with the count
    template <class Sender, class Signal>
    Count(Sender *sender, Signal signal)
    {
        QObject::connect(sender, signal, &receiver, [this] { ++n; });
    }
};

std::vector<std::pair<QString, int>> rows(std::initializer_list<const char *> names, bool records)
{
    std::vector<std::pair<QString, int>> out;
    for (const char *name : names)
        out.push_back({QString::fromLatin1(name), records ? int(out.size()) + 1 : 0});
    return out;
}

void selectRows(QTableWidget *table, int first, int last)
{
    table->selectionModel()->select(QItemSelection(table->model()->index(first, 0), table->model()->index(last, 2)),
                                    QItemSelectionModel::ClearAndSelect);
}

} // namespace

TEST(PageViewState, RowsFollowTheirRecordElseKeepTheirPlace)
{
    struct Case
    {
        const char *name;
        bool records;                                    // rows carry their record (1.. in the first fill)
        std::vector<const char *> reloaded;              // row names after the reload
        std::vector<int> reloadedRecords;                // their records, when rows carry them
        int current;                                     // the current row after the reload
        std::set<int> selectedRows;                      // whole rows selected after the reload
    };
    // Before: rows Bob, Carl, Dave, Eve; current Carl (row 1, column 2); Carl and Dave selected.
    const Case cases[] = {
        {"rows re-sorted, records follow", true, {"Dave", "Eve", "Bob", "Zed"}, {3, 4, 1, 2}, 3, {3, 0}},
        {"Carl's record gone: not selected, the current row stays", true, {"Bob", "Dave", "Eve"}, {1, 3, 4}, 0, {1}},
        {"rows without records keep their places", false, {"Dave", "Eve", "Bob", "Zed"}, {}, 1, {1, 2}},
        {"fewer rows: places beyond them go", false, {"Bob", "Carl"}, {}, 1, {1}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Page page;
        page.fillTable(rows({"Bob", "Carl", "Dave", "Eve"}, c.records));
        page.table->setCurrentCell(1, 2);
        selectRows(page.table, 1, 2);
        const PageViewState state = PageViewState::capture(&page.widget);

        std::vector<std::pair<QString, int>> reloaded;
        for (std::size_t i = 0; i < c.reloaded.size(); ++i)
            reloaded.push_back({QString::fromLatin1(c.reloaded[i]), c.records ? c.reloadedRecords[i] : 0});
        page.fillTable(reloaded);
        state.restore();

        EXPECT_EQ(page.table->currentRow(), c.current);
        EXPECT_EQ(page.table->currentColumn(), c.records && c.current == 0 ? 0 : 2);
        std::set<std::pair<int, int>> expected;
        for (int r : c.selectedRows)
            for (int col = 0; col < 3; ++col)
                expected.insert({r, col});
        EXPECT_EQ(page.selectedCells(), expected);
    }
}

TEST(PageViewState, ListEntriesAndTabsFollowWhatTheyName)
{
    Page page;
    page.fillList({1, 2, 3});
    page.list->clearSelection();
    page.list->item(1)->setSelected(true);   // "Name 2"
    page.fillTabs({0, 1});
    page.tabs->setCurrentIndex(1);
    const PageViewState state = PageViewState::capture(&page.widget);

    // The reload puts a new entry first and shows the first tab; the tab of record 1 now stands third.
    page.fillList({5, 1, 2, 3});
    page.fillTabs({7, 0, 1});
    const Count selection(page.list, &QListWidget::itemSelectionChanged);
    const Count tab(page.tabs, &QTabBar::currentChanged);
    state.restore();
    EXPECT_EQ(page.selectedListRecords(), std::set<int>{2});
    EXPECT_EQ(page.tabs->currentIndex(), 2);
    // Both went through the widgets, so the page hears of them as of a user's click.
    EXPECT_GT(selection.n, 0);
    EXPECT_EQ(tab.n, 1);

    // A tab whose record is gone is not brought back; a tab without data keeps its place.
    page.fillTabs({7, 0});
    state.restore();
    EXPECT_EQ(page.tabs->currentIndex(), 0);
    page.fillTabs({-1, -1, -1});
    page.tabs->setCurrentIndex(1);
    const PageViewState noData = PageViewState::capture(&page.widget);
    page.tabs->setCurrentIndex(0);
    noData.restore();
    EXPECT_EQ(page.tabs->currentIndex(), 1);
}

TEST(PageViewState, NothingAlreadyAsItWasIsTouched)
{
    Page page;
    page.fillTable(rows({"A", "B", "C"}, true));
    page.table->setCurrentCell(2, 1);
    page.fillList({1, 2});
    page.list->item(1)->setSelected(true);
    page.fillTabs({0, 1});
    const PageViewState state = PageViewState::capture(&page.widget);
    const Count current(page.table->selectionModel(), &QItemSelectionModel::currentChanged);
    const Count selection(page.table->selectionModel(), &QItemSelectionModel::selectionChanged);
    const Count listSelection(page.list, &QListWidget::itemSelectionChanged);
    const Count tab(page.tabs, &QTabBar::currentChanged);
    state.restore();
    EXPECT_EQ(current.n + selection.n + listSelection.n + tab.n, 0);
}

TEST(PageViewState, ScrollingComesBackAndAMovedCurrentRowIntoSight)
{
    Page page;
    std::vector<std::pair<QString, int>> many;
    for (int i = 0; i < 200; ++i)
        many.push_back({QStringLiteral("Row %1 ").arg(i, 3, 10, QLatin1Char('0')), i + 1});
    page.fillTable(many);
    QApplication::processEvents();
    page.table->setCurrentCell(120, 0);
    page.table->scrollToItem(page.table->item(120, 0), QAbstractItemView::PositionAtTop);
    const int scrolled = page.table->verticalScrollBar()->value();
    ASSERT_GT(scrolled, 0);
    PageViewState state = PageViewState::capture(&page.widget);

    // The same rows reloaded (scrolled back to the top): the view comes back where it was.
    page.fillTable(many);
    state.restore();
    EXPECT_EQ(page.table->verticalScrollBar()->value(), scrolled);
    EXPECT_EQ(page.table->currentRow(), 120);

    // The current row's record moved far down: the view follows it into sight.
    state = PageViewState::capture(&page.widget);
    std::rotate(many.begin(), many.begin() + 100, many.end());   // record 121 now stands at row 20
    page.fillTable(many);
    state.restore();
    EXPECT_EQ(page.table->currentRow(), 20);
    const QRect shown = page.table->viewport()->rect();
    EXPECT_TRUE(shown.intersects(page.table->visualRect(page.table->currentIndex())));
}
