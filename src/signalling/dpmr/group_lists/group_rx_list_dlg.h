#pragma once

#include "shell/base_form_view.h"
#include "signalling/dpmr/group_lists/group_rx_lists.h"

class QListWidget;
class QPushButton;
class QTreeWidget;

// The Group rx list tab of the dPMR page: the 16 group receive lists, one at a time, with the
// group contacts that are members and those that are not.
class CGroupRxListDlg : public CBasePageDlg
{
    Q_OBJECT
public:
    static constexpr int kHelpContext = 183;

    explicit CGroupRxListDlg(QWidget *parent = nullptr);

    void LoadFromImage() override;
    // Writes the list shown when it was changed: the other tabs store before this one, and the
    // Contact tab's store may have taken members out of the lists since this one was loaded.
    void SaveToImage() override;
    int helpContext() const override { return kHelpContext; }

    // Shows list (1..16), storing the one shown first.
    void selectList(int list);

    void OnAdd();
    void OnDel();
    void OnUp();
    void OnDown();

    QTreeWidget *tree() const { return m_tree; }
    QListWidget *unallocatedList() const { return m_unallocated; }
    QListWidget *allocatedList() const { return m_allocated; }
    QPushButton *addButton() const { return m_add; }
    QPushButton *delButton() const { return m_del; }
    QPushButton *downButton() const { return m_down; }

private:
    void showLists();
    void readSelection();
    void UpdateButtons();
    void onTreeItem();

    QTreeWidget *m_tree;
    QListWidget *m_unallocated;
    QListWidget *m_allocated;
    QPushButton *m_add;
    QPushButton *m_del;
    QPushButton *m_up;
    QPushButton *m_down;
    int m_list = 1;
    GroupListEdit m_edit;
    // Whether the list shown was changed since it was loaded or stored.
    bool m_modified = false;
};
