#pragma once

#include "settings/alarm/alarm_pages_ui.h"
#include "settings/alarm/raw_number_ui.h"
#include "shell/base_form_view.h"

// "Analog alarm": the alarm of the analog channels, with its alarm ID.
class CAnalogAlarmDlg : public CBasePageDlg
{
    Q_OBJECT
public:
    static constexpr int kHelpContext = 0x10000 + 204;

    explicit CAnalogAlarmDlg(QWidget *parent = nullptr);

    void RefreshLists() override;
    void LoadFromImage() override;
    void SaveToImage() override;
    int helpContext() const override { return kHelpContext; }

    void ApplyTypeRule();
    void ApplyAutoCallRule();
    // A new choice in "Alarm ID type" or "Alarm mode"; a refused one returns to the remembered
    // choice with "Can not select the item".
    void OnIdTypeChange(int index);
    void OnModeChange(int index);
    void OnIdTypeFocus();
    void OnModeFocus();

    const AlarmWidgets &widgets() const { return m_w; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void FillIdCodeList(int idType);
    void rememberChoices();

    AlarmWidgets m_w;
    RawNumberFields m_raw;
    std::vector<int> m_revertChoices;
    std::vector<alarms::IdCodeEntry> m_idCodes;
    int m_rememberedIdType = 0;
    int m_rememberedMode = 0;
};
