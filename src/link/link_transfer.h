#pragma once

#include "image/image.h"
#include "image/regions.h"
#include "link/model/identity_layout.h"

#include <QDate>
#include <QString>

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

// The serial exchange that copies the image from the radio (read) or into it (write). No widgets:
// the progress dialog runs LinkThreadProc on its worker thread.

// Shared between the dialog and its worker.
extern std::atomic<int> g_bLinkBusy;    // 1 from OK until the worker has ended
extern std::atomic<int> g_bLinkCancel;  // Exit asks the worker to stop after the current block

namespace radiolink {

// 0x02 "PROGRAM" 0x02: the first 7 bytes ask for programming mode, the last 2 for the identity.
constexpr std::array<uint8_t, 9> kHandshakeMagic{0x02, 'P', 'R', 'O', 'G', 'R', 'A', 'M', 0x02};
constexpr int kHandshakeRequestSize = 7;
constexpr int kHandshakeAttempts = 4;
constexpr int kIdentReplySize = 16;
constexpr uint8_t kAck = 'A';
constexpr uint8_t kReadCommand = 'R';
constexpr uint8_t kWriteCommand = 'W';
constexpr int kMaxBlock = 128;
constexpr std::array<uint8_t, 5> kReadEnd{'E', 'N', 'D', 'R', 0xFF};
// Also ends every transfer abandoned after the identification.
constexpr std::array<uint8_t, 5> kWriteEnd{'E', 'N', 'D', 'W', 0xFF};

// The identity block's own exchange (the Model page): the whole block in one frame, a shorter
// read time-out, and a write acknowledgement that is polled for.
constexpr ImageField identityFrame = region::identity;
constexpr int kIdentityReadConstantMs = 100;
constexpr int kIdentAckDelayMs = 10;       // after a complete identification reply
constexpr int kIdentityAckPolls = 40;
constexpr int kIdentityAckPollMs = 10;

using IdentReply = std::array<uint8_t, kIdentReplySize>;

// A run of image addresses moved block by block; end is one past its last byte.
struct LinkRange
{
    uint16_t begin;
    uint16_t end;
};

// The ranges the builds' plans move. A read fills everything above the low bytes no radio has.
// A write leaves alone what the radio keeps for itself: the bytes at 0x5B00..0x5F7F, which no page
// edits, and the FM list with what follows it, up to the band limits (or up to the identity block,
// for the radios whose identity goes out with the blocks).
constexpr ImageField kKeptByRadio{0x5B00, 0x0480};
constexpr LinkRange kReadAll{region::unusedLow.end(), uint16_t(kImageSize)};
constexpr LinkRange kWriteLow{region::channels.addr, kKeptByRadio.addr};
constexpr LinkRange kWriteMiddle{kKeptByRadio.end(), region::fmBroadcast.addr};
constexpr LinkRange kWriteFromBandLimits{region::bandLimits.addr, uint16_t(kImageSize)};
constexpr LinkRange kWriteFromIdentity{region::identity.addr, uint16_t(kImageSize)};

struct LinkBlock
{
    uint16_t addr;
    uint8_t length;
    bool operator==(const LinkBlock &) const = default;
};

// What a build moves over the link and what it tells the user.
struct LinkPlan
{
    std::vector<LinkRange> readRanges;
    std::vector<LinkRange> writeRanges;
    std::vector<ImageField> writeFrames;  // sent after the blocks, without progress or cancel
    bool stampsDate = false;              // today's date into the image before the frames
    // Runs on the received image after a complete read, with the radio's identification reply and
    // the number of its bytes that arrived.
    void (*completeRead)(ImageBytes &image, const IdentReply &ident, int identLength) = nullptr;
    QString portError;
    QString commError;
    QString readDone;
    QString writeDone;
};

// The plan of this build.
const LinkPlan &linkPlan();

// Blocks start at a and run to the next multiple of 128, never past the range's end.
std::vector<LinkBlock> splitBlocks(const std::vector<LinkRange> &ranges);
// The progress range of a transfer: its number of blocks.
int blockCount(const LinkPlan &plan, bool read);

// Writes the date stamp of a write into the image.
void stampDate(ImageBytes &image, const QDate &date);

} // namespace radiolink

// One transfer: what to do, the callbacks to the dialog, and what came of it.
struct LinkJob
{
    int m_bRead = 1;  // 1 = read from the radio, 0 = write to it
    QString portName;
    ImageBytes *image = nullptr;
    const radiolink::LinkPlan *plan = &radiolink::linkPlan();
    std::atomic<int> *cancel = &g_bLinkCancel;
    QDate today;  // the date stamp; invalid means the PC's date at the time of the stamp

    // Called on the worker thread.
    std::function<void()> portOpened;
    std::function<void(int done, int total)> blockDone;

    // Results.
    int m_bSuccess = 0;
    QString message;  // the box to show once the worker has ended; empty for none
    radiolink::IdentReply ident{};
    int identLength = 0;  // bytes of the identification reply that arrived
};

// The worker: the whole serial exchange on job.image. Returns 1 after a complete transfer. A failed
// or cancelled read leaves the image as it was; the port is closed on every path.
int LinkThreadProc(LinkJob &job);

// The identity block alone, read (job.m_bRead 1) into or written from job.image on the worker
// thread: the opening of a transfer, then one frame of the block; no end sequence when it went
// well. A write first stamps the date into job.image. Returns 1 when it went well; job.message
// then stays empty (the page has its own words for success). A failed read leaves the image as it
// was.
int IdentityThreadProc(LinkJob &job);
// After IdentityThreadProc ran on staged, a copy of image: the identity block reaches image when a
// read went well, and after any write (its date was stamped even when the radio then failed).
void takeIdentityBlock(const LinkJob &job, const ImageBytes &staged, ImageBytes &image);
