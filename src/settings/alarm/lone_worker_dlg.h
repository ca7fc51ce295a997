#pragma once

#include "settings/alarm/raw_number_ui.h"
#include "shell/base_form_view.h"

class QComboBox;

// The lone-worker pages of the Alarm view. The view gives them no tab: they load when it opens and
// store when it closes, so they keep their fields as they found them (normalised as each says).

// "Work alone": its times go back exactly as they were loaded.
class CWorkAloneDlg : public CBasePageDlg
{
    Q_OBJECT
public:
    explicit CWorkAloneDlg(QWidget *parent = nullptr);
    void LoadFromImage() override;
    void SaveToImage() override;

    QComboBox *enabledList() const { return m_enabled; }
    CSpinEdit *aloneTimeSpin() const { return m_aloneTime; }
    CSpinEdit *preAlertSpin() const { return m_preAlert; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    RawNumberFields m_raw;
    QComboBox *m_enabled;
    CSpinEdit *m_aloneTime;
    CSpinEdit *m_preAlert;
};

// "Auto contact": normalised at every load and store.
class CAutoContactDlg : public CBasePageDlg
{
    Q_OBJECT
public:
    explicit CAutoContactDlg(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

// "Rewind": normalised at every load.
class CRewindDlg : public CBasePageDlg
{
    Q_OBJECT
public:
    explicit CRewindDlg(QWidget *parent = nullptr);
    CSpinEdit *exitDelaySpin() const { return m_exitDelay; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    CSpinEdit *m_exitDelay;
};
