/*
 * Builds a tab form view of three one-byte list pages and checks when they meet RadioImage:
 * leaving a tab stores that page and reloads the pages, SaveToImage stores the current tab's page,
 * and OnDestroy stores every page, tabbed or not.
 */
#include "shell/tab_form_view.h"

#include "image/image.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <array>

namespace {

constexpr std::array<const char *, 4> kEntries{"0", "1", "2", "3"};

// A page with one bound list at its own byte.
class ListPage : public CBasePageDlg
{
public:
    // Each page binds its combo box to the single byte at addr, so the index chosen there lands in
    // RadioImage at that address.
    explicit ListPage(uint16_t addr) : m_field(listField("List", {addr, 1}, kEntries, 0, 0))
    {
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(list = bind(new QComboBox, m_field));
    }
    QComboBox *list;

private:
    FieldSpec m_field;
};

class TwoTabs : public CTabFormView
{
public:
    TwoTabs()
    {
        addPage(first = new ListPage(0x200), QStringLiteral("First"));
        addPage(second = new ListPage(0x201), QStringLiteral("Second"));
        // An empty label gives this page no tab, yet OnDestroy still stores it, as byte 0x202
        // shows below.
        addPage(hidden = new ListPage(0x202), QString());
        finishPages();
    }
    ListPage *first;
    ListPage *second;
    ListPage *hidden;
};

TEST(TabFormView, LeavingATabStoresItsPageAndTheViewReloads)
{
    RadioImage.fill(0);
    TwoTabs view;
    view.show();
    EXPECT_EQ(view.tabs()->count(), 2) << "a page without a label has no tab";
    EXPECT_FALSE(view.hidden->isVisible());

    view.first->list->setCurrentIndex(2);
    RadioImage[0x201] = 3;   // changed behind the second page's back, as another page would
    view.tabs()->setCurrentIndex(1);
    EXPECT_EQ(RadioImage[0x200], 2) << "the page left stored";
    EXPECT_EQ(view.second->list->currentIndex(), 3) << "the pages reloaded";

    // A store covers the current tab's page; closing the view stores every page.
    view.second->list->setCurrentIndex(1);
    view.hidden->list->setCurrentIndex(3);
    view.first->list->setCurrentIndex(0);
    // The second tab is current, so only byte 0x201 changes here; the first page's new index 0
    // waits until OnDestroy.
    view.SaveToImage();
    EXPECT_EQ(RadioImage[0x201], 1);
    EXPECT_EQ(RadioImage[0x200], 2);
    view.OnDestroy();
    EXPECT_EQ(RadioImage[0x200], 0);
    EXPECT_EQ(RadioImage[0x202], 3);
}

} // namespace
