/*
 * Runs LinkThreadProc directly, without the dialog, against a RadioEmulator: a full read, a full
 * write, a table of faulty radios, cancellation and a port that cannot be opened. runTransfer
 * fills a LinkJob with a fixed stamp date, clears the shared g_bLinkCancel, times the call and
 * records every blockDone callback. The expected wires come from link_fixture.h. The tests
 * therefore fix the exact byte sequence, the timeouts (through maxSeconds), and what stays in the
 * image and in radio memory after each outcome.
 */
#include "link/link_transfer.h"

#include "link_fixture.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

using Fault = RadioEmulator::Fault;

namespace {

// The date is fixed so that the stamp a write makes is the same on every run and stamped() can
// reproduce it.
const QDate kStampDate(2024, 3, 14);

struct TransferRun
{
    int result = -1;
    LinkJob job;
    double seconds = 0;
    // Holds one (done, total) pair per blockDone call, in call order.
    std::vector<std::pair<int, int>> progress;
};

TransferRun runTransfer(RadioEmulator &radio, ImageBytes &image, bool read)
{
    TransferRun run;
    run.job.m_bRead = read ? 1 : 0;
    run.job.portName = radio.portPath();
    run.job.image = &image;
    run.job.today = kStampDate;
    run.job.blockDone = [&run](int done, int total) { run.progress.emplace_back(done, total); };
    // g_bLinkCancel is global and shared by every transfer, so a value left over from an earlier
    // test would stop this one at once.
    g_bLinkCancel = 0;
    const Stopwatch watch;
    run.result = LinkThreadProc(run.job);
    // The timing covers only LinkThreadProc; waitQuiet afterwards lets the emulator finish, so
    // that received() and memory() are complete.
    run.seconds = watch.seconds();
    radio.waitQuiet();
    return run;
}

// Applies the same stamp a write makes, which gives the image a successful write must leave
// behind.
ImageBytes stamped(ImageBytes image)
{
    radiolink::stampDate(image, kStampDate);
    return image;
}

} // namespace

TEST(LinkTransfer, FullReadTakesRadioMemoryAboveLowArea)
{
    RadioEmulator radio;
    radio.setMemory(patternImage(1));
    ASSERT_TRUE(radio.start());
    ImageBytes image = patternImage(2);

    const TransferRun run = runTransfer(radio, image, true);

    EXPECT_EQ(run.result, 1);
    EXPECT_EQ(run.job.m_bSuccess, 1);
    EXPECT_EQ(run.job.message, QStringLiteral("Read successfully"));
    const ImageBytes mem = radio.memory();
    const ImageBytes before = patternImage(2);
    // Only bytes from 0x200 upward come from the radio, and the first 0x200 keep the caller's
    // values. The 252 callbacks are one per 128-byte block, and the session is ended exactly once.
    EXPECT_TRUE(std::equal(image.begin(), image.begin() + 0x200, before.begin()));
    EXPECT_TRUE(std::equal(image.begin() + 0x200, image.end(), mem.begin() + 0x200));
    EXPECT_EQ(radio.received(), expectedReadWire());
    ASSERT_EQ(run.progress.size(), 252u);
    EXPECT_EQ(run.progress.back(), std::make_pair(252, 252));
    EXPECT_EQ(radio.endedSessions(), 1);
}

TEST(LinkTransfer, FullWriteSendsRangesAndStampedFrames)
{
    RadioEmulator radio;
    const ImageBytes radioBefore = patternImage(1);
    radio.setMemory(radioBefore);
    ASSERT_TRUE(radio.start());
    ImageBytes image = patternImage(2);

    const TransferRun run = runTransfer(radio, image, false);

    EXPECT_EQ(run.result, 1);
    EXPECT_EQ(run.job.message, QStringLiteral("Write successfully"));
    // 14 March 2024, stamped into the image before the frames go out.
    EXPECT_EQ(Bytes(image.begin() + 0x7F28, image.begin() + 0x7F2C), (Bytes{0x24, 0x20, 0x03, 0x14}));
    // Apart from the date stamp, a write leaves the image unchanged.
    EXPECT_EQ(image, stamped(patternImage(2)));
    EXPECT_EQ(radio.received(), expectedWriteWire(image));
    const ImageBytes mem = radio.memory();
    // Each radio byte must equal the image where isWritten holds and keep its old value elsewhere;
    // for example, 0x5B00-0x5F7F keeps radioBefore. The loop stops at the first mismatch so that
    // only one address is reported.
    for (int a = 0; a < int(kImageSize); ++a) {
        const uint8_t want = isWritten(a) ? image[size_t(a)] : radioBefore[size_t(a)];
        if (mem[size_t(a)] != want) {
            ADD_FAILURE() << "radio byte 0x" << std::hex << a;
            break;
        }
    }
    // There are 197 steps for the 197 writeBlocks entries, and the two frames report none.
    ASSERT_EQ(run.progress.size(), 197u);
    EXPECT_EQ(run.progress.back(), std::make_pair(197, 197));
}

// What each faulty radio leads to: the message, whether "ENDW" 0xFF closes the wire, and the most
// the transfer may take.
struct FaultCase
{
    const char *name;
    bool read;
    Fault fault;
    int block;
    int delayMs;
    int gapMs;
    bool succeeds;
    bool endsWithEndW;  // else nothing after the last request
    double maxSeconds;
};

// Block numbers count from 0, so 197 is the first entry after the 197 blocks, the frame at 0x7F00.
// For slow radios, 330 ms lies inside the 400 ms header limit and 470 ms lies past it; 30 ms
// pauses stay under 50 ms and 80 ms ones exceed it; a write A at 190 ms beats 250 ms and one at
// 320 ms misses it.
constexpr FaultCase faultCases[] = {
    // Handshake: 4 attempts of 7 bytes and a 250 ms wait, then no end sequence.
    {"read, silent radio", true, Fault::Silent, 0, 0, 0, false, false, 2.0},
    {"write, silent radio", false, Fault::Silent, 0, 0, 0, false, false, 2.0},
    {"read, garbage for the handshake A", true, Fault::Garbage, -1, 0, 0, false, false, 2.0},
    {"write, garbage for the handshake A", false, Fault::Garbage, -1, 0, 0, false, false, 2.0},
    // Blocks.
    {"read, garbage for the A of block 3", true, Fault::Garbage, 3, 0, 0, false, true, 1.0},
    {"write, garbage for the A of block 3", false, Fault::Garbage, 3, 0, 0, false, true, 1.0},
    {"read, block 3 short", true, Fault::ShortData, 3, 0, 0, false, true, 1.0},
    {"write, block 3 loses bytes", false, Fault::ShortData, 3, 0, 0, false, true, 1.0},
    {"read, no A after block 3", true, Fault::NoAck, 3, 0, 0, false, true, 1.0},
    {"write, no A after block 3", false, Fault::NoAck, 3, 0, 0, false, true, 1.0},
    {"write, no A after the serial-number frame", false, Fault::NoAck, 197, 0, 0, false, true, 3.0},
    {"read, hang-up at block 3", true, Fault::HangUp, 3, 0, 0, false, false, 1.0},
    {"write, hang-up at block 3", false, Fault::HangUp, 3, 0, 0, false, false, 1.0},
    // Slow radio: the 4-byte header within 400 ms, the A within 250 ms, 50 ms between bytes.
    {"read, block 3 header just in time", true, Fault::Slow, 3, 330, 0, true, false, 4.0},
    {"read, block 3 header too late", true, Fault::Slow, 3, 470, 0, false, true, 2.0},
    {"read, pause inside block 3 just short", true, Fault::Slow, 3, 0, 30, true, false, 4.0},
    {"read, pause inside block 3 too long", true, Fault::Slow, 3, 0, 80, false, true, 2.0},
    {"write, A of block 3 just in time", false, Fault::Slow, 3, 190, 0, true, false, 4.0},
    {"write, A of block 3 too late", false, Fault::Slow, 3, 320, 0, false, true, 2.0},
};

TEST(LinkTransfer, FaultyRadios)
{
    for (const FaultCase &c : faultCases) {
        SCOPED_TRACE(c.name);
        RadioEmulator::Options options;
        options.fault = c.fault;
        options.block = c.block;
        options.slowDelayMs = c.delayMs;
        options.slowGapMs = c.gapMs;
        RadioEmulator radio(options);
        const ImageBytes radioBefore = patternImage(1);
        radio.setMemory(radioBefore);
        ASSERT_TRUE(radio.start());
        const ImageBytes imageBefore = patternImage(2);
        ImageBytes image = imageBefore;

        const TransferRun run = runTransfer(radio, image, c.read);
        const Bytes wire = radio.received();

        EXPECT_LT(run.seconds, c.maxSeconds);
        if (c.succeeds) {
            EXPECT_EQ(run.result, 1);
            EXPECT_EQ(run.job.message, c.read ? QStringLiteral("Read successfully") : QStringLiteral("Write successfully"));
            EXPECT_EQ(wire, c.read ? expectedReadWire() : expectedWriteWire(image));
            // Successful cases stop here, so their endsWithEndW value is never checked.
            continue;
        }
        EXPECT_EQ(run.result, 0);
        EXPECT_EQ(run.job.m_bSuccess, 0);
        EXPECT_EQ(run.job.message, QStringLiteral("Communication error"));
        // A write that fails at entry 197 or later has already stamped the image, so its image is
        // not compared here; WriteThatFailsInTheFramesKeepsTheDateStamp checks that case.
        if (c.read || c.block < 197) {
            EXPECT_EQ(image, imageBefore) << "a failed read leaves the image alone, a write stamps only after the blocks";
        }
        if (c.endsWithEndW) {
            EXPECT_TRUE(endsWith(wire, kEndW));
        } else {
            // Cases without an end sequence must send no "END" bytes at all, neither ENDR nor
            // ENDW.
            EXPECT_FALSE(contains(wire, {'E', 'N', 'D'}));
        }
    }
}

// The radio must receive four 7-byte requests and nothing else: no 'M', no acknowledgement and no
// end sequence once the handshake gives up.
TEST(LinkTransfer, SilentRadioGetsOnlyFourProgrammingRequests)
{
    RadioEmulator radio(RadioEmulator::Options{Fault::Silent});
    ASSERT_TRUE(radio.start());
    ImageBytes image = patternImage(2);
    runTransfer(radio, image, true);
    Bytes four;
    for (int i = 0; i < 4; ++i)
        four.insert(four.end(), kProgramRequest.begin(), kProgramRequest.end());
    EXPECT_EQ(radio.received(), four);
}

TEST(LinkTransfer, FailedWriteLeavesRadioBlocksBeforeTheFault)
{
    RadioEmulator radio(RadioEmulator::Options{Fault::ShortData, 3});
    const ImageBytes radioBefore = patternImage(1);
    radio.setMemory(radioBefore);
    ASSERT_TRUE(radio.start());
    ImageBytes image = patternImage(2);
    runTransfer(radio, image, false);
    const ImageBytes mem = radio.memory();
    // Blocks 0-2 (0x0200-0x037F) arrived; block 3 was lost and nothing after it was sent.
    EXPECT_TRUE(std::equal(mem.begin() + 0x200, mem.begin() + 0x380, image.begin() + 0x200));
    EXPECT_TRUE(std::equal(mem.begin() + 0x380, mem.end(), radioBefore.begin() + 0x380));
}

TEST(LinkTransfer, WriteThatFailsInTheFramesKeepsTheDateStamp)
{
    // The write reaches the frames, so the stamp is already in the image when the frame at 0x7F00
    // goes unanswered.
    RadioEmulator radio(RadioEmulator::Options{Fault::NoAck, 197});
    ASSERT_TRUE(radio.start());
    ImageBytes image = patternImage(2);
    const TransferRun run = runTransfer(radio, image, false);
    EXPECT_EQ(run.result, 0);
    EXPECT_EQ(image, stamped(patternImage(2)));
}

// Cancelling from inside blockDone after the fifth block gives result 0 and an empty message, and
// both directions close with ENDW. Even for a read the test requires the image to keep its old
// bytes, so read data may reach the image only when the transfer completes.
TEST(LinkTransfer, CancelAfterABlockEndsWithEndW)
{
    for (const bool read : {true, false}) {
        SCOPED_TRACE(read ? "read" : "write");
        RadioEmulator radio;
        const ImageBytes radioBefore = patternImage(1);
        radio.setMemory(radioBefore);
        ASSERT_TRUE(radio.start());
        ImageBytes image = patternImage(2);
        LinkJob job;
        job.m_bRead = read;
        job.portName = radio.portPath();
        job.image = &image;
        int blocks = 0;
        job.blockDone = [&](int done, int) {
            blocks = done;
            if (done == 5)
                g_bLinkCancel = 1;
        };
        g_bLinkCancel = 0;
        EXPECT_EQ(LinkThreadProc(job), 0);
        // Cleared again so that the cancel does not carry over into the next pass or the next
        // test.
        g_bLinkCancel = 0;
        radio.waitQuiet();
        EXPECT_EQ(blocks, 5);
        EXPECT_TRUE(job.message.isEmpty());
        EXPECT_TRUE(endsWith(radio.received(), kEndW));
        EXPECT_EQ(image, patternImage(2));
    }
}

TEST(LinkTransfer, PortThatCannotBeOpenedSaysWhy)
{
    ImageBytes image = patternImage(2);
    LinkJob job;
    job.portName = QStringLiteral("/dev/no-such-serial-port");
    job.image = &image;
    EXPECT_EQ(LinkThreadProc(job), 0);
    // The message must be the prefix followed by the locally encoded strerror text for ENOENT, the
    // error that opening a missing device path gives.
    EXPECT_EQ(job.message, QStringLiteral("Cound not open the port\n") + QString::fromLocal8Bit(std::strerror(ENOENT)));
    EXPECT_EQ(image, patternImage(2));
}
