/*
 * Holds the contact rows (record index, name, seven-digit number, type) as the contacts page edits
 * them, and checks each cell edit against the other rows before it is taken. Rows come from the
 * display order. addContact and deleteContact change the image record at once. storeContacts
 * rewrites the order, names, numbers and types from the sorted rows, then clears references to
 * contacts that are gone or deleted and prunes the group lists. Rows sort by their names' encoded
 * bytes.
 */
#include "signalling/dpmr/contacts/contact_list.h"

#include "image/encodings.h"
#include "signalling/dpmr/contact_repair.h"
#include "signalling/dpmr/dpmr_layout.h"
#include "signalling/dpmr/dpmr_references.h"
#include "variants/variant.h"

#include <algorithm>

namespace {

// except is the row being edited, so its own value is no clash; -1 checks every row.
bool nameTaken(const std::vector<ContactRow> &rows, int except, const QString &name)
{
    for (int i = 0; i < int(rows.size()); ++i)
        if (i != except && rows[std::size_t(i)].name == name)
            return true;
    return false;
}

bool numberTaken(const std::vector<ContactRow> &rows, int except, const QString &number)
{
    for (int i = 0; i < int(rows.size()); ++i)
        if (i != except && rows[std::size_t(i)].number == number)
            return true;
    return false;
}

// The first "%07d" of 1..64 that no other row holds.
QString freeNumber(const std::vector<ContactRow> &rows, int except)
{
    for (int n = 1; n <= contacts::kCount; ++n) {
        // The number is zero-filled to kNumberDigits, so 5 gives "0000005".
        const QString number = QStringLiteral("%1").arg(n, contacts::kNumberDigits, 10, QChar(u'0'));
        if (!numberTaken(rows, except, number))
            return number;
    }
    return {};
}

QString freeName(const std::vector<ContactRow> &rows)
{
    for (int n = 1; n <= contacts::kCount; ++n) {
        const QString name = QStringLiteral("Name %1").arg(n);
        if (!nameTaken(rows, -1, name))
            return name;
    }
    return {};
}

QString padNumber(QString number)
{
    FitString(number, u'0', contacts::kNumberDigits, true);
    return number;
}

void writeContact(ImageBytes &image, const ContactRow &row)
{
    writeFieldText(image, contacts::name.record(row.record), row.name);
    writeFieldDigits(image, contacts::number.record(row.record), padNumber(row.number));
}

} // namespace

QString contactTypeText(int type)
{
    // A type outside the known texts gives empty text.
    return type >= 0 && type < int(contacts::kTypeTexts.size()) ? fieldEntryTexts(contacts::type).at(type) : QString();
}

// Unknown text gives -1, which the edit checks refuse.
int contactTypeOf(const QString &text) { return int(fieldEntryTexts(contacts::type).indexOf(text)); }

std::vector<ContactRow> loadContactRows(const ImageBytes &image)
{
    std::vector<ContactRow> rows;
    // A number shorter than seven digits is shown as the store writes it, so that it is compared
    // with the others as what it is.
    for (int k : readContactDisplayOrder(image))
        rows.push_back({k, readFieldText(image, contacts::name.record(k)),
                        padNumber(readFieldDigits(image, contacts::number.record(k))), readField(image, contacts::type.record(k))});
    return rows;
}

std::optional<QString> contactNameEdit(const std::vector<ContactRow> &rows, int row, const QString &text)
{
    // An empty name, or one another row already holds, is refused.
    if (text.isEmpty() || nameTaken(rows, row, text))
        return std::nullopt;
    return text;
}

std::optional<QString> contactNumberEdit(const std::vector<ContactRow> &rows, int row, const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    // However the text came in, a character the radio cannot store would end the number there,
    // and a number ending before its first digit frees the record.
    const QString numberChars = fieldDigitChars(contacts::number);
    for (QChar c : text)
        if (!numberChars.contains(c))
            return std::nullopt;
    // For example, "42" becomes "0000042" before the ID check and the clash test.
    QString number = padNumber(text);
    if (!CheckSevenDigitId(number))
        return std::nullopt;
    // A star among the first three characters makes the whole number seven stars, so "12*4567"
    // becomes "*******".
    const qsizetype star = number.indexOf(u'*');
    if (star >= 0 && star < 3)
        number = QString(contacts::kNumberDigits, u'*');
    // Checked on the number the contact ends up with.
    if (numberTaken(rows, row, number))
        return std::nullopt;
    return number;
}

ContactTypeEdit contactTypeEdit(const std::vector<ContactRow> &rows, int row, const QString &text, const ImageBytes &image)
{
    ContactTypeEdit edit;
    const int type = contactTypeOf(text);
    if (type < 0)
        return edit;
    const ContactRow &current = rows[std::size_t(row)];
    edit.type = type;
    edit.number = current.number;
    // The All type is refused while Allow all is stored as 0, with allCodeDisabled set so the
    // caller can tell why.
    if (type == contacts::kAll) {
        if (readField(image, dpmr::allowAll) == 0) {
            edit.allCodeDisabled = true;
            return edit;
        }
        // Only one row may be of the All type; a second is refused.
        for (int i = 0; i < int(rows.size()); ++i)
            if (i != row && rows[std::size_t(i)].type == contacts::kAll)
                return edit;
        // An All contact takes the radio's all code as its number, padded like any other number.
        edit.number = padNumber(readFieldDigits(image, dpmr::allCode));
        // The all code may hold DTMF keys the number cannot store; such a number would end early
        // and could free the record.
        const QString numberChars = fieldDigitChars(contacts::number);
        for (QChar c : edit.number)
            if (!numberChars.contains(c))
                return edit;
    } else if (contactNumberReadOnly(current)) {
        // When the row's current number is one contactNumberReadOnly marks, changing to another
        // type gives a free number instead.
        edit.number = freeNumber(rows, row);
    }
    edit.accepted = true;
    return edit;
}

ContactAdd addContact(ImageBytes &image, std::vector<ContactRow> &rows)
{
    // The list holds at most kCount rows.
    if (int(rows.size()) >= contacts::kCount)
        return ContactAdd::Full;
    int record = -1;
    // The new contact takes the first record whose first number byte is 0xFF.
    for (int k = 0; k < contacts::kCount && record < 0; ++k)
        if (getU8(image, contacts::number.record(k).at) == 0xFF)
            record = k;
    if (record < 0)
        return ContactAdd::NoFreeRecord;
    // A new contact gets a free name, a free number and the group type.
    const ContactRow row{record, freeName(rows), freeNumber(rows, -1), contacts::kGroup};
    // The whole record is cleared to 0xFF before name, number and type byte are written, so
    // nothing from an earlier contact remains.
    fillField(image, contacts::record.record(record).at, 0xFF);
    writeContact(image, row);
    writeField(image, contacts::typeByte.record(record), contacts::kGroup);
    rows.push_back(row);
    // Sorting may move rows, so the new row's index is not its position in the push order.
    sortContactRows(rows);
    return ContactAdd::Added;
}

void deleteContact(ImageBytes &image, std::vector<ContactRow> &rows, int row)
{
    // Only the record is freed here. References to it are cleared at storeContacts, through the
    // deleted set.
    fillField(image, contacts::record.record(rows[std::size_t(row)].record).at, 0xFF);
    rows.erase(rows.begin() + row);
}

void sortContactRows(std::vector<ContactRow> &rows)
{
    const TextCodec &codec = variant().textCodec();
    // stable_sort keeps rows with equal encoded names in their current order.
    std::stable_sort(rows.begin(), rows.end(), [&](const ContactRow &a, const ContactRow &b) {
        return codec.encode(a.name) < codec.encode(b.name);
    });
}

void storeContacts(ImageBytes &image, std::vector<ContactRow> &rows, const std::set<int> &deleted)
{
    sortContactRows(rows);
    // The order is cleared to 0xFF first, so the byte after the last row ends it for
    // readContactDisplayOrder, which stops at values of 64 or more.
    fillField(image, contacts::displayOrder.at, 0xFF);
    // Indexed by 1-based contact number, hence kCount + 1 slots.
    bool exists[contacts::kCount + 1] = {};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ContactRow &row = rows[i];
        setU8(image, contacts::displayOrder.at.byte(int(i)), uint8_t(row.record));
        exists[row.record + 1] = true;
        writeContact(image, row);
        // A type outside the known texts is stored as private.
        const int type = row.type >= 0 && row.type < int(contacts::kTypeTexts.size()) ? row.type : contacts::kPrivate;
        writeField(image, contacts::type.record(row.record), uint16_t(type));
    }

    const auto gone = [&](int number) {
        // A number is gone when it is out of range, when no row holds it, or when it was deleted.
        return number < 1 || number > contacts::kCount || !exists[number] || deleted.count(number) > 0;
    };
    clearContactReferences(image, gone);
    // Deleted contacts leave the group lists first; the lists are then pruned to group contacts in
    // use, and VFOs naming a list left empty are cleared.
    removeGroupListMembers(image, [&](int number) { return deleted.count(number) > 0; });
    PruneGroupRxLists(image);
    clearVfoEmptyGroupLists(image);
}
