/*
 * Models the One Key slots apart from the widgets. readOneKeyLists builds each column's choices
 * from the image, each list starting with None as value 0. LoadOneKeyRow reads a slot and drops
 * values the lists do not hold. oneKeyCellText, oneKeyEditorChoices and oneKeyCellValue give the
 * grid its text, its choices and its current value. oneKeyCommit applies one edit and returns a
 * new row. SaveOneKeyRow writes the row back, and UpdateMessageMask derives the mask from the
 * written bytes.
 */
#include "settings/one_key/one_key_rows.h"

#include "image/encodings.h"
#include "image/field_value.h"
#include "settings/one_key/one_key_layout.h"
#include "signalling/dpmr/contact_repair.h"
#include "signalling/dpmr/dpmr_layout.h"
#include "signalling/dtmf/dtmf_layout.h"

#include <QCoreApplication>

#include <algorithm>
#include <span>

namespace {

using namespace oneKey;

constexpr int kMaxContact = contacts::kCount;
constexpr int kMaxCodeRow = dtmf::kCodeRowCount;
constexpr int kMaxMessage = messages::kOutboxCount;

QString noneText() { return QCoreApplication::translate("Field", "None"); }

// Each value is its position in texts, so a list built from kModeTexts or the call-type texts uses
// the same codes as the image.
OneKeyList fixedList(std::span<const char *const> texts)
{
    OneKeyList list;
    for (std::size_t i = 0; i < texts.size(); ++i)
        list.push_back({QCoreApplication::translate("Field", texts[i]), uint8_t(i)});
    return list;
}

// Returns the first entry with the value, or null; the pointer points into list and is valid only
// while list lives.
const OneKeyChoice *findValue(const OneKeyList &list, int value)
{
    const auto it = std::find_if(list.begin(), list.end(), [value](const OneKeyChoice &c) { return c.value == value; });
    return it == list.end() ? nullptr : &*it;
}

bool holds(const OneKeyList &list, int value) { return findValue(list, value) != nullptr; }

// A value the list does not hold shows as None.
QString textOf(const OneKeyList &list, int value)
{
    const OneKeyChoice *c = findValue(list, value);
    return c ? c->text : noneText();
}

const OneKeyList &callList(const OneKeyLists &lists, uint8_t mode)
{
    // Every mode except analog, free included, uses the digital list.
    return mode == kAnalog ? lists.analogCalls : lists.digitalCalls;
}

// A slot moved to the other mode keeps its party only where the other list has an entry of the
// same text; a value of one list means nothing in the other.
uint8_t listAfterModeChange(const OneKeyRow &row, uint8_t mode, const OneKeyLists &lists)
{
    // Within the same mode the value is kept only while still listed. Across modes the match is by
    // text: a digital row on contact "Base" moved to analog takes the value of a DTMF alias "Base"
    // if one exists, else 0. The None entries never match, because a list of 0 is skipped and
    // entries of value 0 are passed over.
    const OneKeyList &now = callList(lists, mode);
    if (row.mode == mode)
        return holds(now, row.list) ? row.list : 0;
    const OneKeyChoice *old = row.list != 0 ? findValue(callList(lists, row.mode), row.list) : nullptr;
    if (!old)
        return 0;
    for (const OneKeyChoice &c : now)
        if (c.value != 0 && c.text == old->text)
            return c.value;
    return 0;
}

} // namespace

OneKeyLists readOneKeyLists(const ImageBytes &image)
{
    OneKeyLists lists;
    lists.analogCalls.push_back({noneText(), 0});
    // Only code rows with a non-empty alias are offered. The value is the row + 1, so 0 stays
    // None.
    for (int r = 0; r < kMaxCodeRow; ++r) {
        const QString alias = DecodeNameField(image, dtmf::codeAlias.record(r).at);
        if (!alias.isEmpty())
            lists.analogCalls.push_back({alias, uint8_t(r + 1)});
    }
    lists.digitalCalls.push_back({noneText(), 0});
    // Contacts follow their display order, with the contact index + 1 as the value.
    for (int c : readContactDisplayOrder(image))
        lists.digitalCalls.push_back({DecodeNameField(image, contacts::name.record(c).at), uint8_t(c + 1)});
    lists.messages.push_back({noneText(), 0});
    const uint8_t *order = fieldPtr(image, messages::outboxOrder.at);
    // The outbox order holds slot indices, and the first entry not below kMaxMessage ends the
    // list. The text is the position and the value is the slot + 1: an order starting 2, 0 then an
    // end entry gives "1" for value 3 and "2" for value 1.
    for (int i = 0; i < kMaxMessage && order[i] < kMaxMessage; ++i)
        lists.messages.push_back({QString::number(i + 1), uint8_t(order[i] + 1)});
    return lists;
}

OneKeyList oneKeyModes() { return fixedList(kModeTexts); }

OneKeyList oneKeyCallTypes(uint8_t mode)
{
    return mode == kAnalog ? fixedList(kAnalogCallTypeTexts) : fixedList(kDigitalCallTypeTexts);
}

OneKeyRow LoadOneKeyRow(const ImageBytes &image, int slot, const OneKeyLists &lists)
{
    OneKeyRow row;
    const uint8_t mode = uint8_t(readField(image, oneKey::mode.record(slot)));
    // Any mode other than digital or analog loads as a default-constructed row.
    if (mode != kDigital && mode != kAnalog)
        return row;
    const int list = readField(image, oneKey::list.record(slot));
    const int type = readField(image, oneKey::callType.record(slot));
    const int message = readField(image, oneKey::message.record(slot));
    row.mode = mode;
    if (mode == kDigital) {
        // A contact is kept only when it is in 1..kMaxContact and appears in the display-order
        // list; otherwise the list is 0.
        row.list = list >= 1 && list <= kMaxContact && holds(lists.digitalCalls, list) ? uint8_t(list) : 0;
        // A digital call type past the known texts loads as -1, which shows as an empty cell. An
        // analog one falls back to 0 instead.
        row.callType = type < int(kDigitalCallTypeTexts.size()) ? type : -1;
        // A message is kept only for a message call whose message is in 1..kMaxMessage and listed.
        const bool sends = type == kMessageCall && message >= 1 && message <= kMaxMessage;
        row.message = sends && holds(lists.messages, message) ? uint8_t(message) : 0;
    } else {
        row.list = list >= 1 && list <= kMaxCodeRow && holds(lists.analogCalls, list) ? uint8_t(list) : 0;
        row.callType = type < int(kAnalogCallTypeTexts.size()) ? type : 0;
    }
    return row;
}

void SaveOneKeyRow(ImageBytes &image, int slot, const OneKeyRow &row)
{
    const ImageField at = oneKey::entry.record(slot).at;
    // Fills the whole record with FF first, so the bytes after the four written ones keep the
    // free-slot pattern.
    std::fill_n(fieldPtr(image, at), at.size, uint8_t(0xFF));
    const bool sends = row.mode == kDigital && row.callType == kMessageCall;
    writeField(image, oneKey::mode.record(slot), row.mode);
    writeField(image, oneKey::list.record(slot), row.isFree() ? 0 : row.list);
    // A free row writes 0 for the list and call type, and a call type of -1 is stored as 0.
    writeField(image, oneKey::callType.record(slot), row.isFree() ? 0 : uint16_t(std::max(row.callType, 0)));
    writeField(image, oneKey::message.record(slot), sends ? row.message : 0);
}

// Sets bit message - 1 for each digital slot that has a contact in range and is a message call
// with a message in range; a slot sending message 3 sets 0x0004. It reads the image, not the
// page's rows.
uint16_t messagesSent(const ImageBytes &image)
{
    uint16_t mask = 0;
    for (int slot = 0; slot < kEntryCount; ++slot) {
        const int list = readField(image, oneKey::list.record(slot));
        const int message = readField(image, oneKey::message.record(slot));
        if (readField(image, oneKey::mode.record(slot)) == kDigital && list >= 1 && list <= kMaxContact
            && readField(image, oneKey::callType.record(slot)) == kMessageCall && message >= 1 && message <= kMaxMessage)
            mask |= uint16_t(1u << (message - 1));
    }
    return mask;
}

void UpdateMessageMask(ImageBytes &image) { writeField(image, oneKey::messageUseMask, messagesSent(image)); }

QString MessageTextFor(const OneKeyLists &lists, uint8_t message) { return textOf(lists.messages, message); }

QString oneKeyCellText(const OneKeyRow &row, int col, const OneKeyLists &lists)
{
    // A free row shows every cell empty. The message column shows None unless the row is a digital
    // message call.
    if (row.isFree())
        return {};
    switch (col) {
    case 1: return textOf(oneKeyModes(), row.mode);
    case 2: return textOf(callList(lists, row.mode), row.list);
    case 3: return row.callType < 0 ? QString() : textOf(oneKeyCallTypes(row.mode), row.callType);
    case 4: return row.mode == kDigital && row.callType == kMessageCall ? MessageTextFor(lists, row.message) : noneText();
    default: return {};
    }
}

OneKeyList oneKeyEditorChoices(const OneKeyRow &row, int &col, const OneKeyLists &lists)
{
    // A free row forces col to 1, which the caller sees. The empty list in column 4 means a row
    // that sends no message offers no editor.
    if (row.isFree())
        col = 1;
    switch (col) {
    case 1: return oneKeyModes();
    case 2: return callList(lists, row.mode);
    case 3: return oneKeyCallTypes(row.mode);
    case 4: return row.mode == kDigital && row.callType == kMessageCall ? lists.messages : OneKeyList{};
    default: return {};
    }
}

// Gives the raw value the box searches for. A call type of -1 matches no entry, so the box starts
// from its first entry.
int oneKeyCellValue(const OneKeyRow &row, int col)
{
    switch (col) {
    case 1: return row.mode;
    case 2: return row.list;
    case 3: return row.callType;
    case 4: return row.message;
    default: return 0;
    }
}

OneKeyRow oneKeyCommit(const OneKeyRow &row, int col, int value, const OneKeyLists &lists)
{
    // Any mode except digital or analog frees the slot. A free row becomes a row of the new mode
    // with its other values zero. Otherwise the list is mapped while the old mode is still in row;
    // a move to analog brings the call type into the analog range and drops the message.
    if (col == 1) {
        if (value != kDigital && value != kAnalog)
            return {};
        const uint8_t mode = uint8_t(value);
        if (row.isFree())
            return {mode, 0, 0, 0};
        OneKeyRow next = row;
        next.list = listAfterModeChange(row, mode, lists);
        next.mode = mode;
        if (mode == kAnalog) {
            next.callType = row.callType >= 0 && row.callType < int(kAnalogCallTypeTexts.size()) ? row.callType : 0;
            next.message = 0;
        }
        return next;
    }
    // Edits to the other columns of a free row change nothing.
    if (row.isFree())
        return row;
    OneKeyRow next = row;
    switch (col) {
    // A negative value, meaning nothing was chosen, stores 0 for the list and the message.
    case 2: next.list = uint8_t(std::max(value, 0)); break;
    case 3: next.callType = value; break;
    case 4: next.message = uint8_t(std::max(value, 0)); break;
    default: break;
    }
    return next;
}
