/*
 * Works on the contact records, the contact display order and the group receive lists in the
 * image. readContactDisplayOrder decides which contacts exist; name repair and reference clearing
 * both start from it. isGroupContact decides which numbers a group list may keep.
 * RebuildGroupLists and PruneGroupRxLists clear what refers to contacts or lists that are gone,
 * through the reference helpers.
 */
#include "signalling/dpmr/contact_repair.h"

#include "signalling/dpmr/dpmr_layout.h"
#include "signalling/dpmr/dpmr_references.h"

#include <algorithm>
#include <utility>

namespace {

// A name runs up to its first 0xFF, or fills the whole field with no terminator.
QByteArray readContactName(const ImageBytes &image, int k)
{
    const ImageField field = contacts::name.record(k).at;
    const uint8_t *bytes = fieldPtr(image, field);
    int length = 0;
    while (length < field.size && bytes[length] != 0xFF)
        ++length;
    return QByteArray(reinterpret_cast<const char *>(bytes), length);
}

void writeContactName(ImageBytes &image, int k, const QByteArray &name)
{
    const ImageField field = contacts::name.record(k).at;
    // Filling with 0xFF first means a shorter name ends where readContactName stops; a longer name
    // is cut at the field size.
    fillField(image, field, 0xFF);
    std::copy_n(name.constData(), std::min<qsizetype>(name.size(), field.size), fieldPtr(image, field));
}

} // namespace

bool isGroupContact(const ImageBytes &image, int number)
{
    if (number < 1 || number > contacts::kCount)
        return false;
    // Contact numbers are 1-based, so number 1 is record 0.
    const int k = number - 1;
    // A record is free when its first number byte is 0xFF; it is a group when its type has the
    // kGroup bit.
    return getU8(image, contacts::number.record(k).at) != 0xFF
        && (readField(image, contacts::type.record(k)) & contacts::kGroup) != 0;
}

std::span<const uint8_t> groupListMembers(const ImageBytes &image, int list)
{
    // List numbers are 1-based, so list 1 is record 0.
    const ImageField field = contacts::groupList.record(list - 1).at;
    const uint8_t *members = fieldPtr(image, field);
    int length = 0;
    // Members end at the first 0x00 or 0xFF, or at the field's end.
    while (length < field.size && members[length] != 0x00 && members[length] != 0xFF)
        ++length;
    return {members, std::size_t(length)};
}

std::span<uint8_t> groupListMembers(ImageBytes &image, int list)
{
    // Reuses the read-only scan for the length, then returns a writable span over the same bytes.
    const std::span<const uint8_t> members = groupListMembers(std::as_const(image), list);
    return {fieldPtr(image, contacts::groupList.record(list - 1).at), members.size()};
}

std::vector<int> readContactDisplayOrder(const ImageBytes &image)
{
    std::vector<int> order;
    bool seen[contacts::kCount] = {};
    for (int i = 0; i < contacts::kCount; ++i) {
        // The order holds one byte per position, at most kCount of them.
        const int k = image[contacts::displayOrder.at.addr + i];
        if (k >= contacts::kCount)
            break;
        // A record listed twice would be renamed against itself; a free one is no contact.
        if (seen[k] || getU8(image, contacts::number.record(k).at) == 0xFF)
            continue;
        seen[k] = true;
        order.push_back(k);
    }
    return order;
}

bool isListedContact(const ImageBytes &image, int number)
{
    const std::vector<int> order = readContactDisplayOrder(image);
    return std::find(order.begin(), order.end(), number - 1) != order.end();
}

bool ListContainsWord(uint16_t value, const std::vector<uint16_t> &list)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

QByteArray NextFreeRecordName(const QList<QByteArray> &names)
{
    for (int k = 1; k <= contacts::kCount; ++k) {
        // For example, with "Name 1" and "Name 3" taken, this returns "Name 2".
        const QByteArray name = "Name " + QByteArray::number(k);
        if (!names.contains(name))
            return name;
    }
    return {};
}

void MakeRecordNamesUnique(ImageBytes &image)
{
    const std::vector<int> order = readContactDisplayOrder(image);
    QList<QByteArray> names;
    for (int k : order)
        names.append(readContactName(image, k));

    // Each empty name takes the first free "Name k" among the names as they stand, so a later fill
    // sees the earlier ones.
    for (QByteArray &name : names) {
        if (name.isEmpty())
            name = NextFreeRecordName(names);
    }
    // Only later duplicates are renamed, so the first holder keeps its name. For "A", "A", "A",
    // the second becomes "Name 1" and the third "Name 2".
    for (qsizetype i = 0; i < names.size(); ++i) {
        for (qsizetype j = i + 1; j < names.size(); ++j) {
            if (names[j] == names[i])
                names[j] = NextFreeRecordName(names);
        }
    }

    // Names are written back only to records in the display order; other records are left
    // untouched.
    for (size_t i = 0; i < order.size(); ++i)
        writeContactName(image, order[i], names[qsizetype(i)]);
}

void RebuildGroupLists(ImageBytes &image)
{
    // These are 1-based contact numbers, matching what references hold.
    std::vector<uint16_t> validNumbers;
    for (int k : readContactDisplayOrder(image))
        validNumbers.push_back(uint16_t(k + 1));

    // Every reference to a number that is not a listed contact is cleared.
    clearContactReferences(image, [&](int number) { return !ListContainsWord(uint16_t(number), validNumbers); });

    PruneGroupRxLists(image);
}

void PruneGroupRxLists(ImageBytes &image)
{
    for (int list = 1; list <= contacts::kGroupListCount; ++list) {
        const ImageField field = contacts::groupList.record(list - 1).at;
        uint8_t kept[contacts::kGroupListSize];
        int count = 0;
        for (uint8_t member : groupListMembers(image, list)) {
            if (isGroupContact(image, member))
                kept[count++] = member;
        }
        // Kept members are packed to the front and the rest of the list becomes 0xFF.
        fillField(image, field, 0xFF);
        std::copy_n(kept, count, fieldPtr(image, field));
        // A list left with no members has every reference to it cleared.
        if (count == 0)
            clearGroupListReferences(image, list);
    }
}
