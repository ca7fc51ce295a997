/*
 * Copies the alarm page controls into an AlarmControls snapshot and back, so the rules in
 * alarm_rules run on plain values instead of widgets. A handler calls read, passes the snapshot to
 * a rule, then calls apply with the result. The analog-only controls are read and written only
 * when idType is set, so a page that leaves it null never touches them. The file also fills the
 * revert list and lets pages swallow Enter and Escape.
 */
#include "settings/alarm/alarm_pages_ui.h"

#include "shell/field_normaliser.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

using alarms::AlarmControls;

// Enabled states are read back as well as choices, because a narrow rule such as
// digitalCallTimesRule changes only one of them and the rest must stay as the page shows them.
AlarmControls AlarmWidgets::read() const
{
    AlarmControls c;
    c.type = type->currentIndex();
    c.mode = mode->currentIndex();
    c.autoCall = autoCall->isChecked();
    c.modeOn = mode->isEnabled();
    c.revertOn = revert->isEnabled();
    c.autoCallOn = autoCall->isEnabled();
    // The impolite edit stands for both retries edits and callTimes for all three call edits,
    // since apply always sets each group together.
    c.retriesOn = impolite->edit()->isEnabled();
    c.callTimesOn = callTimes->edit()->isEnabled();
    if (idType) {
        c.idType = idType->currentIndex();
        c.localAlarm = localAlarm->isChecked();
        c.idTypeOn = idType->isEnabled();
        c.idCodeOn = idCode->isEnabled();
        c.localAlarmOn = localAlarm->isEnabled();
        c.emeAlarmOn = emeAlarmDuration->edit()->isEnabled();
    }
    return c;
}

namespace {

// The rules never disable an arrow, only the edit beside it.
void enableEdit(CSpinEdit *spin, bool on) { spin->edit()->setEnabled(on); }

} // namespace

void AlarmWidgets::apply(const AlarmControls &c) const
{
    {
        // Signals are blocked so that setting the mode or the box is not reported to listeners as
        // a user choice. Type and ID type are never set here because no rule changes them.
        const QSignalBlocker blockMode(mode);
        const QSignalBlocker blockCall(autoCall);
        mode->setCurrentIndex(c.mode);
        autoCall->setChecked(c.autoCall);
    }
    mode->setEnabled(c.modeOn);
    revert->setEnabled(c.revertOn);
    autoCall->setEnabled(c.autoCallOn);
    enableEdit(impolite, c.retriesOn);
    enableEdit(polite, c.retriesOn);
    for (CSpinEdit *s : {callTimes, hotMic, rxDuration})
        enableEdit(s, c.callTimesOn);
    if (idType) {
        // The local alarm box is the only analog value a rule changes, when analogLocalAlarmRule
        // clears it.
        const QSignalBlocker blockLocal(localAlarm);
        localAlarm->setChecked(c.localAlarm);
        idType->setEnabled(c.idTypeOn);
        idCode->setEnabled(c.idCodeOn);
        localAlarm->setEnabled(c.localAlarmOn);
        enableEdit(emeAlarmDuration, c.emeAlarmOn);
        enableEdit(emeAlarmTimes, c.emeAlarmOn);
    }
}

void fillRevertList(QComboBox *list, const std::vector<int> &choices)
{
    // Signals are blocked while the list is cleared and refilled. With a single head entry, entry
    // 0 is "Current" and entry k is the k-th choice, which is the numbering revertChannelEntry
    // returns.
    const QSignalBlocker blocker(list);
    list->clear();
    for (const char *head : alarmPageRules().revertHead)
        list->addItem(QCoreApplication::translate("Field", head));
    for (int n : choices)
        list->addItem(QString::number(n), n);
}

// Returns true after accepting Return, Enter or Escape, so the caller skips its base key handler.
// Any other key returns false and goes on as usual.
bool swallowPageKey(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape: event->accept(); return true;
    default: return false;
    }
}
