/*
 * Holds the logic of the Group rx list tab apart from its widgets: reading a list and the group
 * contacts outside it, writing a list back, and moving selected entries between and within the two
 * lists. Each edit function leaves one entry selected near where the move happened, and
 * groupListButtons works out the button states from the same selections.
 */
#include "signalling/dpmr/group_lists/group_rx_lists.h"

#include "image/field_value.h"
#include "signalling/dpmr/contact_repair.h"
#include "signalling/dpmr/dpmr_layout.h"
#include "signalling/dpmr/dpmr_references.h"

#include <algorithm>

namespace {

QString contactName(const ImageBytes &image, int number)
{
    // Contact number n is record n - 1.
    return readFieldText(image, contacts::name.record(number - 1));
}

bool anySelected(const std::vector<GroupEntry> &entries)
{
    return std::any_of(entries.begin(), entries.end(), [](const GroupEntry &e) { return e.selected; });
}

// Whether the selected entries are exactly the first ones (or, reversed, the last ones).
template <class It>
bool selectionIsPrefix(It begin, It end)
{
    // Flags selected, selected, unselected give a prefix, so Up is disabled; selected, unselected,
    // selected do not.
    It firstUnselected = std::find_if(begin, end, [](const GroupEntry &e) { return !e.selected; });
    return std::none_of(firstUnselected, end, [](const GroupEntry &e) { return e.selected; });
}

void deselect(std::vector<GroupEntry> &entries)
{
    for (GroupEntry &e : entries)
        e.selected = false;
}

// The entry before position (or the first) becomes the only selected one.
void selectBefore(std::vector<GroupEntry> &entries, int position)
{
    deselect(entries);
    if (!entries.empty())
        entries[std::size_t(std::clamp(position - 1, 0, int(entries.size()) - 1))].selected = true;
}

} // namespace

GroupListEdit loadGroupList(const ImageBytes &image, int list)
{
    GroupListEdit edit;
    // Stored members that are not group contacts, and repeats of a number, are dropped, so each
    // contact is listed once.
    for (const int number : groupListMembers(image, list)) {
        const bool listed = std::any_of(edit.allocated.begin(), edit.allocated.end(),
                                        [&](const GroupEntry &e) { return e.number == number; });
        if (isGroupContact(image, number) && !listed)
            edit.allocated.push_back({number, contactName(image, number)});
    }
    // The display order yields record indices; record k is contact number k + 1, and contacts of
    // other types are skipped.
    for (int k : readContactDisplayOrder(image)) {
        const int number = k + 1;
        if (readField(image, contacts::type.record(k)) != contacts::kGroup)
            continue;
        if (std::none_of(edit.allocated.begin(), edit.allocated.end(), [&](const GroupEntry &e) { return e.number == number; }))
            edit.unallocated.push_back({number, contactName(image, number)});
    }
    // The first entry of each side starts selected, so a button can act without a click.
    if (!edit.allocated.empty())
        edit.allocated.front().selected = true;
    if (!edit.unallocated.empty())
        edit.unallocated.front().selected = true;
    return edit;
}

void storeGroupList(ImageBytes &image, int list, const std::vector<GroupEntry> &allocated)
{
    const ImageField field = contacts::groupList.record(list - 1).at;
    // The list is filled with 0xFF and the members are written from byte 0, stopping at
    // kGroupListSize; entries that are no longer group contacts are skipped.
    fillField(image, field, 0xFF);
    int n = 0;
    for (const GroupEntry &e : allocated)
        if (n < contacts::kGroupListSize && isGroupContact(image, e.number))
            setU8(image, field.byte(n++), uint8_t(e.number));
    // An empty list is handed to clearGroupListReferences so nothing keeps naming it.
    if (n == 0)
        clearGroupListReferences(image, list);
}

void addSelectedMembers(GroupListEdit &edit)
{
    std::vector<GroupEntry> &from = edit.unallocated;
    deselect(edit.allocated);
    int firstMoved = -1;
    // i advances only past entries that stay, because the erase moves the next entry into position
    // i; once the list is full, the remaining selected entries stay unallocated.
    for (int i = 0; i < int(from.size());) {
        GroupEntry &e = from[std::size_t(i)];
        if (!e.selected || int(edit.allocated.size()) >= contacts::kGroupListSize) {
            ++i;
            continue;
        }
        if (firstMoved < 0)
            firstMoved = i;
        edit.allocated.push_back(e);
        from.erase(from.begin() + i);
    }
    // The entry before the first moved position is selected: a move from index 3 selects index 2,
    // and a move from index 0 selects the entry that slid into place there.
    selectBefore(from, firstMoved < 0 ? 0 : firstMoved);
}

void removeSelectedMembers(GroupListEdit &edit)
{
    std::vector<GroupEntry> &from = edit.allocated;
    deselect(edit.unallocated);
    int firstMoved = -1;
    // The walk runs backwards so an erase shifts no entry still to be visited; the removed members
    // therefore join the end of unallocated in reverse order, so A, B*, C* adds C then B.
    for (int i = int(from.size()) - 1; i >= 0; --i) {
        if (!from[std::size_t(i)].selected)
            continue;
        firstMoved = i;
        edit.unallocated.push_back(from[std::size_t(i)]);
        from.erase(from.begin() + i);
    }
    // firstMoved ends as the lowest removed position, and the entry before it is selected.
    selectBefore(from, firstMoved < 0 ? 0 : firstMoved);
}

void moveSelectedUp(std::vector<GroupEntry> &entries)
{
    // One ascending pass moves a run of selected entries together: A, B*, C* becomes B*, A, C* and
    // then B*, C*, A.
    for (std::size_t i = 1; i < entries.size(); ++i)
        if (entries[i].selected && !entries[i - 1].selected)
            std::swap(entries[i], entries[i - 1]);
}

void moveSelectedDown(std::vector<GroupEntry> &entries)
{
    // The descending pass mirrors moveSelectedUp for moves toward the end.
    for (std::size_t i = entries.size(); i-- > 1;)
        if (entries[i - 1].selected && !entries[i].selected)
            std::swap(entries[i], entries[i - 1]);
}

GroupListButtons groupListButtons(const GroupListEdit &edit, int list)
{
    const std::vector<GroupEntry> &members = edit.allocated;
    GroupListButtons b;
    // Add needs a free member place and a selected candidate.
    b.add = int(members.size()) < contacts::kGroupListSize && anySelected(edit.unallocated);
    // The first list keeps at least one member.
    b.del = anySelected(members) && (list != 1 || members.size() > 1);
    // Up is disabled while the selection already forms the top of the list, Down while it forms
    // the bottom.
    b.up = anySelected(members) && !selectionIsPrefix(members.begin(), members.end());
    b.down = anySelected(members) && !selectionIsPrefix(members.rbegin(), members.rend());
    return b;
}
