/*
 * Builds the Digit alarm page as a form whose controls are bound to image fields, with the two
 * retry counts held by m_raw. RefreshLists computes the revert choices that both load and store
 * use to turn the revert list index into a channel value. Each Apply handler reads every control
 * into an AlarmControls value, lets a digital rule function change it, and writes it back to the
 * controls. The type rule also runs at the end of every load.
 */
#include "settings/alarm/digital_alarm_dlg.h"

#include "image/image.h"
#include "settings/alarm/alarm_layout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QSignalBlocker>

using namespace alarms;

CDigitalAlarmDlg::CDigitalAlarmDlg(QWidget *parent) : CBasePageDlg(parent), m_raw(this)
{
    auto *form = new QFormLayout(this);
    form->addRow(tr("Alarm type"), m_w.type = bind(new QComboBox, type));
    form->addRow(tr("Alarm mode"), m_w.mode = bind(new QComboBox, mode));
    form->addRow(tr("Revert channel"), m_w.revert = new QComboBox);
    // The retries are bound through m_raw rather than the page's own bindings, so LoadFromImage
    // and SaveToImage load and store them separately.
    form->addRow(tr("Impolite retries"), m_w.impolite = m_raw.bind(new CSpinEdit, impoliteRetries));
    form->addRow(tr("Polite retries"), m_w.polite = m_raw.bind(new CSpinEdit, politeRetries));
    form->addRow(QString(), m_w.autoCall = bind(new QCheckBox(tr("Auto eme call")), autoEmeCall));
    form->addRow(tr("Eme call times(s)"), m_w.callTimes = bind(new CSpinEdit, emeCallTimes));
    form->addRow(tr("Hot mic duration(s)"), m_w.hotMic = bind(new CSpinEdit, hotMicDuration));
    form->addRow(tr("Rx duration(s)"), m_w.rxDuration = bind(new CSpinEdit, rxDuration));
    m_w.revert->setObjectName(QStringLiteral("revert"));

    // activated fires only on a user's choice, never on setCurrentIndex, so LoadFromImage applies
    // the type rule itself.
    connect(m_w.type, &QComboBox::activated, this, &CDigitalAlarmDlg::ApplyTypeRule);
    connect(m_w.mode, &QComboBox::activated, this, &CDigitalAlarmDlg::ApplyModeRule);
    connect(m_w.autoCall, &QCheckBox::clicked, this, &CDigitalAlarmDlg::ApplyCallTimesRule);
}

void CDigitalAlarmDlg::RefreshLists()
{
    // The entry at each index of this vector is the channel value behind the same index of the
    // revert list.
    m_revertChoices = revertChannelChoices(RadioImage, kDigital);
    fillRevertList(m_w.revert, m_revertChoices);
}

void CDigitalAlarmDlg::LoadFromImage()
{
    loadBoundFields();
    // The raw fields are not covered by loadBoundFields, so they are read here from the parameter
    // block.
    m_raw.load({RadioImage, ParamBlock});
    {
        // Blocked so that setting the index while loading emits no change signals.
        const QSignalBlocker blocker(m_w.revert);
        // A channel the list does not offer shows the first entry ("Current").
        m_w.revert->setCurrentIndex(
            std::max(alarmPageRules().revertEntry(m_revertChoices, readField(RadioImage, revertChannel)), 0));
    }
    // Runs after every field is loaded, so the rule works on the stored values.
    ApplyTypeRule();
}

void CDigitalAlarmDlg::SaveToImage()
{
    storeBoundFields();
    m_raw.store({RadioImage, ParamBlock});
    // Turns the list index back into a channel value through the same choices that filled the
    // list.
    writeField(RadioImage, revertChannel, alarmPageRules().revertValue(m_revertChoices, m_w.revert->currentIndex()));
}

void CDigitalAlarmDlg::ApplyTypeRule()
{
    AlarmControls c = m_w.read();
    digitalTypeRule(c);
    m_w.apply(c);
}

void CDigitalAlarmDlg::ApplyModeRule()
{
    AlarmControls c = m_w.read();
    digitalModeRule(c);
    m_w.apply(c);
}

void CDigitalAlarmDlg::ApplyCallTimesRule()
{
    AlarmControls c = m_w.read();
    digitalCallTimesRule(c);
    m_w.apply(c);
}

void CDigitalAlarmDlg::keyPressEvent(QKeyEvent *event)
{
    // Only keys that swallowPageKey leaves alone reach the base class.
    if (!swallowPageKey(event))
        CBasePageDlg::keyPressEvent(event);
}
