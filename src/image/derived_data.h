#pragma once

#include "image/image.h"

#include <QByteArray>
#include <QList>

#include <cstdint>
#include <vector>

// Data the radio needs that no page edits (channel bitmaps, mode bits, tone-detector
// coefficients) and the repair of references to channels, contacts and group lists that no
// longer exist. Every routine changes the image in place and reports nothing.

// The main frame's store pass, after every page has stored: the channel bitmaps, the mode bits
// of the boot settings, the VFO frequencies, and everything ComputeDerivedImageData brings up to
// date, so a save or a write is never stale because the channel page happened to be closed.
void DeriveImageMaps(ImageBytes &image);
// The same with the two work-mode flags given (g_bProfessionMode, g_bDualMode).
void DeriveImageMaps(ImageBytes &image, bool professionMode, bool dualMode);

// The channel page's store: the 2-tone and 5-tone detector coefficients, CleanToneCodes and the
// repair of the boot, scan and alarm channel references.
void ComputeDerivedImageData(ImageBytes &image);

// Drops from the 5-tone codes and IDs the letters the active standard gives no tone.
void CleanToneCodes(ImageBytes &image);

// The channel page's initial update, in this order: contact names made non-empty and unique,
// then the channel contacts and group receive lists rid of contacts that do not exist.
void MakeRecordNamesUnique(ImageBytes &image);
void RebuildGroupLists(ImageBytes &image);

// The contact record indices (0..63) in display order, as every reader of the order takes it: the
// order ends at its first entry of 64 or more, and entries that repeat an earlier one or name a
// free record (first number byte 0xFF) are skipped.
std::vector<int> readContactDisplayOrder(const ImageBytes &image);

// The group-list step of RebuildGroupLists, which the contact page's store repeats: each list
// keeps only the group contacts in use, and channels naming a list left empty get no list.
void PruneGroupRxLists(ImageBytes &image);

// The lowest channel whose receive frequency lies in a configured band, 0 when none does.
int FirstValidChannel(const ImageBytes &image);

// The band of channel or VFO receive frequency bytes; -1 for an absent frequency.
int FrequencyBand(const uint8_t *freqField);

bool ListContainsWord(uint16_t value, const std::vector<uint16_t> &list);

// The first "Name %d" (1..64) not among names, or empty when all 64 are taken.
QByteArray NextFreeRecordName(const QList<QByteArray> &names);
