#pragma once

#include <QDialog>

class QLineEdit;

// The access prompt of the hidden commands: a masked entry of at most 8 characters. OK ends with
// Accepted when the entry is m_strExpected (letter case aside), with Rejected otherwise; no message
// either way.
class CPasswordDlg : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kHelpContext = 0x10000 + 181;

    explicit CPasswordDlg(QWidget *parent = nullptr);

    int DoModal();
    void OnOK();

    QString m_strExpected;

    QLineEdit *edit() const { return m_edit; }

private:
    QLineEdit *m_edit;
};
