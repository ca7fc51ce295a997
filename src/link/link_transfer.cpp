#include "link/link_transfer.h"

#include "image/encodings.h"
#include "link/serial_port.h"
#include "variants/variant.h"

#include <chrono>
#include <thread>

std::atomic<int> g_bLinkBusy{0};
std::atomic<int> g_bLinkCancel{0};

namespace radiolink {

const LinkPlan &linkPlan() { return variant().linkPlan(); }

std::vector<LinkBlock> splitBlocks(const std::vector<LinkRange> &ranges)
{
    std::vector<LinkBlock> blocks;
    for (const LinkRange &r : ranges) {
        for (int a = r.begin; a < r.end;) {
            const int length = std::min(kMaxBlock - a % kMaxBlock, int(r.end) - a);
            blocks.push_back({uint16_t(a), uint8_t(length)});
            a += length;
        }
    }
    return blocks;
}

int blockCount(const LinkPlan &plan, bool read)
{
    return int(splitBlocks(read ? plan.readRanges : plan.writeRanges).size());
}

void stampDate(ImageBytes &image, const QDate &date)
{
    uint8_t *d = fieldPtr(image, identity::lastProgrammed);
    d[0] = ByteToBcd(date.year() % 100);
    d[1] = ByteToBcd(date.year() / 100);
    d[2] = ByteToBcd(date.month());
    d[3] = ByteToBcd(date.day());
}

namespace {

bool readAck(CSerialPort &port)
{
    uint8_t b = 0;
    return port.Read(&b, 1) == 1 && b == kAck;
}

void writeAck(CSerialPort &port)
{
    const uint8_t a = kAck;
    port.Write(&a, 1);
}

bool handshake(CSerialPort &port)
{
    for (int attempt = 0; attempt < kHandshakeAttempts; ++attempt) {
        // The radio takes the request one byte at a time.
        for (int i = 0; i < kHandshakeRequestSize; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            port.Purge();
            port.Write(&kHandshakeMagic[i], 1);
        }
        port.Purge();
        if (readAck(port))
            return true;
    }
    return false;
}

// identLength: the bytes of the reply that arrived. whole: the reply must be complete, and the
// radio gets a moment before the acknowledgement.
bool identify(CSerialPort &port, IdentReply &ident, int &identLength, bool whole = false)
{
    port.Purge();
    port.Write(kHandshakeMagic.data() + kHandshakeRequestSize, int(kHandshakeMagic.size()) - kHandshakeRequestSize);
    ident.fill(0xFF);
    identLength = port.Read(ident.data(), kIdentReplySize);  // the reply is not interpreted here
    if (whole) {
        if (identLength != kIdentReplySize)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(kIdentAckDelayMs));
    }
    port.Purge();
    writeAck(port);
    return readAck(port);
}

// Header and data go out in one write so that the radio sees them back to back.
void writeFrame(CSerialPort &port, uint16_t addr, const uint8_t *data, int length)
{
    std::array<uint8_t, 4 + kMaxBlock> frame{kWriteCommand, uint8_t(addr >> 8), uint8_t(addr & 0xFF), uint8_t(length)};
    std::copy(data, data + length, frame.begin() + 4);
    port.Purge();
    port.Write(frame.data(), 4 + length);
}

bool sendFrame(CSerialPort &port, uint16_t addr, const uint8_t *data, int length)
{
    writeFrame(port, addr, data, length);
    return readAck(port);
}

// The radio takes longer to store the identity block: its acknowledgement is polled for, and the
// first byte that comes must be it.
bool pollAck(CSerialPort &port)
{
    for (int i = 0; i < kIdentityAckPolls; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(kIdentityAckPollMs));
        uint8_t b = 0;
        if (port.Read(&b, 1) == 1)
            return b == kAck;
    }
    return false;
}

bool receiveBlock(CSerialPort &port, const LinkBlock &b, uint8_t *into)
{
    const std::array<uint8_t, 4> header{kReadCommand, uint8_t(b.addr >> 8), uint8_t(b.addr & 0xFF), b.length};
    port.Purge();
    port.Write(header.data(), int(header.size()));
    // The radio's header is not looked at, but it must be there: a late header would otherwise be
    // taken for the first data bytes.
    std::array<uint8_t, 4> reply{};
    if (port.Read(reply.data(), int(reply.size())) != int(reply.size()))
        return false;
    std::array<uint8_t, kMaxBlock> data{};
    if (port.Read(data.data(), b.length) != b.length)
        return false;
    std::copy(data.begin(), data.begin() + b.length, into + b.addr);
    port.Purge();
    writeAck(port);
    return readAck(port);
}

int fail(LinkJob &job, const QString &message)
{
    job.message = message;
    return 0;
}

// Takes the radio out of programming mode after the identification.
void abandon(CSerialPort &port) { port.Write(kWriteEnd.data(), int(kWriteEnd.size())); }

} // namespace
} // namespace radiolink

namespace radiolink {
namespace {

// The start of every session: the port opened, the radio put into programming mode and
// identified. False, with the job's message set, when any of it fails. whole: the identification
// must arrive complete.
bool startSession(LinkJob &job, CSerialPort &port, bool whole, int readConstantMs = -1)
{
    job.m_bSuccess = 0;
    job.message.clear();
    if (!port.Open(job.portName)) {
        fail(job, job.plan->portError + u'\n' + port.ErrorText());
        return false;
    }
    if (readConstantMs >= 0)
        port.setReadConstantMs(readConstantMs);
    if (job.portOpened)
        job.portOpened();
    if (!handshake(port) || !identify(port, job.ident, job.identLength, whole)) {
        fail(job, job.plan->commError);
        return false;
    }
    return true;
}

} // namespace
} // namespace radiolink

int LinkThreadProc(LinkJob &job)
{
    using namespace radiolink;
    const LinkPlan &plan = *job.plan;
    CSerialPort port;
    if (!startSession(job, port, false))
        return 0;

    const bool read = job.m_bRead != 0;
    const std::vector<LinkBlock> blocks = splitBlocks(read ? plan.readRanges : plan.writeRanges);
    const int total = int(blocks.size());
    // A read fills a copy, so that a failed or cancelled read leaves the image as it was.
    ImageBytes received;
    if (read)
        received = *job.image;

    for (int i = 0; i < total; ++i) {
        const LinkBlock &b = blocks[size_t(i)];
        const bool ok = read ? receiveBlock(port, b, received.data())
                             : sendFrame(port, b.addr, job.image->data() + b.addr, b.length);
        if (!ok) {
            abandon(port);
            return fail(job, plan.commError);
        }
        if (job.blockDone)
            job.blockDone(i + 1, total);
        if (job.cancel->load()) {
            abandon(port);
            return 0;
        }
    }

    if (read) {
        port.Write(kReadEnd.data(), int(kReadEnd.size()));
        if (plan.completeRead)
            plan.completeRead(received, job.ident, job.identLength);
        *job.image = received;
        job.m_bSuccess = 1;
        job.message = plan.readDone;
        return 1;
    }

    if (plan.stampsDate)
        stampDate(*job.image, job.today.isValid() ? job.today : QDate::currentDate());
    for (const ImageField &f : plan.writeFrames) {
        if (!sendFrame(port, f.addr, fieldPtr(*job.image, f), f.size)) {
            abandon(port);
            return fail(job, plan.commError);
        }
    }
    port.Write(kWriteEnd.data(), int(kWriteEnd.size()));
    job.m_bSuccess = 1;
    job.message = plan.writeDone;
    return 1;
}

int IdentityThreadProc(LinkJob &job)
{
    using namespace radiolink;
    const LinkPlan &plan = *job.plan;
    CSerialPort port;
    if (!startSession(job, port, true, kIdentityReadConstantMs))
        return 0;

    const LinkBlock block{identityFrame.addr, uint8_t(identityFrame.size)};
    bool ok = false;
    if (job.m_bRead != 0) {
        ImageBytes received = *job.image;
        ok = receiveBlock(port, block, received.data());
        if (ok)
            std::copy_n(fieldPtr(received, identityFrame), identityFrame.size, fieldPtr(*job.image, identityFrame));
    } else {
        stampDate(*job.image, job.today.isValid() ? job.today : QDate::currentDate());
        writeFrame(port, block.addr, fieldPtr(*job.image, identityFrame), block.length);
        ok = pollAck(port);
    }
    if (!ok) {
        abandon(port);
        return fail(job, plan.commError);
    }
    job.m_bSuccess = 1;
    return 1;
}

void takeIdentityBlock(const LinkJob &job, const ImageBytes &staged, ImageBytes &image)
{
    if (job.m_bSuccess || job.m_bRead == 0)
        std::copy_n(fieldPtr(staged, radiolink::identityFrame), radiolink::identityFrame.size,
                    fieldPtr(image, radiolink::identityFrame));
}
