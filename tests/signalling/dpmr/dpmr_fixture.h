#pragma once

#include "channels/channel_record.h"
#include "image/field_value.h"
#include "settings/one_key/one_key_layout.h"
#include "signalling/dpmr/dpmr_layout.h"

#include <QByteArray>

#include <initializer_list>
#include <vector>

// Crafted images for the dPMR tests: everything 0xFF, then only what a test puts there.
namespace dpmr_fixture {

using Bytes = std::vector<uint8_t>;

inline Bytes bytesAt(const ImageBytes &image, ImageField f) { return Bytes(image.begin() + f.addr, image.begin() + f.end()); }

inline void putBytes(ImageBytes &image, ImageField f, std::initializer_list<uint8_t> bytes)
{
    std::copy(bytes.begin(), bytes.end(), image.begin() + f.addr);
}

inline void putText(ImageBytes &image, ImageField f, const QByteArray &text)
{
    std::copy(text.begin(), text.end(), image.begin() + f.addr);
}

// Contact record k (number k + 1) with NumberDigit digits of number ('*' as 10).
inline void putContact(ImageBytes &image, int k, const QByteArray &name, const QByteArray &number, uint8_t typeByte)
{
    fillField(image, contacts::record.record(k).at, 0xFF);
    const ImageField digits = contacts::number.record(k).at;
    for (int i = 0; i < number.size(); ++i)
        image[digits.addr + i] = number[i] == '*' ? 10 : uint8_t(number[i] - '0');
    setU8(image, contacts::typeByte.record(k).at, typeByte);
    putText(image, contacts::name.record(k).at, name);
}

inline void putOrder(ImageBytes &image, ImageField order, std::initializer_list<uint8_t> entries)
{
    fillField(image, order, 0xFF);
    putBytes(image, order, entries);
}

inline uint8_t &channelByte(ImageBytes &image, int n, ImageField f) { return image[ChannelOffset(n) + f.addr]; }
// Channel n in use: a receive frequency is all a reference repair looks at.
inline void useChannel(ImageBytes &image, int n) { EncodeBcdFrequency(channelRecord(image, n) + chan::rxFreq.addr, 43000000); }
inline uint8_t &vfoByte(ImageBytes &image, int vfo, ImageField f) { return image[VfoOffset(vfo) + f.addr]; }

// One Key slot i (0-based): mode, list, call type, message.
inline void putOneKey(ImageBytes &image, int i, uint8_t mode, uint8_t list, uint8_t callType, uint8_t message)
{
    putBytes(image, oneKey::entry.record(i).at, {mode, list, callType, message, 0xFF, 0xFF, 0xFF, 0xFF});
}

inline ImageBytes blankImage()
{
    ImageBytes image;
    image.fill(0xFF);
    return image;
}

} // namespace dpmr_fixture

namespace dpmr_fixture {

// Every dPMR list full and as the pages store it: 64 contacts in name order (64 is "All"), 16
// keys, 16 group lists of 8, 16 call records, 16 outbox and 16 inbox messages (some unread), every
// channel and VFO naming a key, a contact and a list, and digital One Key entries sending messages.
// A load and a store of the dPMR page change none of its bytes.
inline ImageBytes fullDpmrImage(ImageBytes image)
{
    writeFieldDigits(image, dpmr::allCode, "9999999");
    writeField(image, dpmr::allowAll, 1);
    fillField(image, contacts::displayOrder.at, 0xFF);
    for (int k = 0; k < contacts::kCount; ++k) {
        const bool all = k == contacts::kCount - 1;
        putContact(image, k, QByteArray("Contact ") + char('A' + k / 26) + char('a' + k % 26),
                   all ? "9999999" : QByteArray::number(1000001 + 7 * k), all ? 0x02 : uint8_t(0xF0 | (k % 2)));
        setU8(image, contacts::displayOrder.at.byte(k), uint8_t(k));
    }
    for (int list = 0; list < contacts::kGroupListCount; ++list)
        for (int m = 0; m < 8; ++m)
            setU8(image, contacts::groupList.record(list).at.byte(m), uint8_t(2 * ((list + 3 * m) % 31) + 2));
    writeField(image, dpmr::encryptionOn, 1);
    writeField(image, dpmr::keyMask, 0xFFFF);
    for (int s = 0; s < dpmr::kKeySlotCount; ++s)
        putBytes(image, dpmr::keySlot.record(s).at, {uint8_t(0x11 * s), uint8_t(0xF0 ^ s), 0, 0, 0, 0, 0, 0});
    for (int n = 1; n <= chan::kChannelCount; ++n) {
        channelByte(image, n, chan::contact) = uint8_t(1 + n % 64);
        channelByte(image, n, chan::encryptKey) = uint8_t(n % 17);
        channelByte(image, n, chan::rxGroupList) = uint8_t(n % 17);
    }
    for (int vfo = 0; vfo < 2; ++vfo) {
        vfoByte(image, vfo, chan::contact) = uint8_t(3 + vfo);
        vfoByte(image, vfo, chan::encryptKey) = uint8_t(16 - vfo);
    }
    for (int i = 0; i < messages::kCallRecordCount; ++i) {
        const ImageField r = messages::callRecord.record(i).at;
        fillField(image, r, 0xFF);
        putText(image, r, "Caller " + QByteArray::number(i));
        image[r.addr + 16] = uint8_t(0x80 | (i % 3) | ((i % 3) << 4));
        for (int d = 0; d < 7; ++d)
            image[r.addr + 17 + d] = uint8_t((i + d) % 16);
    }
    for (int s = 0; s < messages::kOutboxCount; ++s) {
        const ImageField m = messages::outboxMessage.record(s).at;
        const QByteArray text = "Preset message " + QByteArray::number(s) + QByteArray(s * 7, 'x');
        fillField(image, m, 0xFF);
        putText(image, m, text);
        image[m.addr + text.size()] = 0;
        image[m.end() - 1] = 0;
        setU8(image, messages::outboxOrder.at.byte(s), uint8_t(15 - s));
    }
    for (int s = 0; s < messages::kInboxCount; ++s) {
        const ImageField m = messages::inboxMessage.record(s).at;
        const QByteArray text = "Received " + QByteArray::number(s);
        fillField(image, m, 0xFF);
        putText(image, m, text);
        image[m.addr + text.size()] = 0;
        putText(image, messages::inboxName.record(s).at, "Sender " + QByteArray::number(s));
        putBytes(image, messages::inboxNumber.record(s).at, {1, 2, 3, 10, uint8_t(s % 10)});
        putBytes(image, messages::inboxYear.record(s).at,
                 {0x24, 0x20, uint8_t(1 + s % 12), uint8_t(1 + s), uint8_t(s), uint8_t(3 * s), uint8_t(text.size()),
                  uint8_t(s % 3)});
        setU8(image, messages::inboxOrder.at.byte(s), uint8_t(s));
    }
    for (int i = 0; i < oneKey::kEntryCount; ++i)
        putOneKey(image, i, oneKey::kDigital, uint8_t(10 + i), 2, uint8_t(1 + 3 * i));
    writeField(image, oneKey::messageUseMask, 0x1249);
    return image;
}

} // namespace dpmr_fixture
