#pragma once

#include "shell/base_form_view.h"

class QCheckBox;
class QLineEdit;

// The power-on password: a page of the Basic view that gets no tab.
class CBootPasswordDlg : public CBasePageDlg
{
    Q_OBJECT
public:
    explicit CBootPasswordDlg(QWidget *parent = nullptr);

    QCheckBox *allowBox() const { return m_allow; }
    QLineEdit *passwordEdit() const { return m_password; }

private:
    QCheckBox *m_allow;
    QLineEdit *m_password;
};
