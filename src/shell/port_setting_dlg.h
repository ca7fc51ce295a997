#pragma once

#include <QDialog>
#include <QStringList>

#include <vector>

class QRadioButton;

// Setting > Port: one radio button per serial device of the machine (at most sixteen), enabled only
// when the device can be opened right now. OK makes the checked device the port of the link.
class CPortSettingDlg : public QDialog
{
    Q_OBJECT
public:
    // ports: the devices offered; by default the machine's serial devices.
    explicit CPortSettingDlg(QWidget *parent = nullptr, const QStringList &ports = {});

    int DoModal();

    // The offered devices and their buttons, in order.
    const QStringList &ports() const { return m_ports; }
    QRadioButton *portButton(int i) const { return m_buttons[size_t(i)]; }

    void OnOK();
    void accept() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void OnInitDialog();

    QStringList m_ports;
    std::vector<QRadioButton *> m_buttons;
    bool m_initialised = false;
};
