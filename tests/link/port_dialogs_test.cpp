/*
 * Tests the port setting dialog and the about dialog against live emulated ports and a temporary
 * ini file. ThreePorts sets up one free emulated port, one that another CSerialPort already holds,
 * and a path with no device behind it, so the dialog's enabling and checking of each button can be
 * compared with the port state. PortNameGuard restores g_strPortName, which the port dialog may
 * overwrite on accept. The about test changes the working directory so that the dialog finds
 * Program.ini there or finds none.
 */
#include "app/app_globals.h"
#include "link/serial_port.h"
#include "shell/about_dlg.h"
#include "shell/port_setting_dlg.h"
#include "support/radio_emulator.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Two radios on their own lines, the second held by another program, and a port that is gone.
struct ThreePorts
{
    ThreePorts()
    {
        EXPECT_TRUE(free.start());
        EXPECT_TRUE(held.start());
        // holder keeps the second line open for as long as the fixture lives, so the dialog finds
        // that port busy.
        EXPECT_TRUE(holder.Open(held.portPath()));
        ports = {free.portPath(), held.portPath(), QStringLiteral("/dev/no-such-serial-port")};
    }
    RadioEmulator free;
    RadioEmulator held;
    CSerialPort holder;
    QStringList ports;
};

struct PortNameGuard
{
    QString saved = g_strPortName;
    ~PortNameGuard() { g_strPortName = saved; }
};

} // namespace

// Only the free port's button is enabled. A button is checked only when the current port is that
// free port. Accepting with nothing checked leaves g_strPortName as it was.
TEST(PortSettingDlg, OffersOnlyFreePortsAndChecksTheCurrentOne)
{
    PortNameGuard guard;
    ThreePorts p;
    struct Case
    {
        const char *name;
        QString current;
        int checked;  // -1: none
    };
    const Case cases[] = {
        {"current port free", p.ports[0], 0},
        {"current port held by another program", p.ports[1], -1},
        {"current port is a path no button shows", QStringLiteral("/dev/serial/by-id/usb-cable"), -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        g_strPortName = c.current;
        CPortSettingDlg dlg(nullptr, p.ports);
        dlg.show();
        EXPECT_TRUE(dlg.portButton(0)->isEnabled());
        EXPECT_FALSE(dlg.portButton(1)->isEnabled());
        EXPECT_FALSE(dlg.portButton(2)->isEnabled());
        // The button text is the path without its first five characters, "/dev/".
        EXPECT_EQ(dlg.portButton(0)->text(), p.ports[0].mid(5));
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(dlg.portButton(i)->isChecked(), i == c.checked);
        dlg.accept();
        EXPECT_EQ(g_strPortName, c.current) << "OK keeps the port when nothing else was checked";
    }
}

// Cancel throws away a checked button. OK stores the checked port's full path.
TEST(PortSettingDlg, OkTakesTheCheckedDeviceCancelKeepsThePort)
{
    PortNameGuard guard;
    ThreePorts p;
    g_strPortName = QStringLiteral("/dev/serial/by-id/usb-cable");
    {
        CPortSettingDlg dlg(nullptr, p.ports);
        dlg.show();
        dlg.portButton(0)->setChecked(true);
        dlg.reject();
        EXPECT_EQ(g_strPortName, QStringLiteral("/dev/serial/by-id/usb-cable"));
    }
    CPortSettingDlg dlg(nullptr, p.ports);
    dlg.show();
    dlg.portButton(0)->setChecked(true);
    dlg.accept();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(g_strPortName, p.ports[0]);
}

// Twenty ports that do not exist are cut to sixteen entries and sixteen buttons, even though none
// of them can be opened.
TEST(PortSettingDlg, OffersAtMostSixteenPorts)
{
    QStringList many;
    for (int i = 0; i < 20; ++i)
        many << QStringLiteral("/dev/no-such-port%1").arg(i);
    CPortSettingDlg dlg(nullptr, many);
    EXPECT_EQ(dlg.ports().size(), 16);
    EXPECT_EQ(dlg.findChildren<QRadioButton *>().size(), 16);
}

TEST(AboutDlg, ShowsTheAboutLinesOfTheWorkingDirectory)
{
    const QString saved = QDir::currentPath();
    QTemporaryDir withIni;
    QTemporaryDir without;
    QFile ini(withIni.filePath(QStringLiteral("Program.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Setup]\nModel=RX-1\n[About]\nVersion=Version 1.02\nCopyright=Copyright (C) 2024\n");
    ini.close();

    struct Case
    {
        QString dir;
        QStringList lines;
    };
    // A missing key, or a missing file, leaves the label empty.
    const Case cases[] = {
        {withIni.path(), {"Version 1.02", "Copyright (C) 2024", ""}},
        {without.path(), {"", "", ""}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.dir.toStdString());
        ASSERT_TRUE(QDir::setCurrent(c.dir));
        CAboutDlg dlg;
        dlg.show();
        EXPECT_EQ((QStringList{dlg.m_version->text(), dlg.m_copyright->text(), dlg.m_company->text()}), c.lines);
    }
    QDir::setCurrent(saved);
}
