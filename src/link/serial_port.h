#pragma once

#include <QString>

#include <cstdint>

// The radio's serial line on a POSIX terminal device: opened exclusively, raw 9600 baud 8N1 without
// flow control, with the link's read and write time-outs. Closed on destruction.
class CSerialPort
{
public:
    // Windows-style time-outs of the link, in milliseconds.
    static constexpr int kReadIntervalMs = 50;       // between two received bytes
    static constexpr int kReadPerByteMs = 50;        // per requested byte ...
    static constexpr int kReadConstantMs = 200;      // ... plus this, in total
    static constexpr int kWritePerByteMs = 50;
    static constexpr int kWriteConstantMs = 50;

    CSerialPort() = default;
    ~CSerialPort();
    CSerialPort(const CSerialPort &) = delete;
    CSerialPort &operator=(const CSerialPort &) = delete;

    // Opens the device (a port that another program holds is refused) and sets the line. On failure
    // ErrorText() says why.
    bool Open(const QString &path);
    void Close();
    bool IsOpen() const { return m_fd >= 0; }

    // Writes the bytes and waits until they have left the port, within 50 ms per byte plus 50 ms.
    // Returns the count handed to the driver.
    int Write(const uint8_t *data, int count);
    // Returns when count bytes have arrived, 50 ms pass after a byte without another, the total
    // time-out passes, or the line hangs up. Returns the count received.
    int Read(uint8_t *data, int count);
    // The constant part of the total read time-out (kReadConstantMs until set).
    void setReadConstantMs(int ms) { m_readConstantMs = ms; }

    // Waits for the written bytes to leave, then discards everything received so far. Output that
    // has not left is never thrown away: it is the radio's request.
    void Purge();

    // The system's reason for the last failed Open, plus the owning group of a device the user may
    // not open.
    QString ErrorText() const { return m_error; }

    // Whether the device can be opened exclusively right now; it is closed again at once.
    static bool CanOpen(const QString &path);

private:
    bool waitDrained(int64_t deadlineUs);

    int m_fd = -1;
    int m_readConstantMs = kReadConstantMs;
    QString m_error;
};

// The reason text of an open failure with error number err, e.g. "Permission denied (the device
// belongs to the group "dialout")".
QString serialOpenErrorText(const QString &path, int err);
