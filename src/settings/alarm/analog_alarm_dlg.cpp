/*
 * The analog alarm page. Most controls are bound to fields, while the ID code and revert lists are
 * kept by hand because their entries come from other regions. Each handler reads the widgets into
 * AlarmControls, runs a rule from alarmPageRules and applies the result. On focus-in, the ID type
 * and mode boxes remember their current entry, so that a choice refused by analogRefusesIdType or
 * analogRefusesMode can be put back.
 */
#include "settings/alarm/analog_alarm_dlg.h"

#include "image/image.h"
#include "settings/alarm/alarm_layout.h"
#include "shell/message_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QKeyEvent>
#include <QSignalBlocker>

using namespace alarms;

CAnalogAlarmDlg::CAnalogAlarmDlg(QWidget *parent) : CBasePageDlg(parent), m_raw(this)
{
    auto *form = new QFormLayout(this);
    form->addRow(tr("Alarm type"), m_w.type = bind(new QComboBox, analogType));
    // idType is an analog-only field, so it is bound without an analog offset.
    form->addRow(tr("Alarm ID type"), m_w.idType = bind(new QComboBox, idType));
    // idCode and revert are not bound: LoadFromImage and SaveToImage convert them through
    // m_idCodes and m_revertChoices.
    form->addRow(tr("Alarm ID code"), m_w.idCode = new QComboBox);
    form->addRow(tr("Impolite retries"), m_w.impolite = m_raw.bind(new CSpinEdit, analogImpoliteRetries));
    form->addRow(tr("Polite retries"), m_w.polite = m_raw.bind(new CSpinEdit, analogPoliteRetries));
    form->addRow(tr("Alarm mode"), m_w.mode = bind(new QComboBox, analogMode));
    form->addRow(tr("Revert channel"), m_w.revert = new QComboBox);
    form->addRow(QString(), m_w.localAlarm = bind(new QCheckBox(tr("Local eme alarm")), localEmeAlarm));
    form->addRow(tr("Eme alarm duration(s)"), m_w.emeAlarmDuration = m_raw.bind(new CSpinEdit, emeAlarmDuration));
    form->addRow(tr("Eme alarm times"), m_w.emeAlarmTimes = m_raw.bind(new CSpinEdit, emeAlarmTimes));
    form->addRow(QString(), m_w.autoCall = bind(new QCheckBox(tr("Auto eme call")), analogAutoEmeCall));
    form->addRow(tr("Eme call times(s)"), m_w.callTimes = bind(new CSpinEdit, analogEmeCallTimes));
    form->addRow(tr("Hot mic duration(s)"), m_w.hotMic = bind(new CSpinEdit, analogHotMicDuration));
    form->addRow(tr("Rx duation(s)"), m_w.rxDuration = bind(new CSpinEdit, analogRxDuration));
    m_w.idCode->setObjectName(QStringLiteral("idCode"));
    m_w.revert->setObjectName(QStringLiteral("revert"));

    // activated fires only on a user choice, not on setCurrentIndex, so loading and apply do not
    // start these handlers.
    connect(m_w.type, &QComboBox::activated, this, &CAnalogAlarmDlg::ApplyTypeRule);
    connect(m_w.idType, &QComboBox::activated, this, &CAnalogAlarmDlg::OnIdTypeChange);
    connect(m_w.mode, &QComboBox::activated, this, &CAnalogAlarmDlg::OnModeChange);
    connect(m_w.autoCall, &QCheckBox::clicked, this, &CAnalogAlarmDlg::ApplyAutoCallRule);
    // The filter catches FocusIn so the entry shown before the user's choice can be remembered.
    m_w.idType->installEventFilter(this);
    m_w.mode->installEventFilter(this);
}

void CAnalogAlarmDlg::RefreshLists()
{
    // LoadFromImage maps the stored channel through m_revertChoices, so these must be current
    // before a load.
    m_revertChoices = revertChannelChoices(RadioImage, kAnalog);
    fillRevertList(m_w.revert, m_revertChoices);
}

void CAnalogAlarmDlg::FillIdCodeList(int type)
{
    // For example, DTMF with rows 2 and 5 in use gives two entries, and entry 0 is selected.
    m_idCodes = alarmPageRules().idCodeEntries({RadioImage, ParamBlock}, type);
    const QSignalBlocker blocker(m_w.idCode);
    m_w.idCode->clear();
    for (const IdCodeEntry &e : m_idCodes)
        m_w.idCode->addItem(e.text);
    m_w.idCode->setCurrentIndex(m_idCodes.empty() ? -1 : 0);
}

void CAnalogAlarmDlg::LoadFromImage()
{
    // Bound fields load first because the rules later read their widgets back.
    loadBoundFields();
    // The ID code list follows the stored ID type: one outside the list has no codes to offer
    // (the list shows "None" for it) until another ID type is chosen.
    FillIdCodeList(readField(RadioImage, idType));
    {
        const QSignalBlocker blocker(m_w.idCode);
        m_w.idCode->setCurrentIndex(idCodeEntry(m_idCodes, uint8_t(readField(RadioImage, idCode))));
    }
    m_raw.load({RadioImage, ParamBlock});
    {
        const QSignalBlocker blocker(m_w.revert);
        // A channel that is no longer offered gives -1, which is shown as entry 0, "Current".
        // Saving then stores 0 in its place.
        m_w.revert->setCurrentIndex(
            std::max(alarmPageRules().revertEntry(m_revertChoices, readField(RadioImage, analogRevertChannel)), 0));
    }
    // The rules run only once every widget holds its stored value, because ApplyTypeRule reads
    // them all back.
    ApplyTypeRule();
    // A refusal goes back to what the page shows now, never to a choice of another image.
    rememberChoices();
}

void CAnalogAlarmDlg::SaveToImage()
{
    storeBoundFields();
    m_raw.store({RadioImage, ParamBlock});
    // A list left without a selection stores kNoIdCode.
    writeField(RadioImage, idCode, idCodeValue(m_idCodes, m_w.idCode->currentIndex()));
    writeField(RadioImage, analogRevertChannel, alarmPageRules().revertValue(m_revertChoices, m_w.revert->currentIndex()));
}

void CAnalogAlarmDlg::rememberChoices()
{
    OnIdTypeFocus();
    OnModeFocus();
}

// No selection (-1) is remembered as entry 0.
void CAnalogAlarmDlg::OnIdTypeFocus() { m_rememberedIdType = std::max(m_w.idType->currentIndex(), 0); }

void CAnalogAlarmDlg::OnModeFocus() { m_rememberedMode = std::max(m_w.mode->currentIndex(), 0); }

void CAnalogAlarmDlg::ApplyTypeRule()
{
    AlarmControls c = m_w.read();
    alarmPageRules().analogTypeRule(c);
    m_w.apply(c);
}

void CAnalogAlarmDlg::ApplyAutoCallRule()
{
    AlarmControls c = m_w.read();
    alarmPageRules().analogAutoCallRule(c);
    m_w.apply(c);
}

void CAnalogAlarmDlg::OnIdTypeChange(int index)
{
    // activated also fires when the same entry is picked again. This early return stops a rebuild
    // that would reset the ID code to the first entry.
    if (index == m_rememberedIdType)
        return;
    // For example, with mode Eme call, choosing "None" is refused: the box returns to the
    // remembered type without signals, the message is shown and no rule runs.
    if (alarmPageRules().refusesEmeCallWithoutId && analogRefusesIdType(index, m_w.mode->currentIndex())) {
        {
            const QSignalBlocker blocker(m_w.idType);
            m_w.idType->setCurrentIndex(m_rememberedIdType);
        }
        showMessage(this, tr("Can not select the item"), QMessageBox::Ok);
        return;
    }
    // The ID code list is rebuilt for the new type and its selection resets to the first entry.
    // The remembered type changes only once the choice is accepted.
    FillIdCodeList(index);
    AlarmControls c = m_w.read();
    alarmPageRules().analogIdTypeRule(c);
    m_w.apply(c);
    m_rememberedIdType = index;
}

void CAnalogAlarmDlg::OnModeChange(int index)
{
    // Only a page that refuses a mode remembers one to go back to.
    const bool refuses = alarmPageRules().refusesEmeCallWithoutId;
    // When the build does not refuse, picking the same mode again still reruns the mode rules.
    if (refuses && index == m_rememberedMode)
        return;
    if (refuses && analogRefusesMode(index, m_w.idType->currentIndex())) {
        {
            const QSignalBlocker blocker(m_w.mode);
            m_w.mode->setCurrentIndex(m_rememberedMode);
        }
        showMessage(this, tr("Can not select the item"), QMessageBox::Ok);
        return;
    }
    AlarmControls c = m_w.read();
    alarmPageRules().analogModeRule(c);
    m_w.apply(c);
    m_rememberedMode = index;
}

bool CAnalogAlarmDlg::eventFilter(QObject *watched, QEvent *event)
{
    // Only focus-in is handled here; every event still goes on to the base filter.
    if (event->type() == QEvent::FocusIn) {
        if (watched == m_w.idType)
            OnIdTypeFocus();
        else if (watched == m_w.mode)
            OnModeFocus();
    }
    return CBasePageDlg::eventFilter(watched, event);
}

void CAnalogAlarmDlg::keyPressEvent(QKeyEvent *event)
{
    // Only keys that swallowPageKey declines reach the base handler.
    if (!swallowPageKey(event))
        CBasePageDlg::keyPressEvent(event);
}
