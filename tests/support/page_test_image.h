#pragma once

#include "channels/channel_record.h"
#include "image/encodings.h"
#include "image/image_blocks.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <string>
#include <vector>

// Images and helpers for the tests of the form pages: Default.dat, bytes written from hex text, channels of a
// given kind brought into use, and a readable list of the bytes where two images differ.
namespace page_test {

inline ImageBytes defaultImage()
{
    ParamBytes param{};
    ImageBytes image{};
    loadDefaultFile(QStringLiteral(TEST_BIN_DIR "/Default.dat"), param, image, nullptr);
    return image;
}

// "02 01 FF" -> {0x02, 0x01, 0xFF}.
inline std::vector<uint8_t> hexBytes(const char *text)
{
    std::vector<uint8_t> bytes;
    for (const QString &b : QString::fromLatin1(text).split(u' ', Qt::SkipEmptyParts))
        bytes.push_back(uint8_t(b.toUInt(nullptr, 16)));
    return bytes;
}

inline void putBytes(ImageBytes &image, int addr, const char *hex)
{
    const std::vector<uint8_t> bytes = hexBytes(hex);
    std::copy(bytes.begin(), bytes.end(), image.begin() + addr);
}

inline std::vector<uint8_t> bytesAt(const ImageBytes &image, ImageField f)
{
    return {image.begin() + f.addr, image.begin() + f.addr + f.size};
}

// Channel n in use at a frequency of the UHF band, of the given channel type.
inline void useChannel(ImageBytes &image, int n, int type = chan::kTypeAnalog)
{
    SetChannelDefaults(image, n);
    EncodeBcdFrequency(channelRecord(image, n), uint32_t(40000000 + 2500 * n));
    chan::setBits(channelRecord(image, n), chan::channelType, type);
}

inline std::string diff(const ImageBytes &a, const ImageBytes &b)
{
    std::string out;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            out += QString::asprintf(" %04zX:%02X/%02X", i, a[i], b[i]).toStdString();
    return out.substr(0, 600);
}

// Activates w's window and waits until it is active (focus works only in an active window).
inline bool activate(QWidget *w, int timeoutMs = 2000)
{
    w->activateWindow();
    QElapsedTimer t;
    t.start();
    while (!w->isActiveWindow() && t.elapsed() < timeoutMs)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    return w->isActiveWindow();
}

// Runs the event loop for ms milliseconds.
inline void wait(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

} // namespace page_test
