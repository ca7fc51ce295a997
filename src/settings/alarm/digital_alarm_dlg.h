/*
 * Declares the Digit alarm page, which fills its revert list, loads and stores its bound and raw
 * fields, and reapplies a rule when the type, mode or auto call changes.
 */
#pragma once

#include "settings/alarm/alarm_pages_ui.h"
#include "settings/alarm/raw_number_ui.h"
#include "shell/base_form_view.h"

// "Digit alarm": the alarm of the digital channels.
class CDigitalAlarmDlg : public CBasePageDlg
{
    Q_OBJECT
public:
    static constexpr int kHelpContext = 0x10000 + 136;

    explicit CDigitalAlarmDlg(QWidget *parent = nullptr);

    void RefreshLists() override;
    void LoadFromImage() override;
    void SaveToImage() override;
    int helpContext() const override { return kHelpContext; }

    void ApplyTypeRule();
    void ApplyModeRule();
    void ApplyCallTimesRule();

    const AlarmWidgets &widgets() const { return m_w; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    AlarmWidgets m_w;
    RawNumberFields m_raw;
    // Channel value behind each revert list entry, rebuilt by RefreshLists.
    std::vector<int> m_revertChoices;
};
