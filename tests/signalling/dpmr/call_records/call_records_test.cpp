/*
 * Checks that call records load into rows in record order and that storing writes the kept rows
 * back from record 0 on. A load stops at the first record whose first byte is 0. Each stored row
 * takes the bytes its record had when loaded, and every record after the last row is erased to
 * 0xFF.
 */
#include "signalling/dpmr/call_records/call_records.h"

#include "signalling/dpmr/dpmr_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace dpmr_fixture;
using namespace messages;

// The flags byte and the seven number digits of record i.
ImageField callFlags(int i) { return {uint16_t(callRecord.record(i).at.addr + 16), 8}; }

TEST(CallRecords, RowsKeepTheirRecordsBytesAndAreWrittenBackFromTheFirst)
{
    ImageBytes image = blankImage();
    const ImageField r0 = callRecord.record(0).at;
    putText(image, r0, "Alice");
    putBytes(image, callFlags(0), {0x91, 1, 2, 3, 14, 15, 0xFF, 0xFF});
    const ImageField r1 = callRecord.record(1).at;
    putText(image, r1, "Bob");
    putBytes(image, callFlags(1), {0x3B, 0, 0, 0, 0, 0, 0, 7});    // type 3, status 3: empty cells
    putText(image, callRecord.record(2).at, "Carol");
    // A first byte of 0 ends the list, so Dave in record 4 is never loaded and only three rows
    // come back.
    putBytes(image, callRecord.record(3).at, {0x00});               // ends the list
    putText(image, callRecord.record(4).at, "Dave");

    std::vector<CallRecordRow> rows = loadCallRecordRows(image);
    ASSERT_EQ(rows.size(), 3u);
    // Digits 14 and 15 show as '*' and '#', and the first 0xFF ends the number, so 1, 2, 3, 14, 15
    // reads "123*#"; Bob's seven digits all show.
    EXPECT_EQ(rows[0].cells, QStringList({"Alice", "Group", "Received", "Related", "123*#"}));
    EXPECT_EQ(rows[1].cells, QStringList({"Bob", "", "", "Non related", "0000007"}));

    const Bytes alice = bytesAt(image, r0);
    const Bytes carol = bytesAt(image, callRecord.record(2).at);
    // Erasing Bob's row moves Carol's bytes into record 1 on the store.
    rows.erase(rows.begin() + 1);
    storeCallRecords(image, rows);
    EXPECT_EQ(bytesAt(image, r0), alice) << "flags as they were, not rewritten";
    EXPECT_EQ(bytesAt(image, r1), carol);
    for (int i = 2; i < kCallRecordCount; ++i)
        EXPECT_EQ(bytesAt(image, callRecord.record(i).at), Bytes(24, 0xFF));
}

} // namespace
