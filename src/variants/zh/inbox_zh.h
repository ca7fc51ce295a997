#pragma once

#include "image/field_spec.h"
#include "image/regions.h"
#include "signalling/dpmr/dpmr_layout.h"
#include "signalling/dpmr/inbox/inbox_messages.h"

// The Inbox of the Chinese radios. Its order holds 16-bit place values, low byte first: place
// 0x3F00 + 160 k names message record k, which lies where the message records always lie
// (0x3500 + 160 k). The first entry outside 0x3F00..0x4860 ends the list.
namespace zhInbox {

// The order keeps the 16 bytes at 0x3F00 that it has always had, entries 16 bits wide, so a radio's
// first eight messages are read and written where the radio keeps them. Sixteen entries would
// reach into the DTMF settings at 0x3F10; the list holds eight messages instead, and no store of
// the Inbox touches a byte of another page.
constexpr ImageField kInboxOrder = messages::inboxOrder.at;
static_assert(kInboxOrder.addr == region::inboxOrder.addr && kInboxOrder.end() <= region::dtmf.addr);

constexpr int kOrderEntries = kInboxOrder.size / 2;
constexpr uint16_t kFirstPlace = 0x3F00;
constexpr uint16_t kLastPlace = 0x4860;
constexpr int kRecordCount = messages::kInboxCount;
constexpr int kRecordBytes = messages::kInboxStride;
static_assert(kFirstPlace + (kRecordCount - 1) * kRecordBytes == kLastPlace);

// The fields of record 0; record k is field.record(k). The record and its content lie as in the
// other build; the name has 8 bytes, the number follows it, and the length and status lie two bytes earlier.
inline constexpr FieldSpec record = messages::inboxMessage;
inline constexpr FieldSpec content = messages::inboxContent;
constexpr int kNameBytes = 8;
inline constexpr FieldSpec name =
    noFactory(repeated(textField("Name", {messages::inboxName.at.addr, kNameBytes}), kRecordCount, kRecordBytes));
inline constexpr FieldSpec number = noFactory(repeated(
    digitsField("Number", {uint16_t(name.at.addr + kNameBytes), 7}, DigitSet::Number), kRecordCount, kRecordBytes));
inline constexpr FieldSpec length = noFactory(repeated(rawField("Length", {0x359C, 1}, 0xFF), kRecordCount, kRecordBytes));
inline constexpr FieldSpec status = noFactory(repeated(rawField("Status", {0x359D, 1}, 0xFF), kRecordCount, kRecordBytes));
static_assert(record.at.addr == region::inbox.addr && kRecordCount * kRecordBytes == region::inbox.size);

// The record a place value names; -1 for a place outside 0x3F00..0x4860.
int recordOfPlace(uint16_t place);

// "姓名", "号码", "长度", "状态", "内容".
QStringList inboxColumns();
// The messages the order names, in order, up to its first entry outside the places; an entry
// naming a record already listed is skipped.
std::vector<InboxRow> loadInboxRows(const ImageBytes &image);
// Every order entry 0xFFFF, then entry n names row n's record, which is written again from what
// the row shows; its status stays as it was, so an unread message stays unread.
void storeInbox(ImageBytes &image, const std::vector<InboxRow> &rows);
// The buttons clear at once: the row's record, or all sixteen records.
void clearInboxRow(ImageBytes &image, const InboxRow &row);
void clearInbox(ImageBytes &image);

const InboxRules &inboxRules();

} // namespace zhInbox
