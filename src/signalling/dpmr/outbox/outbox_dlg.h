/*
 * Declares the Outbox page. It keeps the loaded messages in m_rows and, in m_deleted, the slots
 * removed since the last load or store.
 */
#pragma once

#include "signalling/dpmr/dpmr_grid_page_dlg.h"
#include "signalling/dpmr/outbox/outbox_messages.h"

#include <set>

// The Outbox tab of the dPMR page: up to 16 preset text messages.
class COutboxDlg : public CDpmrGridPage
{
    Q_OBJECT
public:
    // The grid column of the message text, which follows the number column 0.
    static constexpr int kContentColumn = 1;

    explicit COutboxDlg(QWidget *parent = nullptr);
    ~COutboxDlg() override { releaseGrid(); }

    void LoadFromImage() override;
    void SaveToImage() override;

    void OnAdd();
    // Insert appends just as Add does; nothing is placed before the focused row.
    void OnInsert() { OnAdd(); }
    void OnDelete();
    void OnClearAll();

    QPushButton *addButton() const { return m_add; }
    QPushButton *insertButton() const { return m_insert; }
    QPushButton *deleteButton() const { return m_delete; }
    QPushButton *clearAllButton() const { return m_clearAll; }
    const std::vector<OutboxRow> &rows() const { return m_rows; }

private:
    void showRows();
    void UpdateButtons();
    int OnEndEdit(int row, int col);

    QPushButton *m_add;
    QPushButton *m_insert;
    QPushButton *m_delete;
    QPushButton *m_clearAll;
    std::vector<OutboxRow> m_rows;
    // Slots deleted since the last load or store.
    std::set<int> m_deleted;
};
