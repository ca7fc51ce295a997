#include "image/derived_data.h"

#include "app/app_globals.h"
#include "channels/boot/boot_layout.h"
#include "channels/channel_record.h"
#include "channels/scan/scan_layout.h"
#include "image/band_table.h"
#include "image/encodings.h"
#include "image/regions.h"
#include "settings/alarm/alarm_layout.h"
#include "signalling/dpmr/dpmr_layout.h"
#include "signalling/five_tone/five_tone_layout.h"
#include "signalling/two_tone/two_tone_layout.h"

#include <algorithm>

namespace {

constexpr int kCodeSize = 8;
constexpr uint8_t kCodeEnd = 0xFF;

void setMapBit(ImageBytes &image, ImageField map, int n)
{
    image[map.addr + (n - 1) / 8] |= uint8_t(1u << ((n - 1) % 8));
}

// A VFO frequency outside every band becomes the first band's lower limit, receive and transmit.
void repairVfoFrequency(ImageBytes &image, int vfo)
{
    // With no band configured there is no frequency to take; the VFO keeps its own.
    const std::optional<int> low = firstBandLow();
    uint8_t *rec = vfoRecord(image, vfo);
    if (!low || FrequencyBand(rec + chan::rxFreq.addr) >= 0)
        return;
    EncodeBcdFrequency(rec + chan::rxFreq.addr, uint32_t(*low));
    std::copy_n(rec + chan::rxFreq.addr, kBcdFrequencySize, rec + chan::txFreq.addr);
}

// A boot channel must name a channel in use; anything else falls back to the first valid one.
void repairBootChannel(ImageBytes &image, ImageField field, int firstValid)
{
    const int v = getU16(image, field);
    if (isChannelNumber(v) && isChannelInUse(image, v, EmptyMarker::FFOrZero))
        return;
    setU16(image, field, uint16_t(firstValid));
}

// A reference to a channel no longer in use becomes "none"; other values are the owner's business.
void clearDanglingChannelRef(ImageBytes &image, ImageField field)
{
    const int v = getU16(image, field);
    if (isChannelNumber(v) && !isChannelInUse(image, v, EmptyMarker::FFOrZero))
        setU16(image, field, kNoChannelRef);
}

// The digits of a code up to its end (the first byte of 16 or more, as the 5-tone page reads it)
// that survive the removal set, written back to the front of the field.
void cleanCode(ImageBytes &image, ImageField code, const bool removed[16])
{
    uint8_t *bytes = fieldPtr(image, code);
    uint8_t kept[kCodeSize];
    int count = 0;
    for (int i = 0; i < kCodeSize && bytes[i] < 16; ++i) {
        if (!removed[bytes[i]])
            kept[count++] = bytes[i];
    }
    std::fill_n(bytes, kCodeSize, kCodeEnd);
    std::copy_n(kept, count, bytes);
}

QByteArray readContactName(const ImageBytes &image, int k)
{
    const ImageField field = contacts::name.record(k, contacts::kStride);
    const uint8_t *bytes = fieldPtr(image, field);
    int length = 0;
    while (length < field.size && bytes[length] != 0xFF)
        ++length;
    return QByteArray(reinterpret_cast<const char *>(bytes), length);
}

void writeContactName(ImageBytes &image, int k, const QByteArray &name)
{
    const ImageField field = contacts::name.record(k, contacts::kStride);
    fillField(image, field, 0xFF);
    std::copy_n(name.constData(), std::min<qsizetype>(name.size(), field.size), fieldPtr(image, field));
}

// A group list member must be a contact number whose record is in use and is a group.
bool isGroupContact(const ImageBytes &image, int number)
{
    if (number < 1 || number > contacts::kCount)
        return false;
    const int k = number - 1;
    return getU8(image, contacts::number.record(k, contacts::kStride)) != 0xFF
        && (getBits(image, contacts::type.record(k, contacts::kStride)) & 0x01) != 0;
}

} // namespace

std::vector<int> readContactDisplayOrder(const ImageBytes &image)
{
    std::vector<int> order;
    bool seen[contacts::kCount] = {};
    for (int i = 0; i < contacts::kCount; ++i) {
        const int k = image[contacts::displayOrder.addr + i];
        if (k >= contacts::kCount)
            break;
        // A record listed twice would be renamed against itself; a free one is no contact.
        if (seen[k] || getU8(image, contacts::number.record(k, contacts::kStride)) == 0xFF)
            continue;
        seen[k] = true;
        order.push_back(k);
    }
    return order;
}

int FrequencyBand(const uint8_t *freqField)
{
    // FF FF FF FF decodes to 1666 MHz; a band whose upper limit was read unchecked could take it.
    if (IsFrequencyAbsent(freqField))
        return -1;
    return FindBand(int(DecodeBcdFrequency(freqField)));
}

int FirstValidChannel(const ImageBytes &image)
{
    for (int n = 1; n <= chan::kChannelCount; ++n) {
        if (FrequencyBand(channelRecord(image, n) + chan::rxFreq.addr) >= 0)
            return n;
    }
    return 0;
}

void DeriveImageMaps(ImageBytes &image)
{
    DeriveImageMaps(image, g_bProfessionMode == 1, g_bDualMode == 1);
}

void DeriveImageMaps(ImageBytes &image, bool professionMode, bool dualMode)
{
    ComputeDerivedImageData(image);

    for (ImageField cleared : {boot::reserved88, boot::reserved89, boot::reserved8A, boot::reserved8F})
        setU8(image, cleared, 0);
    setBits(image, boot::professionMode, professionMode ? 1 : 0);
    setBits(image, boot::singleWorkMode, dualMode ? 0 : 1);

    fillField(image, region::channelValidMap, 0);
    fillField(image, region::scanAddMap, 0);
    for (int n = 1; n <= chan::kChannelCount; ++n) {
        const uint8_t *rec = channelRecord(image, n);
        if (FrequencyBand(rec + chan::rxFreq.addr) < 0)
            continue;
        setMapBit(image, region::channelValidMap, n);
        if (chan::getBits(rec, chan::scanAdd))
            setMapBit(image, region::scanAddMap, n);
    }

    repairVfoFrequency(image, 0);
    repairVfoFrequency(image, 1);
}

void ComputeDerivedImageData(ImageBytes &image)
{
    const ImageField twoToneTones[] = {twoTone::toneA, twoTone::toneB, twoTone::toneC, twoTone::toneD};
    for (int s = 0; s < twoTone::kSystemCount; ++s) {
        for (int t = 0; t < 4; ++t) {
            const int tone = getU16(image, twoToneTones[t].record(s, twoTone::kSystemStride));
            const ImageField coefficient{uint16_t(region::twoToneCoefficients.addr + 8 * s + 2 * t), 2};
            setU16(image, coefficient, uint16_t(ToneCoefficient(tone)));
        }
    }

    CleanToneCodes(image);

    for (int i = 0; i < 16; ++i) {
        const int tone = getU16(image, fiveTone::standardTone.record(i, 2));
        const ImageField coefficient{uint16_t(region::fiveToneCoefficients.addr + 2 * i), 2};
        setU16(image, coefficient, uint16_t(ToneCoefficient(tone)));
    }

    const int firstValid = FirstValidChannel(image);
    setU8(image, boot::reserved87, 0xFF);
    repairBootChannel(image, boot::bootChannelA, firstValid);
    repairBootChannel(image, boot::bootChannelB, firstValid);

    for (ImageField ref : {scan::specialChannel, scan::priorityChannel,
                           alarms::inBlock(alarms::revertChannel, alarms::kDigital),
                           alarms::inBlock(alarms::revertChannel, alarms::kAnalog)})
        clearDanglingChannelRef(image, ref);
}

void CleanToneCodes(ImageBytes &image)
{
    // Digits 0-9 always have a tone; a letter without one cannot be sent.
    bool removed[16] = {};
    for (int digit = 10; digit < 16; ++digit)
        removed[digit] = getU16(image, fiveTone::standardTone.record(digit, 2)) == 0;

    for (int n = 0; n < fiveTone::kContactCount; ++n)
        cleanCode(image, fiveTone::contactCode.record(n, kCodeSize), removed);
    cleanCode(image, fiveTone::selfId, removed);
    for (int g = 0; g < fiveTone::kInfoCount; ++g)
        cleanCode(image, fiveTone::infoId.record(g, kCodeSize), removed);
}

bool ListContainsWord(uint16_t value, const std::vector<uint16_t> &list)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

QByteArray NextFreeRecordName(const QList<QByteArray> &names)
{
    for (int k = 1; k <= contacts::kCount; ++k) {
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

    for (QByteArray &name : names) {
        if (name.isEmpty())
            name = NextFreeRecordName(names);
    }
    for (qsizetype i = 0; i < names.size(); ++i) {
        for (qsizetype j = i + 1; j < names.size(); ++j) {
            if (names[j] == names[i])
                names[j] = NextFreeRecordName(names);
        }
    }

    for (size_t i = 0; i < order.size(); ++i)
        writeContactName(image, order[i], names[qsizetype(i)]);
}

void RebuildGroupLists(ImageBytes &image)
{
    std::vector<uint16_t> validNumbers;
    for (int k : readContactDisplayOrder(image))
        validNumbers.push_back(uint16_t(k + 1));

    for (int n = 1; n <= chan::kChannelCount; ++n) {
        uint8_t *rec = channelRecord(image, n);
        if (!ListContainsWord(rec[chan::contact.addr], validNumbers))
            rec[chan::contact.addr] = 0xFF;
    }

    PruneGroupRxLists(image);
}

void PruneGroupRxLists(ImageBytes &image)
{
    for (int list = 1; list <= contacts::kGroupListCount; ++list) {
        const ImageField field = contacts::groupList.record(list - 1, contacts::kGroupListSize);
        uint8_t *members = fieldPtr(image, field);
        uint8_t kept[contacts::kGroupListSize];
        int count = 0;
        for (int i = 0; i < field.size && members[i] != 0x00 && members[i] != 0xFF; ++i) {
            if (isGroupContact(image, members[i]))
                kept[count++] = members[i];
        }
        std::fill_n(members, field.size, 0xFF);
        std::copy_n(kept, count, members);
        if (count > 0)
            continue;
        for (int n = 1; n <= chan::kChannelCount; ++n) {
            uint8_t *rec = channelRecord(image, n);
            if (rec[chan::rxGroupList.addr] == list)
                rec[chan::rxGroupList.addr] = 0;
        }
    }
}
