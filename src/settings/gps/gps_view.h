#pragma once

#include "shell/base_form_view.h"

class CSpinEdit;
class QCheckBox;
class QComboBox;

// The GPS page: receiver on or off, time zone, speed unit and update interval.
class CGpsView : public CBaseFormView
{
    Q_OBJECT
public:
    static constexpr int kHelpContext = 32783;

    explicit CGpsView(QWidget *parent = nullptr);

    void LoadFromImage() override;
    int helpContext() const override { return kHelpContext; }

    // "Zone Setting" counts only for the zone "Custom"; it keeps its value while disabled.
    void UpdateZoneSettingEnable();

    QCheckBox *gpsBox() const { return m_gps; }
    QComboBox *zoneList() const { return m_zone; }
    QComboBox *zoneSettingList() const { return m_zoneSetting; }
    QComboBox *speedUnitList() const { return m_speedUnit; }
    CSpinEdit *updateTimeSpin() const { return m_updateTime; }

private:
    QCheckBox *m_gps;
    QComboBox *m_zone;
    QComboBox *m_zoneSetting;
    QComboBox *m_speedUnit;
    CSpinEdit *m_updateTime;
};

void registerGpsPage();
