#pragma once

#include "image/image.h"

#include <QByteArray>
#include <QList>

#include <cstdint>
#include <span>
#include <vector>

// The repairs of the dPMR contacts and of what refers to them: names made usable, references to
// contacts and group lists that no longer exist cleared. Every routine changes the image in place.

// The contact record indices (0..63) in display order, as every reader of the order takes it: the
// order ends at its first entry of 64 or more, and entries that repeat an earlier one or name a
// free record (first number byte 0xFF) are skipped.
std::vector<int> readContactDisplayOrder(const ImageBytes &image);

// Whether contact number (1..64) exists as the pages list it: its record is in the display order.
bool isListedContact(const ImageBytes &image, int number);
// Whether a contact number may be a group list member: 1..64, its record in use and a group.
bool isGroupContact(const ImageBytes &image, int number);
// The members of group list L (1..16): its bytes up to the first 0 or 0xFF.
std::span<uint8_t> groupListMembers(ImageBytes &image, int list);
std::span<const uint8_t> groupListMembers(const ImageBytes &image, int list);

// The channel page's initial update, in this order: contact names made non-empty and unique,
// then the contacts named by channels in use, both VFOs and the digital One Key entries, and the
// group receive lists, rid of contacts that do not exist.
void MakeRecordNamesUnique(ImageBytes &image);
void RebuildGroupLists(ImageBytes &image);

// The group-list step of RebuildGroupLists, which the contact page's store repeats: each list
// keeps only the group contacts in use, and the channels in use and VFOs naming a list left empty
// get no list.
void PruneGroupRxLists(ImageBytes &image);

bool ListContainsWord(uint16_t value, const std::vector<uint16_t> &list);

// The first "Name %d" (1..64) not among names, or empty when all 64 are taken.
QByteArray NextFreeRecordName(const QList<QByteArray> &names);
