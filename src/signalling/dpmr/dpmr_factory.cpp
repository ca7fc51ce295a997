#include "signalling/dpmr/dpmr_layout.h"

#include <QByteArray>

#include <algorithm>

namespace {

// Codes are seven DtmfKey digits; digits 0..9 are their own key codes.
void putDigits(ImageBytes &image, ImageField f, const char *digits)
{
    fillField(image, f, 0xFF);
    for (int i = 0; digits[i] != '\0' && i < f.size; ++i)
        image[f.addr + i] = uint8_t(digits[i] - '0');
}

// Every channel, and every channel the user creates later, starts out naming contact 1 and group
// receive list 1; the factory settings provide both, as the contact page's first Add would: a
// group contact "Name 1" with the number 0000001, alone in list 1.
void writeFactoryContact(ImageBytes &image)
{
    fillField(image, contacts::displayOrder, 0xFF);
    fillField(image, {contacts::number.addr, contacts::kCount * contacts::kStride}, 0xFF);
    fillField(image, {contacts::groupList.addr, contacts::kGroupListCount * contacts::kGroupListSize}, 0xFF);

    putDigits(image, contacts::number, "0000001");
    setU8(image, contacts::typeByte, 0x01);   // Group
    const QByteArray name = "Name 1";
    std::copy(name.begin(), name.end(), fieldPtr(image, contacts::name));
    setU8(image, contacts::displayOrder, 0);
    setU8(image, contacts::groupList, 1);
}

} // namespace

// The page's fallback codes and defaults; the alias comes from the model name, encryption is off.
void writeDpmrFactoryValues(ImageBytes &image)
{
    fillField(image, dpmr::radioAlias, 0xFF);
    putDigits(image, dpmr::idCode, "0000001");
    putDigits(image, dpmr::allCode, "9999999");
    putDigits(image, dpmr::emeCallCode, "9999998");
    putDigits(image, dpmr::killCode, "9999990");
    putDigits(image, dpmr::activeCode, "9999991");
    setU8(image, dpmr::privateHoldTime, 5);
    setU8(image, dpmr::groupHoldTime, 5);
    setU8(image, dpmr::preCarrierTime, 5);  // 100 ms
    setU8(image, dpmr::wakeFrame, 0);       // "None"

    setU8(image, dpmr::callFlags, 0);
    setBits(image, dpmr::vocoder, dpmr::kAmbe);
    setBits(image, dpmr::repeat, 0);             // "Direct"
    setBits(image, dpmr::killType, 0);           // "Tx inhibit"
    setBits(image, dpmr::killActiveDecode, 0);   // "Off"
    setBits(image, dpmr::allowAll, 1);           // "Allow"

    setU8(image, dpmr::ackReplyDelay, 5);   // 0.5 s
    setU8(image, dpmr::ackReplyTimes, 1);
    setU8(image, dpmr::ackReplyWait, 3);
    setU8(image, dpmr::replyInfoTime, 5);   // 0.5 s

    setU8(image, dpmr::dataFlags, 0);       // data type "1", OACSU, SLD and Status off

    setU8(image, dpmr::encryptionOn, 0);
    setU16(image, dpmr::keyMask, 0);

    writeFactoryContact(image);
}
