#pragma once

#include "shell/tab_form_view.h"

class CDtmfCodeDlg;
class CPttIdDlg;

// The DTMF page: the Code and PTTID tabs.
class CDtmfView : public CTabFormView
{
    Q_OBJECT
public:
    static constexpr int kHelpContext = 32784;

    explicit CDtmfView(QWidget *parent = nullptr);

    int helpContext() const override { return kHelpContext; }

    CDtmfCodeDlg *codePage() const { return m_code; }
    CPttIdDlg *pttIdPage() const { return m_pttId; }

private:
    CDtmfCodeDlg *m_code;
    CPttIdDlg *m_pttId;
};

// Registers the DTMF page with the main frame.
void registerDtmfPage();
