#pragma once

#include "shell/base_form_view.h"

class CSpinEdit;
class QCheckBox;

// Tone Light tab of the Basic page: voice prompts, which events sound a tone or light the display,
// call tone mode and volume.
class CToneLightDlg : public CBasePageDlg
{
    Q_OBJECT
public:
    static constexpr int kHelpContext = 175;

    explicit CToneLightDlg(QWidget *parent = nullptr);

    void LoadFromImage() override;
    void SaveToImage() override;
    int helpContext() const override { return kHelpContext; }

    CSpinEdit *volumeSpin() const { return m_volume; }
    QCheckBox *callBox() const { return m_call; }
    QCheckBox *vibrateBox() const { return m_vibrate; }

private:
    CSpinEdit *m_volume;
    QCheckBox *m_call;
    QCheckBox *m_vibrate;
};
