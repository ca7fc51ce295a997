#pragma once

#include "shell/base_form_view.h"

#include <QString>

#include <array>

class CSpinEdit;
class QComboBox;
class QLabel;
class QLineEdit;

// The Basic tab of the dPMR page: the radio's own identity, its codes and call parameters.
class CDpmrBasicDlg : public CBasePageDlg
{
    Q_OBJECT
public:
    static constexpr int kHelpContext = 179;

    explicit CDpmrBasicDlg(QWidget *parent = nullptr);

    void LoadFromImage() override;
    void SaveToImage() override;
    int helpContext() const override { return kHelpContext; }

    // The code edits in the order of dpmr::kCodes: ID, all, kill, active, emergency call.
    QLineEdit *codeEdit(int i) const { return m_codes[std::size_t(i)]; }
    QComboBox *allowAllCombo() const { return m_allowAll; }
    CSpinEdit *wakeFrameSpin() const { return m_wakeFrame; }

private:
    void normaliseCode(std::size_t i);
    void UpdateAllCodeEnable();

    std::array<QLineEdit *, 5> m_codes{};
    std::array<QString, 5> m_loadedCodes{};
    QComboBox *m_allowAll = nullptr;
    CSpinEdit *m_wakeFrame = nullptr;
};
