/*
 * Tests the One Key row helpers without widgets, on an image erased to 0xFF that holds the lists
 * from putOneKeyLists. The lists are read from the image first and passed to each other helper.
 * The helpers turn slot bytes into rows, rows into cell text, editor picks into new rows, and rows
 * back into slot bytes and the message mask. Each choice pairs shown text with the value a slot
 * stores.
 */
#include "settings/one_key/one_key_rows.h"

#include "settings/one_key/one_key_fixture.h"
#include "settings/one_key/one_key_layout.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

using Slot = std::array<uint8_t, 8>;

// Everything outside the lists stays 0xFF, the erased state.
ImageBytes listsImage()
{
    ImageBytes image;
    image.fill(0xFF);
    putOneKeyLists(image);
    return image;
}

void putSlot(ImageBytes &image, int slot, const Slot &bytes)
{
    std::copy(bytes.begin(), bytes.end(), fieldPtr(image, oneKey::entry.record(slot).at));
}

Slot slotOf(const ImageBytes &image, int slot)
{
    Slot s;
    std::copy_n(fieldPtr(image, oneKey::entry.record(slot).at), s.size(), s.begin());
    return s;
}

// Each choice is written as text=value, so choices with the same text still differ.
QStringList texts(const OneKeyList &list)
{
    QStringList t;
    for (const OneKeyChoice &c : list)
        t << c.text + '=' + QString::number(c.value);
    return t;
}

// None=0 heads each list, and each value is one more than the index used to fill the image. Code
// rows 0, 2 and 3 give 1, 3 and 4, and the aliasless row is left out. Contacts follow the display
// order, keeping the unnamed record and leaving out the unshown one. Outbox slots 5, 2 and 11 give
// 6, 3 and 12 under their positions 1 to 3.
TEST(OneKeyRows, ListsComeFromTheirRegions)
{
    const OneKeyLists lists = readOneKeyLists(listsImage());
    EXPECT_EQ(texts(lists.analogCalls).join(' '), "None=0 HOME=1 BASE=3 Bob=4");
    EXPECT_EQ(texts(lists.digitalCalls).join(' '), "None=0 Bobby=5 Bob=2 =3 Bob=4");
    EXPECT_EQ(texts(lists.messages).join(' '), "None=0 1=6 2=3 3=12");
}

// Slot bytes are mode (1 digital, 2 analog), list value, call type and message, then four bytes
// that every case stores as 0xFF. Values the lists lack store 0; message 3 shows 2 because outbox
// value 3 stands second. An out-of-range call type shows None for analog but an empty cell for
// digital. An erased slot or mode 3 is stored as a zeroed free slot.
TEST(OneKeyRows, SlotsAreShownAndStoredBack)
{
    struct Case { const char *what; Slot bytes; const char *cells; Slot stored; };
    const Case cases[] = {
        {"analog call", {2, 3, 1, 0, 0xFF, 0xFF, 0xFF, 0xFF}, "Analog|BASE|Call|None", {2, 3, 1, 0, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"code row without alias", {2, 2, 1, 0, 1, 2, 3, 4}, "Analog|None|Call|None", {2, 0, 1, 0, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"analog call type outside", {2, 1, 3, 5, 0xFF, 0xFF, 0xFF, 0xFF}, "Analog|HOME|None|None", {2, 1, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"message call", {1, 5, 2, 3, 0xFF, 0xFF, 0xFF, 0xFF}, "Digit|Bobby|Message|2", {1, 5, 2, 3, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"name that begins another", {1, 2, 1, 0, 0xFF, 0xFF, 0xFF, 0xFF}, "Digit|Bob|Call|None", {1, 2, 1, 0, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"duplicate name", {1, 4, 1, 0, 0xFF, 0xFF, 0xFF, 0xFF}, "Digit|Bob|Call|None", {1, 4, 1, 0, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"contact without a name", {1, 3, 3, 0, 0xFF, 0xFF, 0xFF, 0xFF}, "Digit||Kill|None", {1, 3, 3, 0, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"contact not shown", {1, 6, 4, 0, 0xFF, 0xFF, 0xFF, 0xFF}, "Digit|None|Active|None", {1, 0, 4, 0, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"no contact", {1, 0, 2, 3, 0xFF, 0xFF, 0xFF, 0xFF}, "Digit|None|Message|2", {1, 0, 2, 3, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"erased contact", {1, 0xFF, 2, 3, 0xFF, 0xFF, 0xFF, 0xFF}, "Digit|None|Message|2", {1, 0, 2, 3, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"digital call type outside", {1, 5, 7, 9, 0xFF, 0xFF, 0xFF, 0xFF}, "Digit|Bobby||None", {1, 5, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"message past the outbox", {1, 5, 2, 17, 0xFF, 0xFF, 0xFF, 0xFF}, "Digit|Bobby|Message|None", {1, 5, 2, 0, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"message not in the outbox", {1, 5, 2, 4, 0xFF, 0xFF, 0xFF, 0xFF}, "Digit|Bobby|Message|None", {1, 5, 2, 0, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"message without a message call", {1, 5, 1, 3, 0xFF, 0xFF, 0xFF, 0xFF}, "Digit|Bobby|Call|None", {1, 5, 1, 0, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"erased slot", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, "|||", {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"mode 3", {3, 1, 1, 0, 0, 0, 0, 0}, "|||", {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ImageBytes image = listsImage();
        putSlot(image, 2, c.bytes);
        const OneKeyLists lists = readOneKeyLists(image);
        const OneKeyRow row = LoadOneKeyRow(image, 2, lists);
        QStringList cells;
        for (int col = 1; col < kOneKeyColumns; ++col)
            cells << oneKeyCellText(row, col, lists);
        EXPECT_EQ(cells.join('|'), c.cells);
        // The row is saved exactly as loaded, so the stored bytes show what the load kept.
        SaveOneKeyRow(image, 2, row);
        EXPECT_EQ(slotOf(image, 2), c.stored);
    }
}

// Each case checks which slots set a bit. Message value m sets bit m-1, so messages 3 and 16 give
// 0x8004, low byte first at 0x2CE8. In the third case none sets a bit: no contact, an analog slot,
// a plain call, list value 65, and message 17.
TEST(OneKeyRows, MessageMaskNamesTheMessagesDigitalCallsSend)
{
    struct Case { const char *what; std::array<Slot, 5> entries; uint16_t mask; };
    constexpr Slot kFree{0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF};
    const Case cases[] = {
        {"none", {kFree, kFree, kFree, kFree, kFree}, 0x0000},
        {"two messages",
         {Slot{1, 5, 2, 3, 0xFF, 0xFF, 0xFF, 0xFF}, kFree, Slot{1, 1, 2, 16, 0xFF, 0xFF, 0xFF, 0xFF}, kFree, kFree},
         0x8004},
        {"no contact, analog, not a message call",
         {Slot{1, 0, 2, 3, 0xFF, 0xFF, 0xFF, 0xFF}, Slot{2, 1, 2, 4, 0xFF, 0xFF, 0xFF, 0xFF},
          Slot{1, 5, 1, 5, 0xFF, 0xFF, 0xFF, 0xFF}, Slot{1, 65, 2, 6, 0xFF, 0xFF, 0xFF, 0xFF}, Slot{1, 5, 2, 17, 0xFF, 0xFF, 0xFF, 0xFF}},
         0x0000},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ImageBytes image = listsImage();
        for (int s = 0; s < 5; ++s)
            putSlot(image, s, c.entries[std::size_t(s)]);
        UpdateMessageMask(image);
        EXPECT_EQ(image[0x2CE8], c.mask & 0xFF);
        EXPECT_EQ(image[0x2CE9], c.mask >> 8);
    }
}

// What an editor's commit does to a row: the mode box frees, starts or converts the slot.
TEST(OneKeyRows, EditorCommits)
{
    // Changing mode looks the contact up by name in the other list and drops a message call type
    // to 0. Digital Bob at 2 becomes analog Bob at 4; going back takes the first Bob in display
    // order, value 2. A name the other list lacks gives 0, and a -1 call type is kept.
    struct Case { const char *what; OneKeyRow row; int col; int value; OneKeyRow after; };
    const Case cases[] = {
        {"a free slot starts from its mode", {}, 1, oneKey::kDigital, {1, 0, 0, 0}},
        {"other cells of a free slot stay empty", {}, 2, 3, {}},
        {"None frees the slot", {1, 5, 2, 3}, 1, 0, {}},
        {"nothing selected frees the slot", {1, 5, 2, 3}, 1, -1, {}},
        {"the same mode keeps everything", {1, 5, 2, 3}, 1, oneKey::kDigital, {1, 5, 2, 3}},
        {"to analog: a party of the same name, no message call", {1, 2, 2, 3}, 1, oneKey::kAnalog, {2, 4, 0, 0}},
        {"to analog: no such party", {1, 5, 1, 0}, 1, oneKey::kAnalog, {2, 0, 1, 0}},
        {"to digital: a name found twice takes the first", {2, 4, 1, 0}, 1, oneKey::kDigital, {1, 2, 1, 0}},
        {"to digital: no such contact", {2, 3, 1, 0}, 1, oneKey::kDigital, {1, 0, 1, 0}},
        {"list by value", {1, 5, 1, 0}, 2, 4, {1, 4, 1, 0}},
        {"call type nothing selected", {1, 5, 1, 0}, 3, -1, {1, 5, -1, 0}},
        {"message", {1, 5, 2, 3}, 4, 12, {1, 5, 2, 12}},
    };
    const OneKeyLists lists = readOneKeyLists(listsImage());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(oneKeyCommit(c.row, c.col, c.value, lists), c.after);
    }
}

// col is passed by reference and may be moved. On a free slot any column opens the mode box (three
// entries). Call type offers 2 entries for analog and 5 for digital. The message column offers
// None plus three messages only on a digital message call, and nothing otherwise.
TEST(OneKeyRows, EditorsOpenWhereTheRowAllows)
{
    struct Case { OneKeyRow row; int col; int openedCol; int entries; };
    const Case cases[] = {
        {{}, 3, 1, 3},           {{2, 1, 1, 0}, 2, 2, 4}, {{1, 1, 1, 0}, 2, 2, 5}, {{2, 1, 1, 0}, 3, 3, 2},
        {{1, 1, 1, 0}, 3, 3, 5}, {{1, 1, 1, 0}, 4, 4, 0}, {{1, 1, 2, 0}, 4, 4, 4}, {{2, 1, 1, 0}, 4, 4, 0},
    };
    const OneKeyLists lists = readOneKeyLists(listsImage());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.col);
        int col = c.col;
        EXPECT_EQ(int(oneKeyEditorChoices(c.row, col, lists).size()), c.entries);
        EXPECT_EQ(col, c.openedCol);
    }
}

} // namespace
