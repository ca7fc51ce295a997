// A radio on a pseudo-terminal, for trying the program without a radio: point [Setup] COM of
// Program.ini at the path it prints.
#include "support/radio_emulator.h"

#include <QFile>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include <unistd.h>

namespace {

// Set by the signal handler and polled by the main loop. sig_atomic_t keeps the write from a
// handler well defined.
volatile std::sig_atomic_t g_stop = 0;
void onSignal(int) { g_stop = 1; }

void usage()
{
    std::fprintf(stderr,
                 "usage: radio-emulator [--memory FILE] [--save FILE] [--paced] [--turnaround-us N]\n"
                 "                      [--fault silent|garbage|short|noack|hangup|slow] [--block K]\n"
                 "                      [--delay MS] [--gap MS]\n"
                 "  --memory FILE  the radio's memory: a parameter file (.dat) or a 32 KiB image\n"
                 "  --save FILE    writes the memory as a 32 KiB image after every session\n"
                 "  --paced        every byte takes its time at 9600 baud 8N1\n"
                 "  --block K      the block (0-based, per session) the fault hits; -1: the handshake\n");
}

// Fails on a file that cannot be opened or is shorter than kImageSize. A longer file contributes
// only its last kImageSize bytes.
bool loadMemory(const QString &path, ImageBytes &memory)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = f.readAll();
    if (data.size() < qsizetype(kImageSize))
        return false;
    // A parameter file holds the image behind the program-side block.
    const QByteArray image = data.right(qsizetype(kImageSize));
    std::memcpy(memory.data(), image.constData(), kImageSize);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    RadioEmulator::Options options;
    ImageBytes memory;
    // Without --memory the radio starts fully erased.
    memory.fill(0xFF);
    QString savePath;
    const std::map<std::string, RadioEmulator::Fault> faults{
        {"silent", RadioEmulator::Fault::Silent}, {"garbage", RadioEmulator::Fault::Garbage},
        {"short", RadioEmulator::Fault::ShortData}, {"noack", RadioEmulator::Fault::NoAck},
        {"hangup", RadioEmulator::Fault::HangUp},   {"slow", RadioEmulator::Fault::Slow}};
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that needs a value, given as the last argument, falls through to usage.
        const bool hasValue = i + 1 < argc;
        if (arg == "--paced") {
            options.paced = true;
        } else if (arg == "--memory" && hasValue) {
            if (!loadMemory(QString::fromLocal8Bit(argv[++i]), memory)) {
                std::fprintf(stderr, "cannot read %s\n", argv[i]);
                return 1;
            }
        } else if (arg == "--save" && hasValue) {
            savePath = QString::fromLocal8Bit(argv[++i]);
        } else if (arg == "--turnaround-us" && hasValue) {
            options.turnaroundUs = std::atoi(argv[++i]);
        } else if (arg == "--fault" && hasValue && faults.count(argv[i + 1])) {
            options.fault = faults.at(argv[++i]);
        } else if (arg == "--block" && hasValue) {
            options.block = std::atoi(argv[++i]);
        } else if (arg == "--delay" && hasValue) {
            options.slowDelayMs = std::atoi(argv[++i]);
        } else if (arg == "--gap" && hasValue) {
            options.slowGapMs = std::atoi(argv[++i]);
        } else {
            usage();
            return 2;
        }
    }

    RadioEmulator radio(options);
    radio.setMemory(memory);
    if (!radio.start()) {
        std::fprintf(stderr, "no pseudo-terminal: %s\n", std::strerror(errno));
        return 1;
    }
    // Handlers are installed only once the pseudo-terminal exists, so an interrupt ends the loop
    // below and main returns 0.
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    // The path comes first and is flushed at once, so another program reading this output can pick
    // it up.
    std::printf("%s\n", radio.portPath().toLocal8Bit().constData());
    std::fflush(stdout);

    int sessions = 0;
    // Polls every 100 ms until a signal arrives or the radio reports a hang-up.
    while (!g_stop && !radio.hungUp()) {
        ::usleep(100000);
        // Reports only when the count of ended sessions has moved. Sessions that end within one
        // interval share a single line carrying the latest count.
        if (radio.endedSessions() == sessions)
            continue;
        sessions = radio.endedSessions();
        std::printf("session %d ended (%zu bytes received, %zu sent)\n", sessions, radio.received().size(),
                    radio.sent().size());
        std::fflush(stdout);
        // The whole memory is rewritten after each session. If the file cannot be opened, nothing
        // is saved and the loop goes on.
        if (!savePath.isEmpty()) {
            QFile f(savePath);
            const ImageBytes m = radio.memory();
            if (f.open(QIODevice::WriteOnly))
                f.write(reinterpret_cast<const char *>(m.data()), qint64(m.size()));
        }
    }
    return 0;
}
