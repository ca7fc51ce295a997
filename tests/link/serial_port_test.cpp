/*
 * Tests CSerialPort against the far end of a pseudo-terminal: refusing a port that is already
 * held, read timeouts, purge, and ending on hang-up. It also tests the helpers for open-error text
 * and for listing ports. Line owns the master descriptor. Each test opens Line's slave path with
 * CSerialPort, then feeds bytes with send and collects what the port wrote with take.
 */
#include "link/port_list.h"
#include "link/serial_port.h"

#include "link_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The far end of a bare pseudo-terminal, for timing the port on its own.
struct Line
{
    Line()
    {
        // O_NOCTTY keeps the test process from taking the terminal as its controlling terminal.
        // grantpt and unlockpt must come before the slave path can be opened.
        master = ::posix_openpt(O_RDWR | O_NOCTTY);
        ::grantpt(master);
        ::unlockpt(master);
        path = QString::fromLocal8Bit(::ptsname(master));
    }
    ~Line()
    {
        // HangUpEndsAReadAtOnce closes the master itself and sets it to -1, so that it is not
        // closed a second time here.
        if (master >= 0)
            ::close(master);
    }
    void send(const Bytes &b) const { EXPECT_EQ(::write(master, b.data(), b.size()), ssize_t(b.size())); }
    // Everything that has come through, waiting a little for bytes still on their way.
    Bytes take() const
    {
        Bytes all;
        for (;;) {
            pollfd p {master, POLLIN, 0};
            if (::poll(&p, 1, 100) <= 0)
                return all;
            uint8_t buf[4096];
            const ssize_t n = ::read(master, buf, sizeof buf);
            if (n <= 0)
                return all;
            all.insert(all.end(), buf, buf + n);
        }
    }
    int master = -1;
    QString path;
};

} // namespace

// A second Open of a held line fails with the EBUSY text, and CanOpen also reports the line as
// busy. After the first port closes, both succeed.
TEST(SerialPort, HeldPortIsRefusedUntilClosed)
{
    Line line;
    CSerialPort first;
    ASSERT_TRUE(first.Open(line.path)) << first.ErrorText().toStdString();
    CSerialPort second;
    EXPECT_FALSE(second.Open(line.path));
    EXPECT_EQ(second.ErrorText(), QString::fromLocal8Bit(std::strerror(EBUSY)));
    EXPECT_FALSE(CSerialPort::CanOpen(line.path));
    first.Close();
    EXPECT_TRUE(CSerialPort::CanOpen(line.path));
    EXPECT_TRUE(second.Open(line.path)) << "closing must not leave the line exclusive";
}

TEST(SerialPort, ReadTimeOuts)
{
    struct Case
    {
        const char *name;
        int request;
        Bytes arrives;  // sent at once by the far end
        int got;
        double minSeconds, maxSeconds;
    };
    // From the cases: with nothing arriving, one byte waits about 250 ms and four bytes about 400
    // ms. Partial data returns about 50 ms after the last byte, and a complete request returns at
    // once.
    const Case cases[] = {
        {"nothing for 1 byte: 250 ms", 1, {}, 0, 0.24, 0.35},
        {"nothing for 4 bytes: 400 ms", 4, {}, 0, 0.39, 0.50},
        {"2 of 128 bytes: 50 ms after the last", 128, {1, 2}, 2, 0.04, 0.15},
        {"all requested: at once", 3, {1, 2, 3}, 3, 0.0, 0.05},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Line line;
        CSerialPort port;
        ASSERT_TRUE(port.Open(line.path));
        if (!c.arrives.empty())
            line.send(c.arrives);
        uint8_t buf[128];
        const Stopwatch watch;
        EXPECT_EQ(port.Read(buf, c.request), c.got);
        EXPECT_GE(watch.seconds(), c.minSeconds);
        EXPECT_LT(watch.seconds(), c.maxSeconds);
    }
}

TEST(SerialPort, PurgeKeepsOwnRequestAndDropsWhatArrived)
{
    Line line;
    CSerialPort port;
    ASSERT_TRUE(port.Open(line.path));
    line.send({'x', 'y', 'z'});
    ::usleep(20000);
    const Bytes request(100, 0x55);
    EXPECT_EQ(port.Write(request.data(), int(request.size())), 100);
    // The purge leaves the written request on its way to the far end but drops the input that came
    // in before it.
    port.Purge();
    EXPECT_EQ(line.take(), request);
    uint8_t b = 0;
    EXPECT_EQ(port.Read(&b, 1), 0) << "bytes received before the purge are gone";
}

// Closing the master 30 ms in ends a 128-byte read with 0 well before its timeout. A later write
// returns zero or less.
TEST(SerialPort, HangUpEndsAReadAtOnce)
{
    Line line;
    CSerialPort port;
    ASSERT_TRUE(port.Open(line.path));
    std::thread closer([&] {
        ::usleep(30000);
        ::close(line.master);
        line.master = -1;
    });
    uint8_t buf[128];
    const Stopwatch watch;
    EXPECT_EQ(port.Read(buf, 128), 0);
    closer.join();
    EXPECT_LT(watch.seconds(), 0.5);
    const uint8_t a = 'A';
    EXPECT_LE(port.Write(&a, 1), 0);
}

// With EACCES the text names the owning group of the file, which the test looks up from stat of
// the path. With ENOENT it is the plain strerror text. A regular file fails to open as a port with
// ENOTTY.
TEST(SerialPort, OpenErrorNamesTheOwningGroupOfARefusedDevice)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ttyUSB0"));
    QFile(path).open(QIODevice::WriteOnly);
    struct stat st {};
    ASSERT_EQ(::stat(path.toLocal8Bit().constData(), &st), 0);
    const group *g = ::getgrgid(st.st_gid);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(serialOpenErrorText(path, EACCES),
              QString::fromLocal8Bit(std::strerror(EACCES))
                  + QStringLiteral(" (the device belongs to the group \"%1\")").arg(QString::fromLocal8Bit(g->gr_name)));
    EXPECT_EQ(serialOpenErrorText(path, ENOENT), QString::fromLocal8Bit(std::strerror(ENOENT)));
    // A file that is no terminal is not a port.
    CSerialPort port;
    EXPECT_FALSE(port.Open(path));
    EXPECT_EQ(port.ErrorText(), QString::fromLocal8Bit(std::strerror(ENOTTY)));
}

TEST(PortList, SerialDevicesInStableOrderUsbFirst)
{
    QTemporaryDir dir;
    // Regular files are enough for listSerialPorts here: tty0 and console must be left out, and
    // the others must be sorted.
    for (const char *name : {"ttyS10", "ttyS2", "ttyUSB1", "ttyUSB10", "ttyACM0", "ttyS0", "ttyUSB0", "tty0", "console"})
        QFile(dir.filePath(QString::fromLatin1(name))).open(QIODevice::WriteOnly);
    auto names = [&](int max) {
        QStringList shortNames;
        for (const QString &p : listSerialPorts(dir.path(), max))
            shortNames << QFileInfo(p).fileName();
        return shortNames;
    };
    // USB first, then ACM, then S devices. Within each kind the numbers sort as numbers, so ttyS2
    // comes before ttyS10. max cuts the list after that many entries.
    EXPECT_EQ(names(16), (QStringList{"ttyUSB0", "ttyUSB1", "ttyUSB10", "ttyACM0", "ttyS0", "ttyS2", "ttyS10"}));
    EXPECT_EQ(names(2), (QStringList{"ttyUSB0", "ttyUSB1"}));
    // Without a max the entries are still full paths, with ttyUSB0 first.
    EXPECT_EQ(listSerialPorts(dir.path()).first(), dir.filePath(QStringLiteral("ttyUSB0")));
}

// "/dev/" is stripped, and any subdirectory below it is kept. Paths outside /dev come back
// unchanged.
TEST(PortList, ShortNameIsThePathBelowDev)
{
    EXPECT_EQ(portShortName(QStringLiteral("/dev/ttyUSB0")), QStringLiteral("ttyUSB0"));
    EXPECT_EQ(portShortName(QStringLiteral("/dev/pts/3")), QStringLiteral("pts/3"));
    EXPECT_EQ(portShortName(QStringLiteral("/tmp/radio")), QStringLiteral("/tmp/radio"));
}
