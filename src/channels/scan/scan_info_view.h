/*
 * Declares the Scan page view. Its accessors expose the page's widgets, and m_choices holds the
 * channel numbers behind the list entries that follow "None".
 */
#pragma once

#include "shell/base_form_view.h"

#include <vector>

class CSpinEdit;
class QComboBox;

// The Scan page: how the radio scans, how long it stays, where it transmits, and its priority and
// special channels.
class CScanInfoView : public CBaseFormView
{
    Q_OBJECT
public:
    // Passed to the page registry together with "scan.html".
    static constexpr int kHelpContext = 32790;

    explicit CScanInfoView(QWidget *parent = nullptr);

    void LoadFromImage() override;
    void SaveToImage() override;
    int helpContext() const override { return kHelpContext; }

    // Public so the transmit-mode and special lists can connect to it. It enables the special list
    // only under "Special Ch" and may move its selection off "None".
    void EnableSpecialChannel();

    QComboBox *modeList() const { return m_mode; }
    QComboBox *txModeList() const { return m_txMode; }
    QComboBox *specialList() const { return m_special; }
    QComboBox *priorityList() const { return m_priority; }
    QComboBox *beginBeepList() const { return m_beginBeep; }
    QComboBox *endBeepList() const { return m_endBeep; }
    CSpinEdit *remainTimeSpin() const { return m_remainTime; }
    CSpinEdit *resumeDelaySpin() const { return m_resumeDelay; }

private:
    void FillScanChannelLists();

    QComboBox *m_mode;
    QComboBox *m_txMode;
    QComboBox *m_special;
    QComboBox *m_priority;
    QComboBox *m_beginBeep;
    QComboBox *m_endBeep;
    CSpinEdit *m_remainTime;
    CSpinEdit *m_resumeDelay;
    std::vector<int> m_choices;
};

void registerScanPage();
