#pragma once

#include "signalling/dpmr/contacts/contact_list.h"
#include "signalling/dpmr/dpmr_grid_page_dlg.h"

#include <set>

// The Contact tab of the dPMR page: the radio's 64 contacts with their name, number and type.
class CContactListDlg : public CDpmrGridPage
{
    Q_OBJECT
public:
    static constexpr int kHelpContext = 178;
    enum Column { kNameColumn = 1, kNumberColumn = 2, kTypeColumn = 3 };

    explicit CContactListDlg(QWidget *parent = nullptr);
    ~CContactListDlg() override { releaseGrid(); }

    void LoadFromImage() override;
    void SaveToImage() override;
    int helpContext() const override { return kHelpContext; }

    void OnAdd();
    void OnDelete();

    QPushButton *addButton() const { return m_add; }
    QPushButton *deleteButton() const { return m_delete; }
    const std::vector<ContactRow> &rows() const { return m_rows; }

private:
    void showRows();
    void showNumber(int entry);
    void UpdateButtons();
    int OnEndEdit(int row, int col);

    QPushButton *m_add;
    QPushButton *m_delete;
    std::vector<ContactRow> m_rows;
    // Contact numbers deleted since the last load or store.
    std::set<int> m_deleted;
};
