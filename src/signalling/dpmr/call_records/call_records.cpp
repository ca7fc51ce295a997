/*
 * Reads and writes the call record area of the image. Loading turns each record into display texts
 * plus a copy of its raw bytes. Storing copies only those bytes back, so the texts are never
 * encoded into the image.
 */
#include "signalling/dpmr/call_records/call_records.h"

#include "image/field_value.h"
#include "signalling/dpmr/dpmr_layout.h"

namespace {

using namespace messages;

// The entry's text, empty for a value without one.
QString entryText(const FieldSpec &f, uint16_t value)
{
    // fieldEntryIndex gives a negative index for a value that none of the field's entries holds.
    const int i = fieldEntryIndex(f, value);
    return i < 0 ? QString() : fieldEntryTexts(f).at(i);
}

} // namespace

std::vector<CallRecordRow> loadCallRecordRows(const ImageBytes &image)
{
    std::vector<CallRecordRow> rows;
    for (int i = 0; i < kCallRecordCount; ++i) {
        // The record's size is how many bytes the row keeps as its copy.
        const ImageField record = callRecord.record(i).at;
        const uint8_t first = getU8(image, record);
        // The first record starting with 0xFF or 0x00 ends the list; records after it are not read
        // even if filled.
        if (first == 0xFF || first == 0x00)
            break;
        const FieldSpec related = callRelated.record(i);
        rows.push_back({{readFieldText(image, callName.record(i)), entryText(callType, readField(image, callType.record(i))),
                         entryText(callStatus, readField(image, callStatus.record(i))),
                         fieldEntryTexts(related).at(fieldFlagOn(related, readField(image, related)) ? 1 : 0),
                         readFieldDigits(image, callNumber.record(i))},
                        QByteArray(reinterpret_cast<const char *>(fieldPtr(image, record)), record.size)});
    }
    return rows;
}

void storeCallRecords(ImageBytes &image, const std::vector<CallRecordRow> &rows)
{
    for (int i = 0; i < kCallRecordCount; ++i) {
        const ImageField record = callRecord.record(i).at;
        // Every record is first filled with 0xFF, so records past the last row stay 0xFF. Row
        // bytes longer than the record are cut at the record size.
        fillField(image, record, 0xFF);
        if (i < int(rows.size()))
            std::copy_n(rows[std::size_t(i)].bytes.constData(), std::min<qsizetype>(record.size, rows[std::size_t(i)].bytes.size()),
                        fieldPtr(image, record));
    }
}
