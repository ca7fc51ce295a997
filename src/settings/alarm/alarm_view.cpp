/*
 * Builds the Alarm view and registers it with the shell. The view has two titled tabs plus the
 * work alone, auto contact and rewind pages, which have empty titles. Registration supplies the
 * factory, the help anchors for the view and both alarm tabs, and the two regions the pages edit.
 */
#include "settings/alarm/alarm_view.h"

#include "settings/alarm/alarm_layout.h"
#include "settings/alarm/analog_alarm_dlg.h"
#include "settings/alarm/digital_alarm_dlg.h"
#include "settings/alarm/lone_worker_dlg.h"
#include "shell/page_kinds.h"

CAlarmView::CAlarmView(QWidget *parent) : CTabFormView(parent, kHelpContext)
{
    addPage(m_digital = new CDigitalAlarmDlg, tr("Digit alarm"));
    addPage(m_analog = new CAnalogAlarmDlg, tr("Analog alarm"));
    addPage(m_workAlone = new CWorkAloneDlg, QString());
    addPage(m_autoContact = new CAutoContactDlg, QString());
    addPage(m_rewind = new CRewindDlg, QString());
    // Runs once, after all five pages have been added.
    finishPages();
}

void registerAlarmPage()
{
    RegisterPage({PageKind::Alarm,
                  [] { return new CAlarmView; },
                  {{CAlarmView::kHelpContext, "alarm.html"},
                   {CDigitalAlarmDlg::kHelpContext, "alarm.html#digital"},
                   {CAnalogAlarmDlg::kHelpContext, "alarm.html#analog"}},
                  {&alarmRegion, &loneWorkerRegion}});
}
