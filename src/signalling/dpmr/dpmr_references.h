#pragma once

#include "image/image.h"

#include <array>
#include <functional>

// What other regions hold of the dPMR lists, and the repairs that keep them naming what exists:
// contact numbers (channel and VFO byte 20, digital One Key entries, group receive lists), key
// numbers (channel and VFO byte 21) and outbox message numbers (digital One Key entries and the
// message use mask). A number of 0 means "none" everywhere.

// Every contact number for which dead(number) holds becomes 0 in the 256 channels, both VFO
// records and the digital One Key entries. dead sees every stored value, 0 and 0xFF included.
void clearContactReferences(ImageBytes &image, const std::function<bool(int number)> &dead);
// Group receive lists lose the members for which dead(number) holds; the others keep their order.
void removeGroupListMembers(ImageBytes &image, const std::function<bool(int number)> &dead);
// A VFO naming a group receive list without members gets list 0, as the channels do when their
// list is emptied: the VFO page offers only lists that have members, so it would store 0 at the
// next save anyway, and a save must be what the following one writes.
void clearVfoEmptyGroupLists(ImageBytes &image);

// The key number v (1..16) of every channel and VFO becomes newNumber[v]; other values are kept.
void remapKeyReferences(ImageBytes &image, const std::array<uint8_t, 17> &newNumber);

// Digital One Key entries whose message number (1..16) names an outbox slot for which
// dead(slot) holds get message number 0, and the message use mask loses the bits of those slots.
void clearMessageReferences(ImageBytes &image, const std::function<bool(int slot)> &dead);
