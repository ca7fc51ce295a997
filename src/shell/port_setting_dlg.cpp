/*
 * Offers serial devices as radio buttons in a four-column grid and writes the checked one into
 * g_strPortName on OK. The device list is fixed in the constructor: either the given list cut to
 * sixteen or a scan of /dev. Which buttons are enabled and which starts checked is decided once,
 * on the first of DoModal or the first show. OK goes through the overridden accept, so every route
 * to acceptance stores the port.
 */
#include "shell/port_setting_dlg.h"

#include "app/app_globals.h"
#include "link/port_list.h"
#include "link/serial_port.h"
#include "shell/command_ids.h"
#include "shell/help_window.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
constexpr int kMaxPorts = 16;
constexpr int kColumns = 4;
} // namespace

CPortSettingDlg::CPortSettingDlg(QWidget *parent, const QStringList &ports)
    : QDialog(parent), m_ports(ports.isEmpty() ? listSerialPorts(QStringLiteral("/dev"), kMaxPorts) : ports.mid(0, kMaxPorts))
{
    setWindowTitle(tr("Port setting"));
    // F1 here gives the help of the Setting > Port command that opens the dialog.
    setHelpContext(this, command::kPort);
    auto *box = new QGroupBox(tr("Port"), this);
    auto *grid = new QGridLayout(box);
    auto *group = new QButtonGroup(this);
    for (int i = 0; i < m_ports.size(); ++i) {
        auto *button = new QRadioButton(portShortName(m_ports[i]), box);
        button->setToolTip(m_ports[i]);
        group->addButton(button, i);
        // Button i sits at row i / 4, column i % 4; the sixth device (i = 5) lands in row 1,
        // column 1.
        grid->addWidget(button, i / kColumns, i % kColumns);
        m_buttons.push_back(button);
    }
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CPortSettingDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CPortSettingDlg::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(box);
    layout->addWidget(buttons);
}

int CPortSettingDlg::DoModal()
{
    OnInitDialog();
    return exec();
}

void CPortSettingDlg::showEvent(QShowEvent *event)
{
    OnInitDialog();
    QDialog::showEvent(event);
}

void CPortSettingDlg::OnInitDialog()
{
    // DoModal calls this and exec then triggers showEvent, which calls it again; the flag keeps
    // the enabling and checking from running twice.
    if (m_initialised)
        return;
    m_initialised = true;
    for (int i = 0; i < m_ports.size(); ++i)
        m_buttons[size_t(i)]->setEnabled(CSerialPort::CanOpen(m_ports[i]));
    // The current port is checked only while it can be opened; a path that no button shows (a
    // pseudo-terminal, a by-id link) stays the port unless the user checks another.
    const int current = m_ports.indexOf(g_strPortName);
    if (current >= 0 && m_buttons[size_t(current)]->isEnabled())
        m_buttons[size_t(current)]->setChecked(true);
}

void CPortSettingDlg::OnOK()
{
    // With no button checked, g_strPortName keeps its value and the dialog still accepts.
    for (int i = 0; i < m_ports.size(); ++i) {
        if (m_buttons[size_t(i)]->isChecked()) {
            g_strPortName = m_ports[i];
            break;
        }
    }
    QDialog::accept();
}

void CPortSettingDlg::accept() { OnOK(); }
