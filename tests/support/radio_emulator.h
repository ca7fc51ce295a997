#pragma once

#include "image/image.h"

#include <QString>

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

// A radio at the far end of a pseudo-terminal. It answers the programming protocol from a 32 KiB
// memory as a radio on a real wire does: a reply starts only after the request's last byte has
// arrived, after a turn-around; paced, every byte takes its 8N1 time at 9600 baud both ways.
class RadioEmulator
{
public:
    enum class Fault {
        None,
        Silent,     // never answers
        Garbage,    // something else in place of the "A" of the handshake (block < 0) or of block k
        ShortData,  // read: block k comes 10 bytes short; write: 10 bytes of block k are lost
        NoAck,      // no "A" after block k
        HangUp,     // closes the line when block k has arrived
        Slow,       // the reply to block k (or to the handshake, block < 0) comes late and pauses
    };

    struct Options
    {
        Fault fault = Fault::None;
        int block = 0;                  // k: 0-based index of the block (or frame) of a session
        int turnaroundUs = 2000;
        bool paced = false;             // 9600 baud 8N1 on the wire
        int slowDelayMs = 0;            // Slow: extra wait before the reply
        int slowGapMs = 0;              // Slow: a pause in the middle of the reply
        std::array<uint8_t, 16> ident{'E', 'M', 'U', 'L', 'A', 'T', 'O', 'R', ' ', 'R', 'A', 'D', 'I', 'O', 0, 0};
        int identLength = 16;           // bytes of ident sent: fewer is a short identification reply
    };

    RadioEmulator();
    explicit RadioEmulator(const Options &options);
    ~RadioEmulator();
    RadioEmulator(const RadioEmulator &) = delete;
    RadioEmulator &operator=(const RadioEmulator &) = delete;

    // Opens the pseudo-terminal and starts answering. False when no pseudo-terminal could be had.
    bool start();
    void stop();
    // The device the program opens.
    QString portPath() const { return m_slavePath; }

    ImageBytes memory() const;
    void setMemory(const ImageBytes &memory);

    // Every byte the program sent, and every byte the radio sent, in order.
    std::vector<uint8_t> received() const;
    std::vector<uint8_t> sent() const;
    // Number of sessions ended by "ENDR"/"ENDW" 0xFF.
    int endedSessions() const;
    // Waits until nothing has arrived for quietMs (at most timeoutMs in all).
    void waitQuiet(int quietMs = 50, int timeoutMs = 2000) const;
    bool hungUp() const { return m_hungUp; }

    // 8N1 at 9600 baud.
    static constexpr std::chrono::microseconds kByteTime{1042};

private:
    enum class State { Idle, Identify, IdentAck, Programming, ReadAck };
    using Clock = std::chrono::steady_clock;

    void run();
    void onByte(uint8_t b, Clock::time_point arrival);
    void frameComplete(Clock::time_point arrival);
    void reply(const std::vector<uint8_t> &bytes, Clock::time_point after, bool slow, size_t gapAt);
    bool faultAt(Fault f) const { return m_options.fault == f && m_options.block == m_blockIndex; }
    void hangUp();

    Options m_options;
    int m_master = -1;
    int m_slaveKeep = -1;  // keeps the line up between sessions
    QString m_slavePath;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_hungUp{false};

    mutable std::mutex m_mutex;
    ImageBytes m_memory{};
    std::vector<uint8_t> m_received;
    std::vector<uint8_t> m_sent;
    int m_ended = 0;
    Clock::time_point m_lastReceived{};

    // Protocol state, touched by the emulator's thread only.
    State m_state = State::Idle;
    int m_matched = 0;
    std::vector<uint8_t> m_frame;
    int m_blockIndex = 0;
    int m_dropLeft = 0;
    Clock::time_point m_lastArrival{};
};
