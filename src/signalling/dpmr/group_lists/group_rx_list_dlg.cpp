/*
 * The Group rx list tab shows one of the 16 lists, picked in the tree, as two list widgets:
 * members and other group contacts. m_edit is the working copy; fillList shows it and readList
 * copies the widgets' selection back before every action. Each change sets m_modified, and the
 * list is written only when it is flagged, either when another list is picked or when the page
 * saves.
 */
#include "signalling/dpmr/group_lists/group_rx_list_dlg.h"

#include "image/image.h"
#include "shell/view_state.h"
#include "signalling/dpmr/dpmr_layout.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

void fillList(QListWidget *list, const std::vector<GroupEntry> &entries)
{
    // Without the blocker, clearing and refilling would fire itemSelectionChanged, whose handler
    // would read the half-filled widget back into m_edit.
    const QSignalBlocker blocker(list);
    list->clear();
    for (const GroupEntry &e : entries) {
        auto *item = new QListWidgetItem(e.name, list);
        // Each item keeps its contact number under kRecordRole.
        item->setData(kRecordRole, e.number);
        item->setSelected(e.selected);
    }
}

void readList(const QListWidget *list, std::vector<GroupEntry> &entries)
{
    // Widget row i is entry i; the bound guards against a widget and a vector of different
    // lengths.
    for (int i = 0; i < list->count() && i < int(entries.size()); ++i)
        entries[std::size_t(i)].selected = list->item(i)->isSelected();
}

} // namespace

CGroupRxListDlg::CGroupRxListDlg(QWidget *parent)
    : CBasePageDlg(parent),
      m_tree(new QTreeWidget(this)),
      m_unallocated(new QListWidget(this)),
      m_allocated(new QListWidget(this)),
      m_add(new QPushButton(tr("Add >>"), this)),
      m_del(new QPushButton(tr("Del <<"), this)),
      m_up(new QPushButton(tr("Up"), this)),
      m_down(new QPushButton(tr("Down"), this))
{
    m_tree->setHeaderHidden(true);
    m_tree->setRootIsDecorated(false);
    for (int list = 1; list <= contacts::kGroupListCount; ++list) {
        auto *item = new QTreeWidgetItem(m_tree, {tr("list %1").arg(list)});
        item->setData(0, kRecordRole, list);
    }
    // The first list becomes current before the signals are connected, so construction calls no
    // onTreeItem and agrees with m_list's start value of 1.
    m_tree->setCurrentItem(m_tree->topLevelItem(0));
    m_tree->setMaximumWidth(120);
    for (QListWidget *list : {m_unallocated, m_allocated})
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);

    auto *buttons = new QVBoxLayout;
    buttons->addStretch(1);
    for (QPushButton *b : {m_add, m_del, m_up, m_down})
        buttons->addWidget(b);
    buttons->addStretch(1);

    auto *grid = new QGridLayout(this);
    grid->addWidget(m_tree, 0, 0, 2, 1);
    grid->addWidget(new QLabel(tr("Unallocated :")), 0, 1);
    grid->addWidget(m_unallocated, 1, 1);
    grid->addLayout(buttons, 1, 2);
    grid->addWidget(new QLabel(tr("Allocated :")), 0, 3);
    grid->addWidget(m_allocated, 1, 3);
    grid->setRowStretch(1, 1);

    connect(m_tree, &QTreeWidget::currentItemChanged, this, &CGroupRxListDlg::onTreeItem);
    for (QListWidget *list : {m_unallocated, m_allocated})
        connect(list, &QListWidget::itemSelectionChanged, this, [this] {
            readSelection();
            UpdateButtons();
        });
    connect(m_add, &QPushButton::clicked, this, &CGroupRxListDlg::OnAdd);
    connect(m_del, &QPushButton::clicked, this, &CGroupRxListDlg::OnDel);
    connect(m_up, &QPushButton::clicked, this, &CGroupRxListDlg::OnUp);
    connect(m_down, &QPushButton::clicked, this, &CGroupRxListDlg::OnDown);
}

void CGroupRxListDlg::LoadFromImage()
{
    // The list numbered m_list is read again, and the fresh copy counts as unchanged.
    m_edit = loadGroupList(RadioImage, m_list);
    m_modified = false;
    showLists();
}

void CGroupRxListDlg::SaveToImage()
{
    // The widgets' selection is copied into m_edit before the modified flag is checked.
    readSelection();
    // An unchanged list is left as the image holds it.
    if (!m_modified)
        return;
    storeGroupList(RadioImage, m_list, m_edit.allocated);
    m_modified = false;
}

void CGroupRxListDlg::selectList(int list)
{
    if (list < 1 || list > contacts::kGroupListCount)
        return;
    m_tree->setCurrentItem(m_tree->topLevelItem(list - 1));
}

void CGroupRxListDlg::onTreeItem()
{
    const QTreeWidgetItem *item = m_tree->currentItem();
    if (!item)
        return;
    const int list = item->data(0, kRecordRole).toInt();
    // Picking the list already shown neither stores nor reloads it.
    if (list == m_list)
        return;
    // The list left keeps what was made of it.
    SaveToImage();
    // m_list changes between the store and the load, so the store writes the list left and the
    // load reads the one picked.
    m_list = list;
    LoadFromImage();
}

void CGroupRxListDlg::showLists()
{
    fillList(m_unallocated, m_edit.unallocated);
    fillList(m_allocated, m_edit.allocated);
    // The buttons are reevaluated after every refill.
    UpdateButtons();
}

void CGroupRxListDlg::readSelection()
{
    readList(m_unallocated, m_edit.unallocated);
    readList(m_allocated, m_edit.allocated);
}

void CGroupRxListDlg::UpdateButtons()
{
    const GroupListButtons b = groupListButtons(m_edit, m_list);
    m_add->setEnabled(b.add);
    m_del->setEnabled(b.del);
    m_up->setEnabled(b.up);
    m_down->setEnabled(b.down);
}

void CGroupRxListDlg::OnAdd()
{
    readSelection();
    addSelectedMembers(m_edit);
    m_modified = true;
    showLists();
}

void CGroupRxListDlg::OnDel()
{
    readSelection();
    // Del applies the button rule itself, so it does nothing when the button would be disabled,
    // for example on the last member of list 1.
    if (!groupListButtons(m_edit, m_list).del)
        return;
    removeSelectedMembers(m_edit);
    m_modified = true;
    showLists();
}

void CGroupRxListDlg::OnUp()
{
    readSelection();
    moveSelectedUp(m_edit.allocated);
    m_modified = true;
    showLists();
}

void CGroupRxListDlg::OnDown()
{
    readSelection();
    moveSelectedDown(m_edit.allocated);
    m_modified = true;
    showLists();
}
