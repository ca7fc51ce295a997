/*
 * Tests the Chinese variant's serial transfer against RadioEmulator. runTransfer fills a LinkJob,
 * clears the global cancel flag, runs LinkThreadProc in the calling thread and records every
 * progress callback. It then waits for the emulator to go quiet, so its captured wire is complete.
 * Writes are checked on the wire and byte for byte in the emulated memory. Reads are checked for
 * how the band limits at kBandAddr are filled from the identification reply. Failures are checked
 * for their Chinese messages. fromLastHandshake drops repeated programming requests, so a retried
 * handshake leaves the expected wire unchanged.
 */
#include "link/link_transfer.h"
#include "variants/zh/link_plan_zh.h"

#include "link/link_fixture.h"

#include <gtest/gtest.h>

using Fault = RadioEmulator::Fault;

namespace {

// Gathers the return value, the job as LinkThreadProc left it (message, flags, identLength) and
// each (done, total) progress pair.
struct TransferRun
{
    int result = -1;
    LinkJob job;
    std::vector<std::pair<int, int>> progress;
};

TransferRun runTransfer(RadioEmulator &radio, ImageBytes &image, bool read)
{
    TransferRun run;
    run.job.m_bRead = read ? 1 : 0;
    run.job.portName = radio.portPath();
    run.job.image = &image;
    // One entry per reported block. The write test expects 197 entries ending at (197, 197).
    run.job.blockDone = [&run](int done, int total) { run.progress.emplace_back(done, total); };
    // The cancel flag is global. Clearing it keeps an earlier test's cancel from stopping this
    // run.
    g_bLinkCancel = 0;
    run.result = LinkThreadProc(run.job);
    // Waits until the emulator has taken in everything, so received() is whole before it is
    // compared.
    radio.waitQuiet();
    return run;
}

// The Chinese radios take the whole identity block with the blocks; nothing follows them.
std::vector<WireBlock> zhWriteBlocks()
{
    // Blocks of 0x80 in address order: 178 from 0x0200 to 0x5AFF, 17 from 0x5F80 to 0x67FF and two
    // for the identity block at 0x7F00. That is 197 blocks, the progress count the write test
    // expects.
    std::vector<WireBlock> blocks;
    for (int a = 0x0200; a < 0x5B00; a += 0x80)
        blocks.push_back({a, 0x80});
    for (int a = 0x5F80; a < 0x6800; a += 0x80)
        blocks.push_back({a, 0x80});
    blocks.push_back({0x7F00, 0x80});
    blocks.push_back({0x7F80, 0x80});
    return blocks;
}

bool isZhWritten(int addr)
{
    // The same ranges as zhWriteBlocks. Every byte outside them must keep the radio's earlier
    // value.
    return (addr >= 0x0200 && addr < 0x5B00) || (addr >= 0x5F80 && addr < 0x6800) || addr >= 0x7F00;
}

// What the program sent, from its last programming request on: a busy machine may need a second
// handshake attempt.
Bytes fromLastHandshake(Bytes wire)
{
    // Drops the first request while at least two stand at the front. A run of N requests therefore
    // leaves only the last one, followed by whatever came after it.
    while (wire.size() >= 2 * kProgramRequest.size()
           && std::equal(kProgramRequest.begin(), kProgramRequest.end(), wire.begin())
           && std::equal(kProgramRequest.begin(), kProgramRequest.end(), wire.begin() + long(kProgramRequest.size())))
        wire.erase(wire.begin(), wire.begin() + long(kProgramRequest.size()));
    return wire;
}

constexpr int kBandAddr = 0x7F20;

// The eight band bytes: the lower limit, then the upper limit, four bytes each.
Bytes bandBytes(const ImageBytes &image) { return Bytes(image.begin() + kBandAddr, image.begin() + kBandAddr + 8); }

} // namespace

TEST(LinkZh, WriteSendsItsRangesAndNoFramesAndLeavesTheImageAlone)
{
    RadioEmulator radio;
    const ImageBytes radioBefore = patternImage(1);
    radio.setMemory(radioBefore);
    ASSERT_TRUE(radio.start());
    const ImageBytes imageBefore = patternImage(2);
    ImageBytes image = imageBefore;

    const TransferRun run = runTransfer(radio, image, false);

    EXPECT_EQ(run.result, 1);
    EXPECT_EQ(run.job.m_bSuccess, 1);
    EXPECT_EQ(run.job.message, QStringLiteral("写数据成功"));
    // A write neither stamps a date nor changes the image in any other way.
    EXPECT_EQ(image, imageBefore) << "no date stamp";

    // Expected wire: the opening, then for each block 'W', address high byte, address low byte,
    // length and the block's bytes, then kEndW.
    Bytes wire = openingWire();
    for (const WireBlock &b : zhWriteBlocks()) {
        append(wire, {'W', uint8_t(b.addr >> 8), uint8_t(b.addr & 0xFF), uint8_t(b.length)});
        append(wire, image.data() + b.addr, b.length);
    }
    wire.insert(wire.end(), kEndW.begin(), kEndW.end());
    EXPECT_EQ(fromLastHandshake(radio.received()), wire);

    const ImageBytes mem = radio.memory();
    // Stops at the first wrong byte, so a failure names one address instead of thousands.
    for (int a = 0; a < int(kImageSize); ++a) {
        const uint8_t want = isZhWritten(a) ? image[size_t(a)] : radioBefore[size_t(a)];
        if (mem[size_t(a)] != want) {
            ADD_FAILURE() << "radio byte 0x" << std::hex << a;
            break;
        }
    }
    ASSERT_EQ(run.progress.size(), 197u);
    EXPECT_EQ(run.progress.back(), std::make_pair(197, 197));
}

// After a read, the radio's band limits (0x7F20-0x7F27) come from bytes 12-15 of its identification
// reply, only when its identity block has no lower limit and the reply is whole and sensible.
struct BandCase
{
    const char *name;
    std::array<uint8_t, 4> identLimits;  // bytes 12-15 of the reply: lower, upper MHz, low byte first
    // How many reply bytes the emulator sends. Below 16, bytes 12-15 are not all there.
    int identLength;
    Bytes radioBand;                     // 0x7F20-0x7F27 in the radio
    Fault fault;
    // The block the fault strikes. 251 fails the read at its end, after the identification reply
    // has arrived.
    int faultBlock;
    Bytes expected;                      // 0x7F20-0x7F27 of the image afterwards; empty: the image is unchanged
};

const Bytes kNoBand(8, 0xFF);
const Bytes kOwnBand{0x00, 0x00, 0x60, 0x13, 0x00, 0x00, 0x40, 0x17};  // 136-174 MHz

// Worked case: lower bytes 0x90,0x01 are 400 MHz, low byte first. In 10 Hz steps that is 40000000,
// stored low byte first as BCD 00 00 00 40. Upper 0x01D6 is 470, giving 00 00 00 47. A lower limit
// of 0, a lower above the upper, an upper of 1000 or more, or a short reply leaves kNoBand.
const BandCase bandCases[] = {
    {"400-470 MHz", {0x90, 0x01, 0xD6, 0x01}, 16, kNoBand, Fault::None, 0, {0x00, 0x00, 0x00, 0x40, 0x00, 0x00, 0x00, 0x47}},
    {"the radio's own lower limit stays", {0x90, 0x01, 0xD6, 0x01}, 16, kOwnBand, Fault::None, 0, kOwnBand},
    {"one band of 400 MHz", {0x90, 0x01, 0x90, 0x01}, 16, kNoBand, Fault::None, 0, {0x00, 0x00, 0x00, 0x40, 0x00, 0x00, 0x00, 0x40}},
    {"upper 999 MHz", {0x01, 0x00, 0xE7, 0x03}, 16, kNoBand, Fault::None, 0, {0x00, 0x00, 0x10, 0x00, 0x00, 0x00, 0x90, 0x99}},
    {"lower 0", {0x00, 0x00, 0xD6, 0x01}, 16, kNoBand, Fault::None, 0, kNoBand},
    {"lower above upper", {0xD6, 0x01, 0x90, 0x01}, 16, kNoBand, Fault::None, 0, kNoBand},
    {"upper 1000 MHz", {0x90, 0x01, 0xE8, 0x03}, 16, kNoBand, Fault::None, 0, kNoBand},
    // 43000 MHz in 10 Hz wraps a 32-bit product to 50.32704 MHz.
    {"upper 43000 MHz", {0x01, 0x00, 0xF8, 0xA7}, 16, kNoBand, Fault::None, 0, kNoBand},
    {"largest limits", {0xFF, 0xFF, 0xFF, 0xFF}, 16, kNoBand, Fault::None, 0, kNoBand},
    {"reply one byte short", {0x90, 0x01, 0xD6, 0x01}, 15, kNoBand, Fault::None, 0, kNoBand},
    {"reply without the limits", {0x90, 0x01, 0xD6, 0x01}, 12, kNoBand, Fault::None, 0, kNoBand},
    {"read failing at its last block", {0x90, 0x01, 0xD6, 0x01}, 16, kNoBand, Fault::NoAck, 251, {}},
};

TEST(LinkZh, ReadFillsTheBandLimitsOnlyFromACompleteSensibleReply)
{
    for (const BandCase &c : bandCases) {
        SCOPED_TRACE(c.name);
        RadioEmulator::Options options;
        std::copy(c.identLimits.begin(), c.identLimits.end(), options.ident.begin() + 12);
        options.identLength = c.identLength;
        options.fault = c.fault;
        options.block = c.faultBlock;
        RadioEmulator radio(options);
        ImageBytes radioMemory = patternImage(1);
        // The radio's own band bytes go into its memory, so the 'own lower limit' case finds a
        // lower limit already present.
        std::copy(c.radioBand.begin(), c.radioBand.end(), radioMemory.begin() + kBandAddr);
        radio.setMemory(radioMemory);
        ASSERT_TRUE(radio.start());
        const ImageBytes imageBefore = patternImage(2);
        ImageBytes image = imageBefore;

        const TransferRun run = runTransfer(radio, image, true);

        // An empty expected marks a failed read: result 0, the Chinese error and the image
        // untouched.
        if (c.expected.empty()) {
            EXPECT_EQ(run.result, 0);
            EXPECT_EQ(run.job.message, QStringLiteral("通信出錯"));
            EXPECT_EQ(image, imageBefore);
            continue;
        }
        EXPECT_EQ(run.result, 1);
        EXPECT_EQ(run.job.message, QStringLiteral("读数据成功"));
        EXPECT_EQ(run.job.identLength, c.identLength);
        EXPECT_EQ(bandBytes(image), c.expected);
        // Apart from the band, the image must equal the radio's memory from 0x200 on. The first
        // 0x200 bytes keep the image's own, because the read leaves them alone.
        ImageBytes want = radioMemory;
        std::copy(imageBefore.begin(), imageBefore.begin() + 0x200, want.begin());
        std::copy(c.expected.begin(), c.expected.end(), want.begin() + kBandAddr);
        EXPECT_EQ(image, want) << "nothing else differs from the radio";
        EXPECT_EQ(fromLastHandshake(radio.received()), expectedReadWire());
    }
}

// Only a whole reply gives limits, even when the bytes that did arrive look right.
TEST(LinkZh, BandFromIdentificationNeedsTheWholeReply)
{
    radiolink::IdentReply ident{};
    ident.fill(0);
    ident[12] = 0x90;
    ident[13] = 0x01;
    ident[14] = 0xD6;
    ident[15] = 0x01;
    // Lengths 0, 12 and 15 all end before byte 15, so no band is returned even though bytes 12-15
    // hold valid limits.
    EXPECT_EQ(zhlink::radioBandFromIdent(ident, 16), (zhlink::RadioBand{40000000, 47000000}));
    for (int length : {0, 12, 15})
        EXPECT_EQ(zhlink::radioBandFromIdent(ident, length), std::nullopt) << length;
}

TEST(LinkZh, FailuresAreReportedInChinese)
{
    {
        // A silent radio makes the write fail with 通信出錯.
        RadioEmulator radio(RadioEmulator::Options{Fault::Silent});
        ASSERT_TRUE(radio.start());
        ImageBytes image = patternImage(2);
        const TransferRun run = runTransfer(radio, image, false);
        EXPECT_EQ(run.result, 0);
        EXPECT_EQ(run.job.message, QStringLiteral("通信出錯"));
    }
    LinkJob job;
    ImageBytes image = patternImage(2);
    job.image = &image;
    // A port that can't be opened fails before any traffic. The message only has to start with
    // 无法打开串口, since a reason may follow.
    job.portName = QStringLiteral("/dev/no-such-radio-port");
    EXPECT_EQ(LinkThreadProc(job), 0);
    EXPECT_TRUE(job.message.startsWith(QStringLiteral("无法打开串口"))) << job.message.toStdString();
}
