#pragma once

#include "shell/base_form_view.h"

#include <array>

class QComboBox;
class QLineEdit;

// The PTTID tab of the DTMF page: for each of the four PTT IDs its type and its on-line and
// off-line codes.
class CPttIdDlg : public CBasePageDlg
{
    Q_OBJECT
public:
    explicit CPttIdDlg(QWidget *parent = nullptr);

    // The page does not store when its window goes: the view stored the current tab before.
    void OnDestroy() override {}

    QComboBox *typeList(int n) const { return m_type[std::size_t(n)]; }
    QLineEdit *onlineEdit(int n) const { return m_online[std::size_t(n)]; }
    QLineEdit *offlineEdit(int n) const { return m_offline[std::size_t(n)]; }

private:
    std::array<QComboBox *, 4> m_type{};
    std::array<QLineEdit *, 4> m_online{};
    std::array<QLineEdit *, 4> m_offline{};
};
