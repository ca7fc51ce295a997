#pragma once

#include "image/image.h"

#include <QString>

#include <vector>

// The group receive lists as the Group rx list tab edits them: one list at a time, its members
// (the Allocated list) and the group contacts that are not members (the Unallocated list), each
// entry with its selection.

struct GroupEntry
{
    int number = 0;      // contact number 1..64
    QString name;
    bool selected = false;
    friend bool operator==(const GroupEntry &, const GroupEntry &) = default;
};

struct GroupListEdit
{
    std::vector<GroupEntry> unallocated;
    std::vector<GroupEntry> allocated;
};

// List n (1..16): its members that may be members, in order, and the other group contacts in
// display order. The first entry of each list is selected.
GroupListEdit loadGroupList(const ImageBytes &image, int list);
// Writes the allocated entries that may still be members into list n, 0xFF after them. A list
// left with no member is named by no channel in use and no VFO any more.
void storeGroupList(ImageBytes &image, int list, const std::vector<GroupEntry> &allocated);

// "Add >>" and "Del <<".
void addSelectedMembers(GroupListEdit &edit);
void removeSelectedMembers(GroupListEdit &edit);
// "Up" and "Down" on a list: each selected entry moves one place, and only past an entry that is
// not selected, so the selected entries keep their order.
void moveSelectedUp(std::vector<GroupEntry> &entries);
void moveSelectedDown(std::vector<GroupEntry> &entries);

struct GroupListButtons
{
    bool add = false;
    bool del = false;
    bool up = false;
    bool down = false;
};
GroupListButtons groupListButtons(const GroupListEdit &edit, int list);
