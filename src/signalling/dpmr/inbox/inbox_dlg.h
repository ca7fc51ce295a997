#pragma once

#include "signalling/dpmr/dpmr_grid_page_dlg.h"
#include "signalling/dpmr/inbox/inbox_messages.h"

// The Inbox tab of the dPMR page: the received messages, read-only; messages can only be cleared.
class CInboxDlg : public CDpmrGridPage
{
    Q_OBJECT
public:
    explicit CInboxDlg(QWidget *parent = nullptr);

    void LoadFromImage() override;
    void SaveToImage() override;

    void OnClearCurrent();
    void OnClearAll();

    QPushButton *clearCurrentButton() const { return m_clearCurrent; }
    QPushButton *clearAllButton() const { return m_clearAll; }
    int rowCount() const { return int(m_rows.size()); }

private:
    void showRows();

    QPushButton *m_clearCurrent;
    QPushButton *m_clearAll;
    std::vector<InboxRow> m_rows;
};
