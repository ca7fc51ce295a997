#pragma once

#include "shell/tab_form_view.h"

class CDigitalAlarmDlg;
class CAnalogAlarmDlg;
class CWorkAloneDlg;
class CAutoContactDlg;
class CRewindDlg;

// The Alarm page: tabs "Digit alarm" and "Analog alarm"; the work alone, auto contact and rewind
// pages live in it without a tab.
class CAlarmView : public CTabFormView
{
    Q_OBJECT
public:
    static constexpr int kHelpContext = 32782;

    explicit CAlarmView(QWidget *parent = nullptr);

    CDigitalAlarmDlg *digitalPage() const { return m_digital; }
    CAnalogAlarmDlg *analogPage() const { return m_analog; }
    CWorkAloneDlg *workAlonePage() const { return m_workAlone; }
    CAutoContactDlg *autoContactPage() const { return m_autoContact; }
    CRewindDlg *rewindPage() const { return m_rewind; }

private:
    CDigitalAlarmDlg *m_digital;
    CAnalogAlarmDlg *m_analog;
    CWorkAloneDlg *m_workAlone;
    CAutoContactDlg *m_autoContact;
    CRewindDlg *m_rewind;
};

void registerAlarmPage();
