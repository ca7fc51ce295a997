/*
 * Reads and writes the dPMR Inbox of the Chinese radios. loadInboxRows walks the order list at
 * kInboxOrder. It turns each 16-bit place value into a record index and builds a row holding
 * display cells, the record's raw bytes and the place as read. storeInbox resets the order to 0xFF
 * and rewrites each row's record from its raw bytes, keeping only the leading bytes of each field
 * that pass that field's filter. The clear functions fill records with 0xFF, and inboxRules
 * gathers all of these into one static table.
 */
#include "variants/zh/inbox_zh.h"

#include "image/encodings.h"
#include "image/field_value.h"
#include "signalling/dpmr/dpmr_layout.h"

#include <QCoreApplication>

#include <algorithm>

namespace zhInbox {

namespace {

// The content text is read and stored up to the message size, and a stored length above the same
// size counts as no length.
constexpr int kContentBytes = messages::kMessageBytes;
constexpr int kLengthMax = messages::kMessageBytes;

// Order entry n is two bytes at kInboxOrder.addr + 2n, so entry 3 lies at kInboxOrder.addr + 6.
ImageField entryOf(int n) { return {uint16_t(kInboxOrder.addr + 2 * n), 2}; }

// Where field f of a record lies inside the record's bytes.
int offsetIn(const FieldSpec &f) { return f.at.addr - record.at.addr; }

// The leading bytes of field f in a record's bytes that keep(byte) accepts, at most limit.
QByteArray leading(const QByteArray &bytes, const FieldSpec &f, int limit, bool (*keep)(uint8_t))
{
    // The scan stops at whichever comes first: limit bytes, the end of bytes, or the first byte
    // keep rejects; a field starting past the end gives an empty result.
    const int from = offsetIn(f);
    int n = 0;
    while (n < limit && from + n < bytes.size() && keep(uint8_t(bytes[from + n])))
        ++n;
    return bytes.mid(from, n);
}

// An erased byte (0xFF) or a 0x00 ends a name or content text.
bool isText(uint8_t b) { return b != 0xFF && b != 0x00; }
// Number digits are stored as small values, not characters: 0 to 10 count, and the first byte
// above 10, such as 0xFF, ends the number.
bool isNumberDigit(uint8_t b) { return b <= 10; }

QByteArray contentBytes(const QByteArray &bytes) { return leading(bytes, content, kContentBytes, isText); }
QByteArray nameBytes(const QByteArray &bytes) { return leading(bytes, name, name.at.size, isText); }
QByteArray numberBytes(const QByteArray &bytes) { return leading(bytes, number, number.at.size, isNumberDigit); }
// Reads without a bounds check, so bytes must hold the whole record; storeInbox calls it only
// after checking the size equals kRecordBytes.
uint8_t byteOf(const QByteArray &bytes, const FieldSpec &f) { return uint8_t(bytes[offsetIn(f)]); }
// 1..127 as stored; anything else is no length.
uint8_t lengthOf(uint8_t stored) { return stored >= 1 && stored <= kLengthMax ? stored : 0; }

// The cells of record k; the content ends like a name does, at 0xFF or 0x00.
QStringList cellsOf(const ImageBytes &image, int k)
{
    // A stored length outside 1..kLengthMax becomes 0 here, and the Length cell then stays empty.
    const uint8_t n = lengthOf(getU8(image, length.record(k).at));
    // Status 0 picks the first read text and any other value the second, translated in the "Field"
    // context.
    const char *read = messages::kReadTexts[getU8(image, status.record(k).at) == 0 ? 0 : 1];
    return {readFieldText(image, name.record(k)), readFieldDigits(image, number.record(k)),
            n == 0 ? QString() : QString::number(n), QCoreApplication::translate("Field", read),
            DecodeNameField(fieldPtr(image, content.record(k).at), kContentBytes)};
}

void put(ImageBytes &image, ImageField at, const QByteArray &bytes)
{
    // At most the field's size is copied; shorter bytes leave the rest of the field as it was,
    // which storeInbox has just filled with 0xFF.
    std::copy_n(bytes.constData(), std::min<qsizetype>(at.size, bytes.size()), fieldPtr(image, at));
}

} // namespace

int recordOfPlace(uint16_t place)
{
    if (place < kFirstPlace || place > kLastPlace)
        return -1;
    // Example: place 0x3F00 + 3 * 160 = 0x3FA0 gives record 3; a place between two record starts
    // rounds down by integer division, so 0x3F05 gives record 0.
    return (place - kFirstPlace) / kRecordBytes;
}

QStringList inboxColumns()
{
    // Translated in the "CInboxDlg" context, in the column order cellsOf fills.
    return {QCoreApplication::translate("CInboxDlg", "Name"),
            QCoreApplication::translate("CInboxDlg", "Number"),
            QCoreApplication::translate("CInboxDlg", "Length"),
            QCoreApplication::translate("CInboxDlg", "Status"),
            QCoreApplication::translate("CInboxDlg", "Content")};
}

std::vector<InboxRow> loadInboxRows(const ImageBytes &image)
{
    std::vector<InboxRow> rows;
    // Records already shown; a second entry naming the same record is skipped without ending the
    // list.
    std::vector<int> listed;
    for (int n = 0; n < kOrderEntries; ++n) {
        const uint16_t place = getU16(image, entryOf(n));
        const int k = recordOfPlace(place);
        // The first entry outside the places, such as an erased 0xFFFF, ends the list.
        if (k < 0)
            break;
        if (std::find(listed.begin(), listed.end(), k) != listed.end())
            continue;
        listed.push_back(k);
        const ImageField at = record.record(k).at;
        // The row keeps the whole record's raw bytes, which storeInbox later rewrites the record
        // from.
        const QByteArray bytes(reinterpret_cast<const char *>(fieldPtr(image, at)), at.size);
        rows.push_back({cellsOf(image, k), bytes, place});
    }
    return rows;
}

void storeInbox(ImageBytes &image, const std::vector<InboxRow> &rows)
{
    // Entries past the last stored row stay 0xFFFF, so the next load stops there.
    fillField(image, kInboxOrder, 0xFF);
    // Rows beyond kOrderEntries are not stored.
    for (int n = 0; n < int(rows.size()) && n < kOrderEntries; ++n) {
        const InboxRow &row = rows[std::size_t(n)];
        const int k = recordOfPlace(row.place);
        // A skipped row still uses up its index n, so its order entry stays 0xFFFF and a later
        // load stops at it.
        if (k < 0 || row.bytes.size() != kRecordBytes)
            continue;
        setU16(image, entryOf(n), row.place);
        // Erasing the record first makes every byte beyond each field's kept prefix read as 0xFF.
        fillField(image, record.record(k).at, 0xFF);
        put(image, name.record(k).at, nameBytes(row.bytes));
        put(image, number.record(k).at, numberBytes(row.bytes));
        // The length goes through lengthOf again, so a value outside 1..kLengthMax is stored as 0.
        setU8(image, length.record(k).at, lengthOf(byteOf(row.bytes, length)));
        setU8(image, status.record(k).at, byteOf(row.bytes, status));
        // The appended 0x00 ends the text on the next read; put drops it when the content already
        // fills the field.
        const QByteArray text = contentBytes(row.bytes) + '\0';
        put(image, content.record(k).at, text);
    }
}

void clearInboxRow(ImageBytes &image, const InboxRow &row)
{
    // A place outside the range clears nothing.
    if (const int k = recordOfPlace(row.place); k >= 0)
        fillField(image, record.record(k).at, 0xFF);
}

// region::inbox spans the sixteen records only; the order at 0x3F00 lies just past it and keeps
// its entries.
void clearInbox(ImageBytes &image) { fillField(image, region::inbox, 0xFF); }

const InboxRules &inboxRules()
{
    // Built on the first call and shared by every later one.
    static const InboxRules rules{inboxColumns, loadInboxRows, storeInbox, clearInboxRow, clearInbox, true};
    return rules;
}

} // namespace zhInbox
