/*
 * Describes the three dPMR regions of the image, basic settings with keys, contacts, and messages,
 * each by its byte extent, the fields it holds and, where present, a validation step and a factory
 * writer. Validation forces the vocoder to a known value; the factory writers put in the fallback
 * codes and a first group contact that new channels can name.
 */
#include "signalling/dpmr/dpmr_layout.h"

#include "image/regions.h"

#include <QByteArray>

namespace {

// The radio knows two vocoders, 0 and 2; the others are taken for the second.
void validateVocoder(ImageBytes &image, const ImageBytes &)
{
    // Any stored value other than kAmbe, unknown ones included, is rewritten as kAselp.
    if (readField(image, dpmr::vocoder) != dpmr::kAmbe)
        writeField(image, dpmr::vocoder, dpmr::kAselp);
}

// Each code field of kCodes receives its own fallback digits.
void writeDpmrFactory(ImageBlocks blocks)
{
    // The page's fallback codes.
    for (const dpmr::DpmrCode &code : dpmr::kCodes)
        writeFieldDigits(blocks, code.field, QString::fromLatin1(code.fallback));
}

// Every channel, and every channel the user creates later, starts out naming contact 1 and group
// receive list 1; the factory settings provide both, as the contact page's first Add would: a
// group contact "Name 1" with the number 0000001, alone in list 1.
void writeContactFactory(ImageBlocks blocks)
{
    ImageBytes &image = blocks.image;
    // Filling all three areas with 0xFF first makes every contact, display position and list
    // member read as empty before contact 1 is written.
    fillField(image, region::contactOrder, 0xFF);
    fillField(image, region::contacts, 0xFF);
    fillField(image, region::groupRxLists, 0xFF);

    // Record 0 holds contact number 1.
    writeFieldDigits(blocks, contacts::number.record(0), QStringLiteral("0000001"));
    writeField(image, contacts::typeByte.record(0), 0x01);   // Group
    const QByteArray name = "Name 1";
    // Only the name's bytes are copied, without a terminator; the rest of the name field keeps the
    // 0xFF fill.
    std::copy(name.begin(), name.end(), fieldPtr(image, contacts::name.record(0).at));
    // Display position 0 shows record 0; the later positions stay 0xFF.
    setU8(image, contacts::displayOrder.at.byte(0), 0);
    // Member 0 of list 1 (record 0) is contact 1; its other member bytes stay 0xFF.
    setU8(image, contacts::groupList.record(0).at.byte(0), 1);
}

using namespace dpmr;

constexpr const FieldSpec *kDpmrFields[] = {
    &radioAlias,    &idCode,        &allCode,      &emeCallCode,   &killCode,         &activeCode,    &privateHoldTime,
    &groupHoldTime, &preCarrierTime, &wakeFrame,   &callFlags,     &vocoder,          &repeat,        &killType,
    &killActiveDecode, &allowAll,    &ackReplyDelay, &ackReplyTimes, &ackReplyWait,   &replyInfoTime, &dataFlags,
    &oacsu,         &dataType,      &dataTypeHighBit, &sld,        &status,           &encryptionOn,  &keyMask,
    &keySlot,       &key,
};
// The extent is made of four separate image ranges, not one block.
constexpr ImageField kDpmrExtent[] = {region::dpmrBasic, region::encryptionOn, region::encryptKeyMask, region::encryptKeys};

constexpr const FieldSpec *kContactFields[] = {&contacts::displayOrder, &contacts::record, &contacts::number,
                                               &contacts::typeByte,     &contacts::type,   &contacts::name,
                                               &contacts::groupList};
constexpr ImageField kContactExtent[] = {region::contactOrder, region::contacts, region::groupRxLists};

using namespace messages;
constexpr const FieldSpec *kMessageFields[] = {
    &callRecord,   &callName,    &callType,     &callStatus,  &callRelated, &callNumber, &outboxOrder,
    &outboxMessage, &inboxMessage, &inboxContent, &inboxName,  &inboxNumber, &inboxYear,  &inboxMonth,
    &inboxDay,     &inboxHour,   &inboxMinute,  &inboxLength, &inboxStatus, &inboxOrder,
};
constexpr ImageField kMessageExtent[] = {region::callRecords, region::outboxOrder, region::outbox, region::inbox,
                                         region::inboxOrder};

} // namespace

// This is the one region here with a validation step and section; contactRegion has a factory
// only, and messageRegion has neither.
const RegionInfo dpmrBasicRegion{
    .name = "dPMR basic",
    .extent = kDpmrExtent,
    .fields = kDpmrFields,
    .section = ValidationSection::DigitalBasic,
    .validate = validateVocoder,
    .factory = writeDpmrFactory,
};

const RegionInfo contactRegion{
    .name = "Contacts",
    .extent = kContactExtent,
    .fields = kContactFields,
    .factory = writeContactFactory,
};

const RegionInfo messageRegion{
    .name = "dPMR messages",
    .extent = kMessageExtent,
    .fields = kMessageFields,
};
