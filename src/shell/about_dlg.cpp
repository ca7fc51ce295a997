#include "shell/about_dlg.h"

#include "app/ini_file.h"
#include "shell/command_ids.h"
#include "shell/help_window.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

CAboutDlg::CAboutDlg(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("About"));
    // F1 here gives the help of Help > About.
    setHelpContext(this, command::kAbout);
    auto *icon = new QLabel(this);
    icon->setPixmap(QApplication::windowIcon().pixmap(32, 32));
    m_version = new QLabel(this);
    m_copyright = new QLabel(this);
    m_company = new QLabel(this);
    auto *lines = new QVBoxLayout;
    lines->addWidget(m_version);
    lines->addWidget(m_copyright);
    lines->addWidget(m_company);
    auto *top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addLayout(lines, 1);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CAboutDlg::accept);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(buttons);
}

int CAboutDlg::DoModal()
{
    // Filling before exec gives the labels their text before the first paint; the show event then
    // finds the flag set and does nothing.
    OnInitDialog();
    return exec();
}

void CAboutDlg::showEvent(QShowEvent *event)
{
    OnInitDialog();
    QDialog::showEvent(event);
}

void CAboutDlg::OnInitDialog()
{
    if (m_initialised)
        return;
    m_initialised = true;
    // The default settings file: Program.ini in the working directory, not beside the executable.
    const CIniFile ini;
    const QString section = QStringLiteral("About");
    // A missing key gives an empty label.
    m_version->setText(ini.GetString(section, QStringLiteral("Version"), QString()));
    m_copyright->setText(ini.GetString(section, QStringLiteral("Copyright"), QString()));
    m_company->setText(ini.GetString(section, QStringLiteral("Company"), QString()));
}
