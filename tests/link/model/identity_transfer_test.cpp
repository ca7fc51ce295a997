/*
 * Tests IdentityThreadProc, which moves only the region::identity block rather than the full
 * image. runIdentity fills a LinkJob with a fixed date, times the call and waits for the radio.
 * identityWire builds the expected bytes: the usual opening, then one R or W of 0x40 bytes at
 * 0x7F00, with no end sequence on success. The fault table fixes the timeouts through minimum and
 * maximum durations. After a write, a full LinkThreadProc checks that the radio still accepts a
 * new session.
 */
#include "link/link_transfer.h"

#include "link/link_fixture.h"

#include <gtest/gtest.h>

namespace {

using Fault = RadioEmulator::Fault;

const QDate kToday(2024, 3, 14);
// kBlock gives both the span compared against the radio's data and the span that sameOutside
// skips.
const ImageField kBlock = region::identity;

struct IdentityRun
{
    int result = -1;
    LinkJob job;
    double seconds = 0;
};

IdentityRun runIdentity(RadioEmulator &radio, ImageBytes &image, bool read)
{
    IdentityRun run;
    run.job.m_bRead = read ? 1 : 0;
    run.job.portName = radio.portPath();
    run.job.image = &image;
    run.job.today = kToday;
    const Stopwatch watch;
    run.result = IdentityThreadProc(run.job);
    run.seconds = watch.seconds();
    radio.waitQuiet();
    return run;
}

// A successful identity transfer ends here, a read after its 'A' and a write right after the data,
// with neither ENDR nor ENDW.
Bytes identityWire(bool read, const ImageBytes &image)
{
    Bytes w = openingWire();
    if (read) {
        append(w, {'R', 0x7F, 0x00, 0x40, 'A'});
    } else {
        append(w, {'W', 0x7F, 0x00, 0x40});
        append(w, image.data() + kBlock.addr, kBlock.size);
    }
    return w;
}

// Compares every byte outside [kBlock.addr, kBlock.end()); b must be at least as long as a,
// because the loop runs over a's size.
bool sameOutside(const ImageBytes &a, const ImageBytes &b)
{
    for (std::size_t i = 0; i < a.size(); ++i)
        if ((i < kBlock.addr || i >= kBlock.end()) && a[i] != b[i])
            return false;
    return true;
}

TEST(IdentityTransfer, ReadTakesTheBlockAloneAndEndsWithoutEndSequence)
{
    RadioEmulator radio;
    radio.setMemory(patternImage(1));
    ASSERT_TRUE(radio.start());
    ImageBytes image = patternImage(2);

    const IdentityRun run = runIdentity(radio, image, true);

    EXPECT_EQ(run.result, 1);
    EXPECT_EQ(run.job.m_bSuccess, 1);
    // Unlike LinkThreadProc, IdentityThreadProc leaves the message empty on success.
    EXPECT_TRUE(run.job.message.isEmpty());
    EXPECT_EQ(radio.received(), identityWire(true, image));
    EXPECT_TRUE(std::equal(image.begin() + kBlock.addr, image.begin() + kBlock.end(), patternImage(1).begin() + kBlock.addr));
    EXPECT_TRUE(sameOutside(image, patternImage(2)));
}

TEST(IdentityTransfer, WriteStampsTheDateAndSendsTheWholeBlock)
{
    RadioEmulator radio;
    radio.setMemory(patternImage(1));
    ASSERT_TRUE(radio.start());
    ImageBytes image = patternImage(2);

    const IdentityRun run = runIdentity(radio, image, false);

    EXPECT_EQ(run.result, 1);
    EXPECT_TRUE(run.job.message.isEmpty());
    // The stamp bytes at 0x7F28-0x7F2B lie inside the block, so the stamp is sent with it;
    // endedSessions stays 0 because no end sequence is sent.
    EXPECT_EQ(Bytes(image.begin() + 0x7F28, image.begin() + 0x7F2C), (Bytes{0x24, 0x20, 0x03, 0x14}));
    EXPECT_EQ(radio.received(), identityWire(false, image));
    const ImageBytes memory = radio.memory();
    EXPECT_TRUE(std::equal(memory.begin() + kBlock.addr, memory.begin() + kBlock.end(), image.begin() + kBlock.addr));
    EXPECT_TRUE(sameOutside(memory, patternImage(1)));
    EXPECT_EQ(radio.endedSessions(), 0);

    // The radio takes the next session as usual.
    ImageBytes full = patternImage(3);
    // The second job uses LinkJob's defaults; its success shows that the radio accepts a new
    // handshake even though the identity session was never ended.
    LinkJob job;
    job.portName = radio.portPath();
    job.image = &full;
    EXPECT_EQ(LinkThreadProc(job), 1);
    const ImageBytes after = radio.memory();
    EXPECT_TRUE(std::equal(full.begin() + 0x200, full.end(), after.begin() + 0x200));
}

struct FaultCase
{
    const char *name;
    bool read;
    Fault fault;
    int block;
    int delayMs;
    int identLength;
    bool succeeds;
    bool endsWithEndW;   // else nothing after the last request
    double minSeconds, maxSeconds;
};

// Silent radio: 4 × (50 + 100) ms = 600 ms, inside 0.55-0.9 s. The header limit is 4 × 50 + 100 =
// 300 ms, so 230 ms arrives in time and 370 ms misses. Acknowledgement polling takes 40 × (10 +
// 150) ms = 6400 ms, so a missing A takes 6.0-7.5 s, while an A at 2000 ms ends the wait in 2-3 s.
constexpr FaultCase faultCases[] = {
    // 4 programming requests, each waiting 50 + 100 ms for its "A".
    {"silent radio", true, Fault::Silent, 0, 0, 16, false, false, 0.55, 0.9},
    {"identification reply one byte short", true, Fault::None, 0, 0, 15, false, false, 0.0, 1.5},
    {"read, block short", true, Fault::ShortData, 0, 0, 16, false, true, 0.0, 1.5},
    {"read, no A after the block", true, Fault::NoAck, 0, 0, 16, false, true, 0.0, 1.5},
    // The radio's header within 4 x 50 + 100 ms.
    {"read, header just in time", true, Fault::Slow, 0, 230, 16, true, false, 0.0, 1.5},
    {"read, header too late", true, Fault::Slow, 0, 370, 16, false, true, 0.0, 1.5},
    {"write, something else than A", false, Fault::Garbage, 0, 0, 16, false, true, 0.0, 1.5},
    // The acknowledgement is polled for 40 times, each a 10 ms pause and a 150 ms read.
    {"write, the A comes late", false, Fault::Slow, 0, 2000, 16, true, false, 2.0, 3.0},
    {"write, no A", false, Fault::NoAck, 0, 0, 16, false, true, 6.0, 7.5},
};

TEST(IdentityTransfer, FaultyRadios)
{
    for (const FaultCase &c : faultCases) {
        SCOPED_TRACE(c.name);
        RadioEmulator::Options options;
        options.fault = c.fault;
        options.block = c.block;
        options.slowDelayMs = c.delayMs;
        options.identLength = c.identLength;
        RadioEmulator radio(options);
        radio.setMemory(patternImage(1));
        ASSERT_TRUE(radio.start());
        ImageBytes image = patternImage(2);

        const IdentityRun run = runIdentity(radio, image, c.read);
        const Bytes wire = radio.received();

        EXPECT_GE(run.seconds, c.minSeconds);
        EXPECT_LT(run.seconds, c.maxSeconds);
        EXPECT_EQ(run.result, c.succeeds ? 1 : 0);
        EXPECT_EQ(run.job.message, c.succeeds ? QString() : QStringLiteral("Communication error"));
        if (c.read && !c.succeeds) {
            EXPECT_EQ(image, patternImage(2)) << "a failed read leaves the image alone";
        }
        if (c.endsWithEndW) {
            EXPECT_TRUE(endsWith(wire, kEndW));
        } else {
            EXPECT_FALSE(contains(wire, {'E', 'N', 'D'}));
        }
        if (c.identLength < 16) {
            // The 9 bytes are the 7-byte programming request plus 'M' and 0x02, so the transfer
            // must stop before it sends 'A'.
            EXPECT_EQ(wire.size(), 9u) << "no A for an incomplete identification";
        }
    }
}

TEST(IdentityTransfer, PortThatCannotBeOpened)
{
    ImageBytes image = patternImage(2);
    LinkJob job;
    job.portName = QStringLiteral("/nonexistent/ttyRadio");
    job.image = &image;
    EXPECT_EQ(IdentityThreadProc(job), 0);
    // Only the prefix is checked, and the image must stay as it was.
    EXPECT_TRUE(job.message.startsWith(QStringLiteral("Cound not open the port\n")));
    EXPECT_EQ(image, patternImage(2));
}

} // namespace
