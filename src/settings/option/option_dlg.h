#pragma once

#include "shell/base_form_view.h"

#include <vector>

class CSpinEdit;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

// Option tab of the Basic page: squelch, saver, lamp, key lock and its lock list, power-off,
// dual watch, language, power-on display, TOT and Vox.
class COptionDlg : public CBasePageDlg
{
    Q_OBJECT
public:
    static constexpr int kHelpContext = 151;

    explicit COptionDlg(QWidget *parent = nullptr);

    void LoadFromImage() override;
    void SaveToImage() override;
    int helpContext() const override { return kHelpContext; }

    // Offers the three dual-watch rows or hides them.
    void ShowDualControls(bool show);
    // The auto lock time is edited only while the key lock is automatic.
    void UpdateAutoLockEnable();

    QComboBox *sqlCombo() const { return m_sql; }
    QComboBox *keyLockCombo() const { return m_keyLock; }
    CSpinEdit *autoLockSpin() const { return m_autoLock; }
    CSpinEdit *totSpin() const { return m_tot; }
    CSpinEdit *voxDelaySpin() const { return m_voxDelay; }
    QLineEdit *powerOnTextEdit() const { return m_powerOnText; }
    // The lock boxes in the order of lockBoxes().
    const std::vector<QCheckBox *> &lockBoxes() const { return m_lockBoxes; }
    // The labels and controls of the dual-watch rows.
    const std::vector<QWidget *> &dualControls() const { return m_dualControls; }

private:
    QComboBox *m_sql;
    QComboBox *m_keyLock;
    CSpinEdit *m_autoLock;
    CSpinEdit *m_tot;
    CSpinEdit *m_voxDelay;
    QLineEdit *m_powerOnText;
    std::vector<QCheckBox *> m_lockBoxes;
    std::vector<QWidget *> m_dualControls;
};
