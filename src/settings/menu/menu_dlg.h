#pragma once

#include "shell/base_form_view.h"

class CSpinEdit;

// Menu tab of the Basic page: the time after which the radio's menu returns to standby.
class CMenuDlg : public CBasePageDlg
{
    Q_OBJECT
public:
    explicit CMenuDlg(QWidget *parent = nullptr);

    void LoadFromImage() override;
    void SaveToImage() override;

    // Brings the reset time's text onto its rule (also when the edit loses the focus).
    void CheckResetTime();

    CSpinEdit *resetTimeSpin() const { return m_resetTime; }

private:
    CSpinEdit *m_resetTime;
};
