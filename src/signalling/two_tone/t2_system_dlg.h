#pragma once

#include "shell/base_form_view.h"

#include <array>

class CSpinEdit;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QTabBar;

// The System tab of the 2-tone page: the four decode systems on inner tabs "1" to "4", one shown
// at a time. Leaving an inner tab stores its system; the tab shown loads its own.
class CT2SystemDlg : public CBasePageDlg
{
    Q_OBJECT
public:
    explicit CT2SystemDlg(QWidget *parent = nullptr);

    // The system of the current inner tab.
    void LoadFromImage() override;
    void SaveToImage() override;

    QTabBar *systemTabs() const { return m_systems; }
    QComboBox *formatList(int d) const { return m_format[std::size_t(d)]; }
    QComboBox *responseList(int d) const { return m_response[std::size_t(d)]; }
    QLineEdit *aliasEdit() const { return m_alias; }
    CSpinEdit *toneSpin(int t) const { return m_tone[std::size_t(t)]; }
    CSpinEdit *autoResetSpin() const { return m_autoReset; }
    CSpinEdit *politeReplySpin() const { return m_politeReply; }
    CSpinEdit *firstDurationSpin() const { return m_firstDuration; }
    CSpinEdit *secondDurationSpin() const { return m_secondDuration; }

private:
    void OnSystemChanged(int index);
    void SelectSystemDefaults();
    void RefreshFormatLists();

    QTabBar *m_systems;
    QLineEdit *m_alias = nullptr;
    std::array<CSpinEdit *, 4> m_tone{};
    CSpinEdit *m_firstDuration = nullptr;
    CSpinEdit *m_secondDuration = nullptr;
    CSpinEdit *m_autoReset = nullptr;
    CSpinEdit *m_politeReply = nullptr;
    std::array<QComboBox *, 4> m_format{};
    std::array<QComboBox *, 4> m_response{};
    QCheckBox *m_idleReply = nullptr;
    int m_nSystem = 0;
};
