/*
 * Turns the inbox part of the image into display rows and back. Loading walks the inbox order,
 * reads each named slot's fields into text cells, and keeps the slot's raw message bytes. Storing
 * ignores the cells: it erases the order and every slot to 0xFF, then writes the kept bytes back
 * packed from slot 0. kInboxRules bundles these functions with no clear hooks, so the Inbox page
 * changes the image only through the next store.
 */
#include "signalling/dpmr/inbox/inbox_messages.h"

#include "image/encodings.h"
#include "image/field_value.h"
#include "signalling/dpmr/dpmr_layout.h"

#include <QCoreApplication>
#include <QDate>

#include <algorithm>

namespace {

using namespace messages;

// The last byte of the content is no part of the text.
QString contentText(const ImageBytes &image, int slot)
{
    return DecodeNameField(fieldPtr(image, inboxContent.record(slot).at), kMessageBytes);
}

QString lengthText(uint8_t length) { return length >= 1 && length <= kMessageBytes ? QString::number(length) : QString(); }

} // namespace

QStringList inboxColumns()
{
    return {QCoreApplication::translate("Field", "Name"),   QCoreApplication::translate("Field", "Number"),
            QCoreApplication::translate("Field", "Length"), QCoreApplication::translate("Field", "Status"),
            QCoreApplication::translate("Field", "Time"),   QCoreApplication::translate("Field", "Content")};
}

QString inboxTimeText(uint8_t yearLow, uint8_t yearHigh, uint8_t month, uint8_t day, uint8_t hour, uint8_t minute)
{
    // Example: if the two year bytes convert to 1 and 23, year is 123. Month, day, hour and minute
    // are used as stored, without conversion.
    const int year = 100 * BcdToByte(yearHigh) + BcdToByte(yearLow);
    if (year < 100 || year > 9999 || !QDate::isValid(year, month, day) || hour > 23 || minute > 59)
        return {};
    // There is no zero padding: year 123, month 3, day 7, hour 9 and minute 5 give "123-3-7 9:5".
    return QStringLiteral("%1-%2-%3 %4:%5").arg(year).arg(month).arg(day).arg(hour).arg(minute);
}

std::vector<InboxRow> loadInboxRows(const ImageBytes &image)
{
    std::vector<InboxRow> rows;
    std::vector<int> shown;
    for (int i = 0; i < kInboxCount; ++i) {
        const int slot = getU8(image, inboxOrder.at.byte(i));
        // An erased order entry of 0xFF ends the list, as does any value of kInboxCount or more.
        if (slot >= kInboxCount)
            break;
        if (std::find(shown.begin(), shown.end(), slot) != shown.end())
            continue;
        shown.push_back(slot);
        // The status cell takes entry 1 of the field's texts when its flag is set, and entry 0
        // otherwise.
        const FieldSpec status = inboxStatus.record(slot);
        const uint8_t *year = fieldPtr(image, inboxYear.record(slot).at);
        const ImageField message = inboxMessage.record(slot).at;
        rows.push_back(
            {{readFieldText(image, inboxName.record(slot)), readFieldDigits(image, inboxNumber.record(slot)),
              lengthText(getU8(image, inboxLength.record(slot).at)),
              fieldEntryTexts(status).at(fieldFlagOn(status, readField(image, status)) ? 1 : 0),
              inboxTimeText(year[0], year[1], getU8(image, inboxMonth.record(slot).at), getU8(image, inboxDay.record(slot).at),
                            getU8(image, inboxHour.record(slot).at), getU8(image, inboxMinute.record(slot).at)),
              contentText(image, slot)},
             QByteArray(reinterpret_cast<const char *>(fieldPtr(image, message)), message.size)});
    }
    return rows;
}

void storeInbox(ImageBytes &image, const std::vector<InboxRow> &rows)
{
    // Example: rows loaded from slots 5, 2 and 9 go to slots 0, 1 and 2, with order entries 0, 1
    // and 2. Bytes shorter than a slot leave its tail 0xFF, and longer ones are cut to the slot
    // size.
    fillField(image, inboxOrder.at, 0xFF);
    for (int slot = 0; slot < kInboxCount; ++slot) {
        const ImageField message = inboxMessage.record(slot).at;
        fillField(image, message, 0xFF);
        if (slot >= int(rows.size()))
            continue;
        const QByteArray &bytes = rows[std::size_t(slot)].bytes;
        std::copy_n(bytes.constData(), std::min<qsizetype>(message.size, bytes.size()), fieldPtr(image, message));
        setU8(image, inboxOrder.at.byte(slot), uint8_t(slot));
    }
}

const InboxRules kInboxRules{inboxColumns, loadInboxRows, storeInbox, nullptr, nullptr, false};
