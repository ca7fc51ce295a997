#pragma once

#include <QDialog>

class QLabel;

// Help > About: the [About] lines of Program.ini in the working directory.
class CAboutDlg : public QDialog
{
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget *parent = nullptr);

    int DoModal();

    QLabel *m_version = nullptr;
    QLabel *m_copyright = nullptr;
    QLabel *m_company = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void OnInitDialog();
    bool m_initialised = false;
};
