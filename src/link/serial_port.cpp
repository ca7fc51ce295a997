/*
 * Wraps a POSIX terminal device as the radio's serial line. Open takes both an flock lock and
 * TIOCEXCL, then sets raw 9600 8N1 mode with no flow control. Reads and writes are non-blocking
 * calls paced by poll(), with total and inter-byte time-outs measured against the steady clock.
 * The drain wait is shared by Write and Purge, and Close clears the exclusive flag before closing
 * the descriptor.
 */
#include "link/serial_port.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace {

// One character is 10 bits (start, 8 data, stop), and 10 / 9600 s is about 1041.7 µs, rounded to
// 1042.
constexpr int64_t kByteTimeUs = 1042;  // one 8N1 character at 9600 baud

int64_t nowUs()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// poll() counts in whole milliseconds; round up so that a wait never ends early.
int pollTimeoutMs(int64_t remainingUs) { return remainingUs <= 0 ? 0 : int((remainingUs + 999) / 1000); }

// Opens without touching the line and takes both locks: TIOCEXCL keeps later opens out, flock()
// is the lock other serial programs take and check. Returns the descriptor or -1 with errno set.
int openExclusive(const QString &path)
{
    const QByteArray name = path.toLocal8Bit();
    // O_NONBLOCK keeps open() from waiting for carrier, and O_NOCTTY keeps the device from
    // becoming the process's controlling terminal.
    const int fd = ::open(name.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    // Rejecting a non-terminal with ENOTTY gives a readable error text instead of a later failure
    // in tcgetattr.
    if (!::isatty(fd)) {
        ::close(fd);
        errno = ENOTTY;
        return -1;
    }
    // A lock already held by another program is reported as EBUSY, whatever errno flock() set.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        errno = EBUSY;
        return -1;
    }
    if (::ioctl(fd, TIOCEXCL) != 0) {
        // errno is saved because close() could overwrite it before the caller reads it.
        const int err = errno;
        ::close(fd);
        errno = err;
        return -1;
    }
    return fd;
}

// The exclusive flag lives in the terminal, not in the descriptor: a pseudo-terminal would keep
// refusing every later open if it were left set.
void closeExclusive(int fd)
{
    ::ioctl(fd, TIOCNXCL);
    ::close(fd);
}

} // namespace

QString serialOpenErrorText(const QString &path, int err)
{
    QString text = QString::fromLocal8Bit(std::strerror(err));
    // For a permission error, the device's group is added to the text when the device can be
    // stat'ed, which tells the user which group to join.
    if (err == EACCES || err == EPERM) {
        struct stat st {};
        if (::stat(path.toLocal8Bit().constData(), &st) == 0) {
            const group *g = ::getgrgid(st.st_gid);
            const QString name = g ? QString::fromLocal8Bit(g->gr_name) : QString::number(st.st_gid);
            text += QStringLiteral(" (the device belongs to the group \"%1\")").arg(name);
        }
    }
    return text;
}

CSerialPort::~CSerialPort() { Close(); }

bool CSerialPort::Open(const QString &path)
{
    // Any descriptor already open is released first, so reopening never leaks a descriptor or
    // keeps an old lock.
    Close();
    m_error.clear();
    const int fd = openExclusive(path);
    if (fd < 0) {
        m_error = serialOpenErrorText(path, errno);
        return false;
    }
    termios tio {};
    if (::tcgetattr(fd, &tio) != 0) {
        m_error = serialOpenErrorText(path, errno);
        closeExclusive(fd);
        return false;
    }
    ::cfmakeraw(&tio);
    tio.c_cflag &= ~(CSIZE | PARENB | CSTOPB | CRTSCTS);
    tio.c_cflag |= CS8 | CLOCAL | CREAD;
    tio.c_iflag &= ~(IXON | IXOFF | IXANY | INPCK);
    tio.c_iflag |= IGNBRK;
    // With VMIN and VTIME both 0, read() returns whatever is available at once, and all waiting is
    // done with poll().
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    ::cfsetispeed(&tio, B9600);
    ::cfsetospeed(&tio, B9600);
    if (::tcsetattr(fd, TCSANOW, &tio) != 0) {
        m_error = serialOpenErrorText(path, errno);
        closeExclusive(fd);
        return false;
    }
    m_fd = fd;
    return true;
}

void CSerialPort::Close()
{
    if (m_fd < 0)
        return;
    closeExclusive(m_fd);
    m_fd = -1;
}

bool CSerialPort::CanOpen(const QString &path)
{
    const int fd = openExclusive(path);
    if (fd < 0)
        return false;
    closeExclusive(fd);
    return true;
}

bool CSerialPort::waitDrained(int64_t deadlineUs)
{
    for (;;) {
        int queued = 0;
        // A failing TIOCOUTQ is treated as drained, so the wait cannot hang on a device that does
        // not report its queue.
        if (::ioctl(m_fd, TIOCOUTQ, &queued) != 0 || queued <= 0)
            return true;
        const int64_t remaining = deadlineUs - nowUs();
        if (remaining <= 0)
            return false;
        // Sleep about as long as the queued bytes need on the wire, then look again.
        const int64_t nap = std::clamp<int64_t>(queued * kByteTimeUs, 200, remaining);
        std::this_thread::sleep_for(std::chrono::microseconds(nap));
    }
}

int CSerialPort::Write(const uint8_t *data, int count)
{
    if (m_fd < 0 || count <= 0)
        return 0;
    // For example, 100 bytes allow 50 * 100 + 50 = 5050 ms for the write and its drain together.
    const int64_t deadline = nowUs() + int64_t(kWritePerByteMs * count + kWriteConstantMs) * 1000;
    int written = 0;
    while (written < count) {
        const ssize_t n = ::write(m_fd, data + written, size_t(count - written));
        if (n > 0) {
            written += int(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        // Any error other than EINTR or EAGAIN ends the write, returning the count accepted so
        // far.
        if (n < 0 && errno != EAGAIN)
            return written;
        pollfd p {m_fd, POLLOUT, 0};
        // When the deadline has passed, the time-out is 0 and poll returns at once, so the write
        // ends with a partial count.
        const int r = ::poll(&p, 1, pollTimeoutMs(deadline - nowUs()));
        if (r == 0 || (r > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL))))
            return written;
    }
    // The drain result is not reported; the return value counts only the bytes handed to the
    // driver.
    waitDrained(deadline);
    return written;
}

int CSerialPort::Read(uint8_t *data, int count)
{
    if (m_fd < 0 || count <= 0)
        return 0;
    // For example, 8 bytes with the default constant allow 50 * 8 + 200 = 600 ms in total.
    const int64_t deadline = nowUs() + int64_t(kReadPerByteMs * count + m_readConstantMs) * 1000;
    int64_t lastByte = 0;
    int got = 0;
    while (got < count) {
        const int64_t now = nowUs();
        int64_t until = deadline;
        // The 50 ms gap limit starts only after the first byte, so the radio's first reply may
        // take up to the full total time-out.
        if (got > 0)
            until = std::min(until, lastByte + int64_t(kReadIntervalMs) * 1000);
        if (until <= now)
            break;
        pollfd p {m_fd, POLLIN, 0};
        const int r = ::poll(&p, 1, pollTimeoutMs(until - now));
        if (r < 0 && errno == EINTR)
            continue;
        // A poll time-out or a poll error other than EINTR ends the read with the bytes gathered
        // so far.
        if (r <= 0)
            break;
        if (p.revents & POLLIN) {
            const ssize_t n = ::read(m_fd, data + got, size_t(count - got));
            if (n > 0) {
                got += int(n);
                lastByte = nowUs();
                continue;
            }
            if (n < 0 && (errno == EAGAIN || errno == EINTR))
                continue;
            break;  // end of file or an error: the line is gone
        }
        if (p.revents & (POLLHUP | POLLERR | POLLNVAL))
            break;
    }
    return got;
}

void CSerialPort::Purge()
{
    if (m_fd < 0)
        return;
    int queued = 0;
    // Output is drained before the input flush, so the request still goes out and only stale
    // received bytes are discarded.
    if (::ioctl(m_fd, TIOCOUTQ, &queued) == 0 && queued > 0)
        waitDrained(nowUs() + int64_t(kWritePerByteMs * queued + kWriteConstantMs) * 1000);
    ::tcflush(m_fd, TCIFLUSH);
}
