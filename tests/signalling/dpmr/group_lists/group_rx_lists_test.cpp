/*
 * Checks the receive group list editor: moving selected entries up or down, moving members between
 * the unallocated and allocated lists under an eight-member cap, which buttons are enabled, and
 * loading and storing a list so that only group contacts in use stay members. The helpers turn a
 * string of one-letter names and a '*'/'.' mask into numbered entries, and turn a list back into
 * those two strings, so each case is one line of expected text.
 */
#include "signalling/dpmr/group_lists/group_rx_lists.h"

#include "signalling/dpmr/dpmr_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace dpmr_fixture;

// Numbers entries from 1 in name order; selected must be at least as long as names, e.g. ("ab",
// "*.") gives {1, a, selected} and {2, b, not selected}.
std::vector<GroupEntry> entries(const char *names, const char *selected)
{
    std::vector<GroupEntry> v;
    for (int i = 0; names[i]; ++i)
        v.push_back({i + 1, QString(QChar(names[i])), selected[i] == '*'});
    return v;
}

QString namesOf(const std::vector<GroupEntry> &v)
{
    QString s;
    for (const GroupEntry &e : v)
        s += e.name;
    return s;
}

QString selectionOf(const std::vector<GroupEntry> &v)
{
    QString s;
    for (const GroupEntry &e : v)
        s += e.selected ? u'*' : u'.';
    return s;
}

// In the first case c and d are selected: up moves each past the unselected b to give acdbe, and
// down moves them past e to give abecd; a selected block already at an end stays put.
TEST(GroupRxLists, UpAndDownMoveSelectedEntriesOnlyPastUnselectedOnes)
{
    struct Case { const char *names; const char *selected; const char *up; const char *down; };
    const Case cases[] = {
        {"abcde", "..**.", "acdbe", "abecd"},
        {"abcde", "**.*.", "abdce", "cabed"},   // going up, a and b stay and never swap
        {"abcde", "**...", "abcde", "cabde"},
        {"abcde", "*.*.*", "acbed", "badce"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.selected);
        std::vector<GroupEntry> up = entries(c.names, c.selected);
        moveSelectedUp(up);
        EXPECT_EQ(namesOf(up), c.up);
        std::vector<GroupEntry> down = entries(c.names, c.selected);
        moveSelectedDown(down);
        EXPECT_EQ(namesOf(down), c.down);
    }
}

TEST(GroupRxLists, AddAndDelMoveTheSelectionAndKeepTheLimit)
{
    // The first member is the unallocated list and the second the allocated one; seven members
    // leave room for x only.
    GroupListEdit edit{entries("xyz", "***"), entries("abcdefg", ".......")};
    addSelectedMembers(edit);
    EXPECT_EQ(namesOf(edit.allocated), "abcdefgx") << "moving stops at 8";
    EXPECT_EQ(selectionOf(edit.allocated), ".......*");
    EXPECT_EQ(namesOf(edit.unallocated), "yz");
    EXPECT_EQ(selectionOf(edit.unallocated), "*.") << "the entry before the first moved one, or the first";
    EXPECT_FALSE(groupListButtons(edit, 2).add);

    // Removing b and d appends them to the unallocated list still selected, and the allocated list
    // then selects a, the entry before b.
    edit = {entries("xy", ".."), entries("abcd", ".*.*")};
    removeSelectedMembers(edit);
    EXPECT_EQ(namesOf(edit.unallocated), "xydb") << "from the last to the first";
    EXPECT_EQ(selectionOf(edit.unallocated), "..**");
    EXPECT_EQ(namesOf(edit.allocated), "ac");
    EXPECT_EQ(selectionOf(edit.allocated), "*.");

    // list is the list number; list 1 refuses to delete its only member, up is off when the first
    // entry is selected, down is off when the last is, and with nothing selected all three are
    // off.
    struct Buttons { const char *members; const char *selected; int list; bool del, up, down; };
    const Buttons buttons[] = {
        {"a", "*", 1, false, false, false},   // the first list keeps its last member
        {"a", "*", 2, true, false, false},
        {"abc", "**.", 1, true, false, true},
        {"abc", "..*", 1, true, true, false},
        {"abc", "...", 1, false, false, false},
    };
    for (const Buttons &b : buttons) {
        SCOPED_TRACE(std::string(b.members) + b.selected);
        const GroupListButtons got = groupListButtons({{}, entries(b.members, b.selected)}, b.list);
        EXPECT_EQ(got.del, b.del);
        EXPECT_EQ(got.up, b.up);
        EXPECT_EQ(got.down, b.down);
    }
}

// Only group contacts in use, numbered 1..64, are members; a list with others loses them.
TEST(GroupRxLists, MembersAreGroupContactsInUse)
{
    ImageBytes image = blankImage();
    putContact(image, 0, "One", "1", 0x01);
    putContact(image, 1, "Two", "2", 0x00);    // private
    putContact(image, 2, "Three", "3", 0x01);
    putContact(image, 4, "Five", "5", 0x01);
    putOrder(image, contacts::displayOrder.at, {4, 2, 1, 0});
    // 66 names no record; the bytes where it would lie (list 4 itself) must not be read as one.
    putBytes(image, contacts::groupList.record(3).at, {3, 2, 66, 4, 3, 1});

    // Record 3 holds list 4: 2 is a private contact, 4 names no contact in use and the second 3
    // repeats, so only 3 and 1 stay; Five, the one group contact left out, is unallocated.
    GroupListEdit edit = loadGroupList(image, 4);
    EXPECT_EQ(namesOf(edit.allocated), "ThreeOne");
    ASSERT_EQ(edit.unallocated.size(), 1u);
    EXPECT_EQ(edit.unallocated[0].number, 5);

    edit.allocated.push_back({2, "Two"});   // however it came there
    edit.allocated.push_back({70, "?"});
    // Two is private and 70 lies past 64, so the store writes only 3 and 1 and fills the rest of
    // the eight bytes with 0xFF.
    storeGroupList(image, 4, edit.allocated);
    EXPECT_EQ(bytesAt(image, contacts::groupList.record(3).at), (Bytes{3, 1, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
}

} // namespace
