/*
 * Converts the outbox order and message slots to rows and back. A row keeps the slot it was loaded
 * from or was given by Add. Storing therefore writes order entry i with row i's slot and puts the
 * text in that slot, leaving every other slot 0xFF. One Key references are then pruned against the
 * order just written and the deleted slots.
 */
#include "signalling/dpmr/outbox/outbox_messages.h"

#include "image/encodings.h"
#include "signalling/dpmr/dpmr_layout.h"
#include "signalling/dpmr/dpmr_references.h"
#include "variants/variant.h"

#include <QByteArray>

#include <algorithm>

namespace {

using namespace messages;

// The slots of the outbox order, up to its first entry of 16 or more, each once.
std::vector<int> outboxSlots(const ImageBytes &image)
{
    std::vector<int> inOrder;
    for (int i = 0; i < kOutboxCount; ++i) {
        const int slot = getU8(image, outboxOrder.at.byte(i));
        if (slot >= kOutboxCount)
            break;
        if (std::find(inOrder.begin(), inOrder.end(), slot) == inOrder.end())
            inOrder.push_back(slot);
    }
    return inOrder;
}

QString messageText(const ImageBytes &image, int slot) { return DecodeNameField(image, outboxMessage.record(slot).at); }

} // namespace

std::vector<OutboxRow> loadOutboxRows(const ImageBytes &image)
{
    std::vector<OutboxRow> rows;
    for (int slot : outboxSlots(image))
        rows.push_back({slot, messageText(image, slot)});
    return rows;
}

std::optional<OutboxRow> newOutboxMessage(const std::vector<OutboxRow> &rows)
{
    // Example: rows in slots 0, 1 and 3 produce a new row in slot 2 named "Message 4".
    for (int slot = 0; slot < kOutboxCount; ++slot)
        if (std::none_of(rows.begin(), rows.end(), [&](const OutboxRow &r) { return r.slot == slot; }))
            return OutboxRow{slot, QStringLiteral("Message %1").arg(rows.size() + 1)};
    return std::nullopt;
}

std::optional<QString> outboxEdit(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

void storeOutbox(ImageBytes &image, const std::vector<OutboxRow> &rows, const std::set<int> &deleted)
{
    fillField(image, outboxOrder.at, 0xFF);
    for (int slot = 0; slot < kOutboxCount; ++slot)
        fillField(image, outboxMessage.record(slot).at, 0xFF);
    for (std::size_t i = 0; i < rows.size() && i < std::size_t(kOutboxCount); ++i) {
        const OutboxRow &row = rows[i];
        setU8(image, outboxOrder.at.byte(int(i)), uint8_t(row.slot));
        const ImageField field = outboxMessage.record(row.slot).at;
        uint8_t *bytes = fieldPtr(image, field);
        // The field ends in 0x00 whatever the text length, and another 0x00 follows the encoded
        // text.
        bytes[field.size - 1] = 0x00;
        // The text is encoded through the variant's text codec, capped at kMessageBytes.
        const QByteArray text = variant().textCodec().encode(row.text, kMessageBytes);
        std::copy(text.begin(), text.end(), bytes);
        bytes[text.size()] = 0x00;
    }
    RepairOneKeyMessages(image, deleted);
}

void RepairOneKeyMessages(ImageBytes &image, const std::set<int> &deleted)
{
    // The order is read back from the image, so it is the one the store has just written.
    const std::vector<int> inOrder = outboxSlots(image);
    clearMessageReferences(image, [&](int slot) {
        // Example: with order 0, 3 and deleted {3}, slot 3 loses its references even though it is
        // listed again.
        return deleted.count(slot) > 0 || std::find(inOrder.begin(), inOrder.end(), slot) == inOrder.end();
    });
}
