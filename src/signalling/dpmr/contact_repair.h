#pragma once

#include "image/image.h"

#include <QByteArray>
#include <QList>

#include <cstdint>
#include <vector>

// The repairs of the dPMR contacts and of what refers to them: names made usable, references to
// contacts and group lists that no longer exist cleared. Every routine changes the image in place.

// The contact record indices (0..63) in display order, as every reader of the order takes it: the
// order ends at its first entry of 64 or more, and entries that repeat an earlier one or name a
// free record (first number byte 0xFF) are skipped.
std::vector<int> readContactDisplayOrder(const ImageBytes &image);

// The channel page's initial update, in this order: contact names made non-empty and unique,
// then the channel contacts and group receive lists rid of contacts that do not exist.
void MakeRecordNamesUnique(ImageBytes &image);
void RebuildGroupLists(ImageBytes &image);

// The group-list step of RebuildGroupLists, which the contact page's store repeats: each list
// keeps only the group contacts in use, and channels naming a list left empty get no list.
void PruneGroupRxLists(ImageBytes &image);

bool ListContainsWord(uint16_t value, const std::vector<uint16_t> &list);

// The first "Name %d" (1..64) not among names, or empty when all 64 are taken.
QByteArray NextFreeRecordName(const QList<QByteArray> &names);
