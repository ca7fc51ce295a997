/*
 * Emulates a radio on the master side of a pseudo-terminal. start opens the line and launches run
 * on its own thread; run polls for input, records it and feeds each byte to onByte. onByte is a
 * state machine that goes from the programming request through identification into Programming,
 * and passes whole read or write frames to frameComplete. frameComplete works on the shared memory
 * under m_mutex and answers through reply, which sleeps until the reply is due and then writes it.
 * A configured fault fires when m_blockIndex, reset at each request, reaches Options::block.
 */
#include "support/radio_emulator.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {

// Matched byte by byte in Idle. A leading 0x02 also restarts the match.
constexpr std::array<uint8_t, 7> kProgramRequest{0x02, 'P', 'R', 'O', 'G', 'R', 'A'};
constexpr uint8_t kGarbage = 0x3F;
// Bytes left out of block k under Fault::ShortData.
constexpr int kShortBy = 10;
// A radio drops a half-received frame after this long without a byte.
constexpr std::chrono::milliseconds kFrameTimeout{100};

// True while f is a prefix of either end sequence. onByte clears the frame before it can grow past
// five bytes, so the comparison stays inside the arrays.
bool isEnd(const std::vector<uint8_t> &f)
{
    static const std::array<uint8_t, 5> endR{'E', 'N', 'D', 'R', 0xFF};
    static const std::array<uint8_t, 5> endW{'E', 'N', 'D', 'W', 0xFF};
    return std::equal(f.begin(), f.end(), endR.begin()) || std::equal(f.begin(), f.end(), endW.begin());
}

} // namespace

RadioEmulator::RadioEmulator() : RadioEmulator(Options{}) {}

// Unwritten memory reads back as 0xFF.
RadioEmulator::RadioEmulator(const Options &options) : m_options(options) { m_memory.fill(0xFF); }

RadioEmulator::~RadioEmulator() { stop(); }

bool RadioEmulator::start()
{
    m_master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_master < 0 || ::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0)
        return false;
    char name[128] = {};
    if (::ptsname_r(m_master, name, sizeof name) != 0)
        return false;
    m_slavePath = QString::fromLocal8Bit(name);
    // The slave side is set to raw mode, so its line discipline passes every byte unchanged.
    m_slaveKeep = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_slaveKeep < 0)
        return false;
    termios tio {};
    ::tcgetattr(m_slaveKeep, &tio);
    ::cfmakeraw(&tio);
    ::tcsetattr(m_slaveKeep, TCSANOW, &tio);
    ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);
    m_thread = std::thread([this] { run(); });
    return true;
}

// The thread is stopped and joined before the descriptors close, so it never uses a closed one. A
// second call finds nothing to join and both descriptors at -1.
void RadioEmulator::stop()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    if (m_master >= 0)
        ::close(m_master);
    if (m_slaveKeep >= 0)
        ::close(m_slaveKeep);
    m_master = m_slaveKeep = -1;
}

// These accessors return copies taken under m_mutex while the thread keeps running.
ImageBytes RadioEmulator::memory() const
{
    std::lock_guard lock(m_mutex);
    return m_memory;
}

void RadioEmulator::setMemory(const ImageBytes &memory)
{
    std::lock_guard lock(m_mutex);
    m_memory = memory;
}

std::vector<uint8_t> RadioEmulator::received() const
{
    std::lock_guard lock(m_mutex);
    return m_received;
}

std::vector<uint8_t> RadioEmulator::sent() const
{
    std::lock_guard lock(m_mutex);
    return m_sent;
}

int RadioEmulator::endedSessions() const
{
    std::lock_guard lock(m_mutex);
    return m_ended;
}

void RadioEmulator::waitQuiet(int quietMs, int timeoutMs) const
{
    // Bytes the program has written may still sit in the line, or be on their way into it.
    const auto begin = Clock::now();
    const auto give = begin + std::chrono::milliseconds(timeoutMs);
    while (Clock::now() < give) {
        Clock::time_point last;
        int pending = 0;
        {
            std::lock_guard lock(m_mutex);
            // Quiet time counts from this call at the earliest. With quietMs 50, the wait lasts at
            // least 50 ms even if nothing ever arrives.
            last = std::max(m_lastReceived, begin);
            if (m_master >= 0)
                ::ioctl(m_master, FIONREAD, &pending);
        }
        if (pending == 0 && Clock::now() - last >= std::chrono::milliseconds(quietMs))
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

void RadioEmulator::run()
{
    uint8_t buf[4096];
    while (!m_stop && !m_hungUp) {
        pollfd p {m_master, POLLIN, 0};
        // A 10 ms timeout lets the loop see a stop request and check for a stale frame.
        const int r = ::poll(&p, 1, 10);
        const auto now = Clock::now();
        if (r > 0 && (p.revents & POLLIN)) {
            const ssize_t n = ::read(m_master, buf, sizeof buf);
            if (n > 0) {
                {
                    std::lock_guard lock(m_mutex);
                    m_received.insert(m_received.end(), buf, buf + n);
                    m_lastReceived = now;
                }
                // A hang-up in the middle of a chunk leaves its remaining bytes unparsed.
                for (ssize_t i = 0; i < n && !m_hungUp; ++i) {
                    // Paced, a byte arrives one character time after the one before it.
                    const auto arrival = m_options.paced ? std::max(now, m_lastArrival) + kByteTime : now;
                    m_lastArrival = arrival;
                    onByte(buf[i], arrival);
                }
                continue;
            }
        }
        // A half-received frame older than kFrameTimeout is discarded, together with any bytes
        // still to be dropped.
        if (m_state == State::Programming && !m_frame.empty() && now - m_lastArrival > kFrameTimeout) {
            m_frame.clear();
            m_dropLeft = 0;
        }
    }
}

void RadioEmulator::onByte(uint8_t b, Clock::time_point arrival)
{
    switch (m_state) {
    case State::Idle:
        // The match also restarts on 0x02, so 0x02 0x02 'P'… is still recognised.
        if (b == kProgramRequest[size_t(m_matched)])
            ++m_matched;
        else
            m_matched = b == kProgramRequest[0] ? 1 : 0;
        // Each session counts its blocks from zero.
        if (m_matched == int(kProgramRequest.size())) {
            m_matched = 0;
            m_blockIndex = 0;
            // Silent and handshake Garbage both leave the state at Idle, so the session never
            // starts.
            if (m_options.fault == Fault::Silent)
                return;
            if (m_options.fault == Fault::Garbage && m_options.block < 0) {
                reply({kGarbage}, arrival, false, 0);
                return;
            }
            m_state = State::Identify;
            m_frame.clear();
            reply({'A'}, arrival, m_options.fault == Fault::Slow && m_options.block < 0, 0);
        }
        return;
    case State::Identify:
        m_frame.push_back(b);
        // The program must answer 'M' and then 0x02. Any other byte returns to Idle.
        if (m_frame.size() == 1 && b == 'M')
            return;
        if (m_frame.size() == 2 && b == 0x02) {
            m_frame.clear();
            m_state = State::IdentAck;
            // identLength is clamped to 0..16, so -3 sends nothing and 20 sends all 16 bytes.
            const size_t identLength = std::min(m_options.ident.size(), size_t(std::max(0, m_options.identLength)));
            reply(std::vector<uint8_t>(m_options.ident.begin(), m_options.ident.begin() + long(identLength)), arrival,
                  false, 0);
            return;
        }
        m_frame.clear();
        m_state = State::Idle;
        m_matched = b == kProgramRequest[0] ? 1 : 0;
        return;
    case State::IdentAck:
        if (b == 'A') {
            m_state = State::Programming;
            reply({'A'}, arrival, false, 0);
        } else {
            m_state = State::Idle;
            m_matched = b == kProgramRequest[0] ? 1 : 0;
        }
        return;
    case State::ReadAck:
        // faultAt still sees this read block's index here, so a fault at block k hits both the
        // read reply and the answer to its 'A'.
        m_state = State::Programming;
        if (b == 'A') {
            if (faultAt(Fault::Garbage))
                reply({kGarbage}, arrival, false, 0);
            else if (!faultAt(Fault::NoAck))
                reply({'A'}, arrival, false, 0);
            ++m_blockIndex;
            return;
        }
        break;  // the program has moved on: b starts a frame
    case State::Programming:
        break;
    }

    // Under ShortData these are the last bytes of a write frame. The frame never completes, and
    // run's timeout clears it.
    if (m_dropLeft > 0) {
        --m_dropLeft;
        return;
    }
    // A session left without an end sequence (the identity block's own exchange ends so): a new
    // programming request starts over.
    if (m_frame.empty() && b == kProgramRequest[0]) {
        m_state = State::Idle;
        m_matched = 1;
        return;
    }
    m_frame.push_back(b);
    // The first byte picks the frame: 'R' is four bytes, 'W' is a four-byte header plus byte 3
    // data bytes. Any other first byte is discarded.
    switch (m_frame[0]) {
    case 'E':
        // A byte that breaks the end sequence discards the frame. A complete one counts a session
        // and returns to Idle.
        if (isEnd(m_frame) && m_frame.size() == 5) {
            m_frame.clear();
            m_state = State::Idle;
            std::lock_guard lock(m_mutex);
            ++m_ended;
        } else if (!isEnd(m_frame)) {
            m_frame.clear();
        }
        return;
    case 'R':
        if (m_frame.size() == 4)
            frameComplete(arrival);
        return;
    case 'W':
        if (m_frame.size() >= 4) {
            // A length byte of 0x40 needs 68 bytes in all.
            const size_t need = 4 + m_frame[3];
            // Lost on the wire: the radio keeps waiting for bytes that never come.
            if (faultAt(Fault::ShortData) && m_frame[3] > kShortBy && m_frame.size() == need - kShortBy)
                m_dropLeft = kShortBy;
            else if (m_frame.size() == need)
                frameComplete(arrival);
        }
        return;
    default:
        m_frame.clear();
        return;
    }
}

void RadioEmulator::frameComplete(Clock::time_point arrival)
{
    // Clearing after the move leaves m_frame certainly empty for the next frame.
    const std::vector<uint8_t> frame = std::move(m_frame);
    m_frame.clear();
    // The address is bytes 1–2, high byte first.
    const int addr = frame[1] << 8 | frame[2];
    // The length is clipped at the image end: at kImageSize−16, a request for 0x40 copies 16
    // bytes.
    const int length = std::min<int>(frame[3], int(kImageSize) - addr);
    // Checked before any read or write, so block k is neither answered nor stored.
    if (faultAt(Fault::HangUp)) {
        hangUp();
        return;
    }
    if (frame[0] == 'R') {
        // The header echoes the requested length, even when the data were clipped.
        std::vector<uint8_t> out{'W', frame[1], frame[2], frame[3]};
        {
            std::lock_guard lock(m_mutex);
            out.insert(out.end(), m_memory.begin() + addr, m_memory.begin() + addr + length);
        }
        if (faultAt(Fault::ShortData))
            out.resize(out.size() - std::min<size_t>(kShortBy, size_t(length)));
        // The block index advances only when the program acknowledges the read.
        m_state = State::ReadAck;
        // The Slow pause falls in the middle of the data: with 64 bytes it comes after byte 36.
        reply(out, arrival, faultAt(Fault::Slow), 4 + size_t(length) / 2);
        return;
    }
    {
        std::lock_guard lock(m_mutex);
        std::copy(frame.begin() + 4, frame.begin() + 4 + length, m_memory.begin() + addr);
    }
    if (faultAt(Fault::Garbage))
        reply({kGarbage}, arrival, false, 0);
    else if (!faultAt(Fault::NoAck))
        reply({'A'}, arrival, faultAt(Fault::Slow), 0);
    // A write block counts as soon as it is stored.
    ++m_blockIndex;
}

void RadioEmulator::reply(const std::vector<uint8_t> &bytes, Clock::time_point after, bool slow, size_t gapAt)
{
    // A reply is due one turnaround after the last request byte, plus slowDelayMs when slow.
    auto start = after + std::chrono::microseconds(m_options.turnaroundUs);
    if (slow)
        start += std::chrono::milliseconds(m_options.slowDelayMs);
    // Handshake replies pass gapAt 0, so slowness there is only a delay.
    const auto gap = std::chrono::milliseconds(slow && gapAt > 0 ? m_options.slowGapMs : 0);
    // Sleeping on the emulator's thread means incoming bytes wait in the line until the reply is
    // out.
    std::this_thread::sleep_until(start);
    // Unpaced, a reply goes out in at most two pieces (before and after the pause).
    size_t i = 0;
    while (i < bytes.size()) {
        size_t piece = bytes.size() - i;
        // Paced, byte i is due at start+(i+1)·kByteTime, plus the gap from gapAt on.
        if (m_options.paced) {
            piece = 1;
            auto due = start + kByteTime * int(i + 1);
            if (gap.count() > 0 && i >= gapAt)
                due += gap;
            std::this_thread::sleep_until(due);
        } else if (gap.count() > 0 && i < gapAt) {
            piece = gapAt - i;
        } else if (gap.count() > 0 && i == gapAt) {
            std::this_thread::sleep_for(gap);
        }
        size_t done = 0;
        // Partial writes are retried. On EAGAIN the loop waits up to 10 ms for room and gives up
        // when stopping. Any other failure abandons the reply.
        while (done < piece) {
            const ssize_t n = ::write(m_master, bytes.data() + i + done, piece - done);
            if (n > 0) {
                done += size_t(n);
            } else if (n < 0 && errno == EAGAIN) {
                pollfd p {m_master, POLLOUT, 0};
                ::poll(&p, 1, 10);
                if (m_stop)
                    return;
            } else {
                return;
            }
        }
        {
            // Only bytes actually written are recorded as sent.
            std::lock_guard lock(m_mutex);
            m_sent.insert(m_sent.end(), bytes.begin() + long(i), bytes.begin() + long(i + piece));
        }
        i += piece;
    }
}

void RadioEmulator::hangUp()
{
    // Held so that waitQuiet's FIONREAD never uses a descriptor while it is being closed.
    std::lock_guard lock(m_mutex);
    m_hungUp = true;
    ::close(m_master);
    ::close(m_slaveKeep);
    // Set to -1 so that stop does not close them a second time.
    m_master = m_slaveKeep = -1;
}
