/*
 * Checks DTMF code rows and the keys around them: how a row's type, key and alias bytes read into
 * what the page shows and are written back, what each editor's commit does to a row, how the group
 * code and delimiter lists are kept apart, how the delimiter is removed from ANI numbers, and
 * which characters each edit refuses. Row bytes are built in an image and compared a whole field
 * at a time with the two helpers.
 */
#include "signalling/dtmf/dtmf_codes.h"

#include "image/image.h"
#include "signalling/dtmf/dtmf_layout.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <vector>

using namespace dtmf;

namespace {

std::vector<uint8_t> bytes(ImageField f, const ImageBytes &image)
{
    return {image.begin() + f.addr, image.begin() + f.end()};
}

// Pads expected bytes with 0xFF to the field size, since a store fills unused key and alias bytes
// with 0xFF.
std::vector<uint8_t> padded(std::vector<uint8_t> b, int size)
{
    b.resize(std::size_t(size), 0xFF);
    return b;
}

// A code row's bytes (type, keys, alias), as the page shows it, and the bytes its store writes.
TEST(DtmfCodeRows, BytesShownAndStored)
{
    struct Case
    {
        const char *name;
        uint8_t type;
        std::vector<uint8_t> number;
        QByteArray alias;
        DtmfCodeRow shown;
        uint8_t storedType;
        std::vector<uint8_t> storedNumber;
    };
    // Key bytes 0 to 9 show as digits and 10 to 15 as A, B, C, D, * and #, so these read as
    // 1234567890ABCD*#.
    const std::vector<uint8_t> sixteen{1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 10, 11, 12, 13, 14, 15};
    const Case cases[] = {
        {"ANI ending at 0xFF", 1, {1, 2, 3}, "Base", {CodeType::Ani, "123", "Base"}, 1, {1, 2, 3}},
        {"None, all sixteen keys", 0, sixteen, "x", {CodeType::None, "1234567890ABCD*#", "x"}, 0, sixteen},
        {"keys end at the first byte of 16 or more", 0, {1, 0x10, 2}, "", {CodeType::None, "1", ""}, 0, {1}},
        {"alias ends at 0x00", 1, {9}, QByteArray("AB\0CD", 5), {CodeType::Ani, "9", "AB"}, 1, {9}},
        {"type 0xFF: an empty row", 0xFF, {1, 2}, "Old", {}, 0xFF, {}},
        {"type 2 reads as empty", 2, {1, 2}, "Old", {}, 0xFF, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The 0xFF fill ends the key and alias bytes right after what each case writes; row 4
        // stands for any row.
        ImageBytes image;
        image.fill(0xFF);
        const int i = 4;
        image[codeType.record(i).at.addr] = c.type;
        std::copy(c.number.begin(), c.number.end(), image.begin() + codeNumber.record(i).at.addr);
        std::copy(c.alias.begin(), c.alias.end(), image.begin() + codeAlias.record(i).at.addr);
        DtmfCodeRows rows = readCodeRows(image);
        EXPECT_EQ(rows[i], c.shown);
        writeCodeRows(image, rows);
        EXPECT_EQ(image[codeType.record(i).at.addr], c.storedType);
        EXPECT_EQ(bytes(codeNumber.record(i).at, image), padded(c.storedNumber, 16));
    }
}

TEST(DtmfCodeRows, StoreWritesEmptyRowsAsFFAndAliasesAsTyped)
{
    // A zeroed image shows that empty rows are written as 0xFF rather than left as they were.
    ImageBytes image{};
    DtmfCodeRows rows;
    rows[0] = {CodeType::Ani, "12*#", "Office"};
    writeCodeRows(image, rows);
    // * and # are stored as key bytes 14 and 15.
    EXPECT_EQ(bytes(codeNumber.record(0).at, image), padded({1, 2, 14, 15}, 16));
    EXPECT_EQ(bytes(codeAlias.record(0).at, image), padded({'O', 'f', 'f', 'i', 'c', 'e'}, 16));
    for (int i = 1; i < kCodeRowCount; ++i) {
        EXPECT_EQ(image[codeType.record(i).at.addr], 0xFF);
        EXPECT_EQ(bytes(codeNumber.record(i).at, image), padded({}, 16));
        EXPECT_EQ(bytes(codeAlias.record(i).at, image), padded({}, 16));
    }
}

// The three editors' commits; the group code is "*" and the delimiter "#".
TEST(DtmfCodeRows, EditorCommits)
{
    const QChar g = u'*';
    const QChar d = u'#';
    const DtmfCodeRow used{CodeType::None, "1*2#3", "Mine"};
    struct Case
    {
        const char *name;
        DtmfCodeRow before;
        int r;
        int kind;   // 0 type, 1 number, 2 alias
        int entry;  // type entry
        const char *text;
        DtmfCodeRow after;
    };
    // r is the row number: a new row gets it zero-padded to six digits as its number and to two
    // digits in DTMF-nn as its alias; type entries 0, 1 and 2 mean empty, None and ANI. Emptying
    // the type or number clears row 5 but leaves row 1 as it was.
    const Case cases[] = {
        {"new ANI row", {}, 5, 0, 2, "", {CodeType::Ani, "000005", "DTMF-05"}},
        {"new None row 16", {}, 16, 0, 1, "", {CodeType::None, "000016", "DTMF-16"}},
        {"ANI drops the group code and delimiter", used, 3, 0, 2, "", {CodeType::Ani, "123", "Mine"}},
        {"ANI may leave the number empty", {CodeType::None, "*#", "X"}, 3, 0, 2, "", {CodeType::Ani, "", "X"}},
        {"None keeps every key", used, 3, 0, 1, "", used},
        {"empty type clears row 5", used, 5, 0, 0, "", {}},
        {"empty type leaves row 1", used, 1, 0, 0, "", used},
        {"empty number clears row 5", used, 5, 1, 0, "", {}},
        {"empty number leaves row 1", used, 1, 1, 0, "", used},
        {"number typed", used, 5, 1, 0, "77", {CodeType::None, "77", "Mine"}},
        {"number into an empty number renames", {CodeType::Ani, "", "Mine"}, 7, 1, 0, "7", {CodeType::Ani, "7", "DTMF-07"}},
        {"empty alias keeps the alias", used, 5, 2, 0, "", used},
        {"alias typed", used, 5, 2, 0, "NEW", {CodeType::None, "1*2#3", "NEW"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        DtmfCodeRow after;
        switch (c.kind) {
        case 0: after = commitCodeType(c.before, c.r, codeTypeOfEntry(c.entry), g, d); break;
        case 1: after = commitCodeNumber(c.before, c.r, QString::fromLatin1(c.text)); break;
        default: after = commitCodeAlias(c.before, QString::fromLatin1(c.text)); break;
        }
        EXPECT_EQ(after, c.after);
    }
}

// The group code and delimiter lists ("A" 0 .. "D" 3, "*" 4, "#" 5) after the user chose in one.
TEST(DtmfGroupAndDelimiter, TheOtherListMoves)
{
    struct Case
    {
        const char *name;
        GroupAndDelimiter chosen;
        bool delimiterChanged;
        GroupAndDelimiter after;
    };
    // With the lists numbered A 0 to D 3, * 4 and # 5, the list not chosen moves only when both
    // hold the same key: a group pushed off D goes to A and off * to D, a delimiter pushed off *
    // goes to A and off D to *.
    const Case cases[] = {
        {"delimiter D onto group D: group to A", {3, 3}, true, {0, 3}},
        {"delimiter * onto group *: group to D", {4, 4}, true, {3, 4}},
        {"group * onto delimiter *: delimiter to A", {4, 4}, false, {4, 0}},
        {"group D onto delimiter D: delimiter to *", {3, 3}, false, {3, 4}},
        {"apart: nothing moves", {4, 3}, true, {4, 3}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(keepGroupAndDelimiterApart(c.chosen, c.delimiterChanged), c.after);
    }
}

TEST(DtmfGroupAndDelimiter, NewDelimiterLeavesAniNumbersAndTheSelfId)
{
    // Row 16's ANI number holds only the delimiter, so once it is removed the row gets its default
    // number 000016.
    DtmfCodeRows rows;
    rows[15] = {CodeType::Ani, "#", "A"};
    rows[2] = {CodeType::Ani, "1#2", "B"};
    rows[3] = {CodeType::None, "1#2", "C"};
    removeDelimiterFromAniRows(rows, u'#');
    EXPECT_EQ(rows[15].number, "000016");
    EXPECT_EQ(rows[2].number, "12");
    EXPECT_EQ(rows[3].number, "1#2") << "a None row keeps every key";
    EXPECT_EQ(removeKeys(QStringLiteral("1*2#3"), u'*', u'#'), "123");
}

TEST(DtmfKeyFilter, WhatEachEditRefuses)
{
    struct Case
    {
        char c;
        bool idRefused;        // Self ID, kill code (group *, delimiter #)
        bool aniRefused;       // number of an ANI row
        bool noneRefused;      // number of a None row
    };
    // Self ID and kill code refuse the group code and the delimiter as well as non-keys, an ANI
    // number refuses only the delimiter among keys, and a None number refuses only characters that
    // are no DTMF key.
    const Case cases[] = {
        {'0', false, false, false}, {'D', false, false, false}, {'*', true, false, false}, {'#', true, true, false},
        {'E', true, true, true},    {'F', true, true, true},    {'G', true, true, true},   {' ', true, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.c);
        const QChar ch = QLatin1Char(c.c);
        EXPECT_EQ(idKeyRefused(ch, u'*', u'#'), c.idRefused);
        EXPECT_EQ(numberKeyRefused(ch, true, u'#'), c.aniRefused);
        EXPECT_EQ(numberKeyRefused(ch, false, u'#'), c.noneRefused);
    }
}

} // namespace
