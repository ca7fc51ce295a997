#pragma once

#include <QPointer>
#include <QVariant>

#include <vector>

class QAbstractItemView;
class QAbstractScrollArea;
class QTabBar;
class QWidget;

// The item data role that names the record a row or list entry shows (a contact's record, a group
// list's number). A row that carries it anywhere keeps being found by it when its page reloads and
// the rows come back in another order; a row without it is taken by its place.
constexpr int kRecordRole = Qt::UserRole;

// How a page looks apart from its values: the tab shown in each tab bar, the current cell and the
// selected rows or entries of each list and grid, and how far each of them is scrolled. The main
// frame takes it before it stores the page in front and writes into the image (a save, a radio
// write, the Frequency range and Work mode dialogs), and puts it back once the page has reloaded, so
// the page looks as the user left it apart from the values that changed.
//
// Putting it back goes through the widgets as a user's click would: a tab bar whose page depends on
// the tab loads that page, a list whose selection the page keeps updates it. What is already as it
// was is left alone, and what no longer exists (a record gone, a tab removed) is not brought back:
// a current row whose record is gone stays where the reload put it.
class PageViewState
{
public:
    // Every tab bar, item view and scroll area inside view, view itself included.
    static PageViewState capture(QWidget *view);
    void restore() const;

private:
    struct Cell
    {
        int row = -1;
        int col = -1;
        QVariant record;   // the row's record, when it names one
    };
    struct TabBarState
    {
        QPointer<QTabBar> bar;
        int index = -1;
        QVariant data;
    };
    // The selected columns of one row.
    struct SelectedRow
    {
        int row = -1;
        QVariant record;
        std::vector<int> cols;   // ascending
    };
    struct ItemViewState
    {
        QPointer<QAbstractItemView> view;
        Cell current;
        bool currentVisible = false;
        std::vector<SelectedRow> selected;   // by row
    };
    struct ScrollState
    {
        QPointer<QAbstractScrollArea> area;
        int horizontal = 0;
        int vertical = 0;
    };

    std::vector<TabBarState> m_tabBars;
    std::vector<ItemViewState> m_itemViews;
    std::vector<ScrollState> m_scrollAreas;
};
