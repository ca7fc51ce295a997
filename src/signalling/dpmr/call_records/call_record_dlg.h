#pragma once

#include "signalling/dpmr/call_records/call_records.h"
#include "signalling/dpmr/dpmr_grid_page_dlg.h"

// The Call records tab of the dPMR page: the radio's last 16 calls, read-only; entries can only
// be cleared.
class CCallRecordDlg : public CDpmrGridPage
{
    Q_OBJECT
public:
    explicit CCallRecordDlg(QWidget *parent = nullptr);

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
    std::vector<CallRecordRow> m_rows;
};
