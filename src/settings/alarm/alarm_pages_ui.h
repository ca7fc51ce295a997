#pragma once

#include "settings/alarm/alarm_rules.h"

class QCheckBox;
class QComboBox;
class QWidget;
class CSpinEdit;

// The controls both alarm pages share, as the rules see them.
struct AlarmWidgets
{
    QComboBox *type = nullptr;
    QComboBox *mode = nullptr;
    QComboBox *revert = nullptr;
    QCheckBox *autoCall = nullptr;
    CSpinEdit *impolite = nullptr;
    CSpinEdit *polite = nullptr;
    CSpinEdit *callTimes = nullptr;
    CSpinEdit *hotMic = nullptr;
    CSpinEdit *rxDuration = nullptr;
    // Analog page only.
    QComboBox *idType = nullptr;
    QComboBox *idCode = nullptr;
    QCheckBox *localAlarm = nullptr;
    CSpinEdit *emeAlarmDuration = nullptr;
    CSpinEdit *emeAlarmTimes = nullptr;

    alarms::AlarmControls read() const;
    // Sets the boxes, the mode and the enabled states the rules decided (signals blocked). Spins
    // keep their arrows: only the edits follow.
    void apply(const alarms::AlarmControls &c) const;
};

// Fills the revert list: its head ("Current"), then the channels.
void fillRevertList(QComboBox *list, const std::vector<int> &choices);

class QKeyEvent;
// Enter and Escape neither close nor hide a page; true when the key was one of them.
bool swallowPageKey(QKeyEvent *event);
